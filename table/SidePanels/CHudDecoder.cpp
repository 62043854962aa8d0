#include "table/SidePanels/CHudDecoder.h"

#include <string>
#include <utility>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

namespace {

using TRow = std::pair<int, const char*>;

template <size_t N>
QString Lookup(const TRow (&rows)[N], int value)
{
    for (const TRow& row : rows)
        if (row.first == value)
            return QString::fromLatin1(row.second);
    return {};
}

// Looked up on every call: the configuration may change under a running table.
QString ConfigValue(const QString& key)
{
    if (key.isEmpty())
        return {};
    return QString::fromStdString(HelpersConfig()->GetValue(key.toStdString()));
}

} // namespace

QString CHudDecoder::DecodeHudStatisticGameTypeTitle(int type)
{
    return type == 2 ? QStringLiteral("hud_configure_player_hud_txt") : QString();
}

QString CHudDecoder::DecodeHudStatisticTypeTooltip(int type)
{
    static const TRow rows[] = {{3, "hud_statistic_agression_tooltip_txt"}, {4, "hud_statistic_vpip_tooltip_txt"}};
    return Lookup(rows, type);
}

QString CHudDecoder::DecodeHudCategoryTooltip(int category)
{
    static const TRow rows[] = {
        {4, "hud_run_category_cold_txt"},           {6, "hud_run_category_hot_txt"},
        {7, "hud_run_category_blaze_txt"},          {8, "hud_agression_category_passive_txt"},
        {9, "hud_agression_category_normal_txt"},   {10, "hud_agression_category_agressive_txt"},
        {11, "hud_agression_category_maniac_txt"},  {12, "hud_vpip_category_tight_txt"},
        {13, "hud_vpip_category_normal_txt"},       {14, "hud_vpip_category_loose_txt"},
        {15, "hud_vpip_category_maniac_txt"},
    };
    return Lookup(rows, category);
}

QString CHudDecoder::DecodeHudSeeMoreStatisticDescription(int type)
{
    static const TRow rows[] = {
        {2, "hud_see_more_run_description_txt"},      {3, "hud_see_more_agression_description_txt"},
        {4, "hud_see_more_vpip_description_txt"},     {5, "hud_see_more_pfr_description_txt"},
        {6, "hud_see_more_3bet_description_txt"},     {7, "hud_see_more_ats_description_txt"},
        {8, "hud_see_more_cb_flop_description_txt"},  {9, "hud_see_more_fcb_flop_description_txt"},
        {10, "hud_see_more_ccb_flop_description_txt"}, {11, "hud_see_more_rcb_flop_description_txt"},
        {12, "hud_see_more_cb_turn_description_txt"}, {13, "hud_see_more_dcb_turn_description_txt"},
        {14, "hud_see_more_fdcb_turn_description_txt"}, {15, "hud_see_more_dbt_turn_description_txt"},
        {16, "hud_see_more_cb_river_description_txt"}, {17, "hud_see_more_obr_river_description_txt"},
        {18, "hud_see_more_wsd_river_description_txt"},
    };
    return Lookup(rows, type);
}

QString CHudDecoder::DecodeHudSeeMoreFooterText(int type)
{
    static const TRow rows[] = {{2, "hud_see_more_run_footer_info_txt"},
                                {3, "hud_see_more_category_footer_info_txt"},
                                {4, "hud_see_more_category_footer_info_txt"}};
    return Lookup(rows, type);
}

QString CHudDecoder::DecodeHudCategoryUrl(int category)
{
    static const TRow rows[] = {{-1, "qrc:/Images/tableHUD/tbl_hud-central-icon-5"},
                                {4, "qrc:/Images/tableHUD/tbl_hud-central-icon-2"},
                                {5, "qrc:/Images/tableHUD/tbl_hud-central-icon-4"},
                                {6, "qrc:/Images/tableHUD/tbl_hud-central-icon-1"},
                                {7, "qrc:/Images/tableHUD/tbl_hud-central-icon-3"}};
    return Lookup(rows, category);
}

QString CHudDecoder::DecodeHudGroupTypeTitle(int group)
{
    static const TRow rows[] = {{1, "settings_main_general_tab_txt"},
                                {2, "table_flop_txt"},
                                {3, "table_turn_txt"},
                                {4, "table_river_txt"}};
    return Lookup(rows, group);
}

QString CHudDecoder::DecodeHudRunImageTextColor(int category)
{
    static const TRow rows[] = {{-1, "ui.color.hud.category.run.image.text.inactive.color"},
                                {4, "ui.color.hud.category.run.image.text.cold.color"},
                                {5, "ui.color.hud.category.run.image.text.neutral.color"},
                                {6, "ui.color.hud.category.run.image.text.hot.color"},
                                {7, "ui.color.hud.category.run.image.text.blaze.color"}};
    return ConfigValue(Lookup(rows, category));
}

QString CHudDecoder::GetActionColor(int code)
{
    static const TRow rows[] = {{0, "ui.color.hud.action.history.fold.color"},
                                {3, "ui.color.hud.action.history.call.check.color"},
                                {4, "ui.color.hud.action.history.call.check.color"},
                                {5, "ui.color.hud.action.history.bet.raise.color"},
                                {6, "ui.color.hud.action.history.bet.raise.color"},
                                {7, "ui.color.hud.action.history.bet.raise.color"},
                                {23, "ui.color.hud.action.history.bet.raise.color"}};
    return ConfigValue(Lookup(rows, code));
}

QString CHudDecoder::GetRoundName(int round)
{
    static const TRow rows[] = {
        {1, "table_pre_flop_txt"}, {2, "table_flop_txt"}, {3, "table_turn_txt"}, {4, "table_river_txt"}};
    return Lookup(rows, round);
}

QString CHudDecoder::GetLifetimeGameTypeText(int type)
{
    static const TRow rows[] = {
        {1, "{ref:game_type_holdem_short_txt} {ref:label_cash_txt}"},
        {2, "{ref:game_type_omaha_txt} {ref:label_cash_txt}"},
        {3, "{ref:game_type_holdem_short_txt} {ref:games_tab_menu_kalvira_tab_txt}"},
        {4, "tournament_txt"},
        {5, "{ref:game_type_omaha_txt} {ref:games_tab_menu_kalvira_tab_txt}"},
    };
    return Lookup(rows, type);
}

int CHudDecoder::DecodeHudStatisticGroupType(int type)
{
    // Statistics 2 to 18 in order.
    static const int groups[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4};
    if (type < 2 || type > 18)
        return -1;
    return groups[type - 2];
}

int CHudDecoder::GetTableHudGameType(int gameType)
{
    switch (gameType) {
    case 1: case 16: return 1;
    case 2: case 3: case 18: return 2;
    default: return 0;
    }
}
