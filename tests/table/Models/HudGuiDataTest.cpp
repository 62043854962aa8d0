// A seat's HUD: the pop-up lists and game-type drop-down of its base, the
// wings and run icon with their animated category changes, the labels and
// the action history through a hand.
#include "table/Models/CHudGuiData.h"

#include <gtest/gtest.h>

#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/table/SignalCount.h"

using helpers_test::ScopedTestConfig;
using table_test::SignalCount;

namespace {

STableHudStatisticGuiData Statistic(int type, int category, const char* color, int group = 0)
{
    STableHudStatisticGuiData s;
    s.m_eType = type;
    s.m_eCategory = category;
    s.m_sColor = color;
    s.m_sLiteColor = "#eeeeee";
    s.m_sValue = "23";
    s.m_sShortName = "VP";
    s.m_iGroup = group;
    s.m_llRawValue = 4599;
    return s;
}

STableHudGuiData Hud(std::vector<STableHudStatisticGuiData> statistics, bool active = true, int needed = 0)
{
    STableHudGuiData d;
    d.m_vecStatistics = std::move(statistics);
    d.m_bActive = active;
    d.m_iHandsNeeded = needed;
    d.m_iHandsPlayed = 1520;
    return d;
}

std::vector<bool> VisibleRows(CDropdownMenuDataModel* model)
{
    std::vector<bool> rows;
    for (const CDropdownMenuItem& item : model->GetDropdownItemsList())
        rows.push_back(item.GetVisible());
    return rows;
}

} // namespace

TEST(HudTooltipStatisticsModel, RolesBoundsAndBottomMark)
{
    CHudTooltipStatisticsModel model;
    CHudTooltipStatisticsItem fresh;
    EXPECT_FALSE(fresh.GetColor().isValid());
    model.append(fresh);
    model.append(fresh);
    EXPECT_FALSE(model.data(model.index(0), 256).isValid());
    EXPECT_FALSE(model.data(model.index(0), 269).isValid());
    EXPECT_EQ(model.roleNames().value(268), QByteArray("bBottomGroupItem"));
    SignalCount changed(&model, &QAbstractItemModel::dataChanged);
    model.UpdateBottomGroupItem(0); // the first row cannot be marked afterwards
    model.UpdateBottomGroupItem(2);
    EXPECT_EQ(changed.count(), 0);
    model.UpdateBottomGroupItem(1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(model.data(model.index(1), 268).toBool());
}

TEST(BaseHudGuiData, PopupListsFromOneSeatsStatistics)
{
    CHudGuiData hud;
    STableHudStatisticGuiData run = Statistic(2, 6, "#ff0000");
    STableHudStatisticGuiData vpip = Statistic(4, -1, "#00ff00", 0);
    STableHudStatisticGuiData pfr = Statistic(5, -1, "#0000ff", 1);
    pfr.m_llRawValue = -150;
    STableHudStatisticGuiData dropped = Statistic(6, -1, "#0000ff", 5);
    STableHudStatisticGuiData noValue = Statistic(8, -1, "", 2);
    noValue.m_bNoValue = true;
    hud.SetPopupStatisticsData(Hud({run, vpip, pfr, dropped, noValue}, true, 5));
    EXPECT_EQ(hud.GetHudNamePlateStatisticsModel()->size(), 1); // the run statistic is never listed
    EXPECT_EQ(hud.GetHudMainStatisticsModel()->size(), 1);
    EXPECT_EQ(hud.GetHudFlopStatisticsModel()->size(), 1);
    const CHudTooltipStatisticsItem* vp = hud.GetHudNamePlateStatisticsModel()->item(0);
    EXPECT_EQ(vp->GetValue(), QStringLiteral("23%"));
    EXPECT_EQ(vp->GetRawValue(), 45);
    EXPECT_EQ(vp->GetImageUrl(), QUrl("qrc:/Images/tableHUD/tbl_hud-central-icon-5"));
    EXPECT_EQ(hud.GetHudMainStatisticsModel()->item(0)->GetRawValue(), -1);
    EXPECT_EQ(hud.GetHudFlopStatisticsModel()->item(0)->GetValue(), QStringLiteral("tour_na_txt"));
    EXPECT_EQ(hud.GetHudFlopStatisticsModel()->item(0)->GetCategoryName(), QStringLiteral("-"));
    EXPECT_TRUE(hud.GetShowNeededHands()); // only the run had a category
    EXPECT_EQ(hud.GetHandsNeededText(), QStringLiteral("hud_Needed_Hands_txt"));

    hud.SetPopupStatisticsData(Hud({Statistic(3, 9, "#ff0000")}, true, 1));
    EXPECT_FALSE(hud.GetShowNeededHands());
    EXPECT_EQ(hud.GetHandsNeededText(), QStringLiteral("hud_Needed_Hand_txt"));

    STableHudGuiData unknown = Hud({Statistic(4, 12, "#00ff00")});
    unknown.m_bStatisticsUnknown = true;
    hud.SetPopupStatisticsData(unknown);
    EXPECT_TRUE(hud.GetNoServerData());
    EXPECT_TRUE(hud.GetHudNamePlateStatisticsModel()->item(0)->GetNoValue());
}

TEST(BaseHudGuiData, GameTypeMenuAndLifetimeStatistics)
{
    CHudGuiData hud; // another player's seat
    CDropdownMenuDataModel* menu = hud.GetGameTypesModel();
    const QList<CDropdownMenuItem> rows = menu->GetDropdownItemsList();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[2].GetID(), 4);
    EXPECT_EQ(VisibleRows(menu), std::vector<bool>(5, false));
    EXPECT_EQ(menu->GetCheckItemId(), -1);

    STableHudLifetimeGuiData holdem{1, Hud({Statistic(4, 12, "#00ff00")})};
    STableHudLifetimeGuiData kalvira{3, Hud({Statistic(4, 13, "#00ff00"), Statistic(3, 9, "#ff0000", 1)})};
    hud.SetTableHudGameType(1);
    hud.SelectGameType(1);
    hud.SetHudLifetimeData({holdem, kalvira}, false);
    EXPECT_EQ(VisibleRows(menu), (std::vector<bool>{true, false, false, false, false})); // lottery service off
    EXPECT_EQ(hud.GetHudNamePlateStatisticsModel()->size(), 0); // no pop-up update asked

    hud.SetServiceEnableKalvira(true);
    hud.SetHudLifetimeData({holdem, kalvira}, true);
    EXPECT_EQ(VisibleRows(menu), (std::vector<bool>{true, false, false, true, false}));
    EXPECT_EQ(hud.GetHudNamePlateStatisticsModel()->size(), 1);

    emit hud.signalGameTypeClicked(3);
    EXPECT_EQ(hud.GetHudMainStatisticsModel()->size(), 1);
    hud.SetServiceEnableKalvira(false);
    EXPECT_EQ(hud.GetGameTypesButtonValue(), QStringLiteral("{ref:game_type_holdem_short_txt} {ref:label_cash_txt}"));
    EXPECT_EQ(hud.GetHudMainStatisticsModel()->size(), 0);
    // Hidden once shown: later lifetime data does not show it again.
    hud.SetServiceEnableKalvira(true);
    hud.SetHudLifetimeData({holdem, kalvira}, false);
    EXPECT_FALSE(VisibleRows(menu)[3]);

    hud.SelectGameType(0);
    EXPECT_TRUE(hud.GetGameTypesButtonValue().isEmpty());
    EXPECT_EQ(menu->GetCheckItemId(), -1);
}

TEST(HudGuiData, WingsAnimateOnlyWhenAllowed)
{
    ScopedTestConfig config("");
    CHudGuiData hud;
    hud.SetShowAnimation(true);
    hud.SetHudNamePlateData(Hud({Statistic(4, 12, "#00ff00")}));
    EXPECT_EQ(hud.GetVpipColor(), QColor("#00ff00"));
    EXPECT_EQ(hud.GetVpipValue(), QStringLiteral("23%"));

    STableHudStatisticGuiData changed = Statistic(4, 14, "#ff8800");
    changed.m_bCategoryChanged = true;
    SignalCount category(&hud, &CHudGuiData::signalVpipCategoryChanged);
    hud.SetHudNamePlateData(Hud({changed}));
    EXPECT_EQ(category.count(), 1);
    EXPECT_EQ(hud.GetVpipColor(), QColor("#00ff00"));
    EXPECT_EQ(hud.GetVpipNextColor(), QColor("#ff8800"));
    // The same data again while pending keeps the current colour.
    changed.m_bCategoryChanged = false;
    hud.SetHudNamePlateData(Hud({changed}));
    EXPECT_EQ(hud.GetVpipColor(), QColor("#00ff00"));
    emit hud.signalVpipWingAnimationFinished();
    EXPECT_EQ(hud.GetVpipColor(), QColor("#ff8800"));
    EXPECT_FALSE(hud.GetVpipNextColor().isValid());

    // Another theme applies changes at once and lands what was pending.
    STableHudStatisticGuiData aggression = Statistic(3, 10, "#aa0000");
    aggression.m_bCategoryChanged = true;
    hud.SetHudNamePlateData(Hud({aggression}));
    EXPECT_EQ(hud.GetAggressionNextColor(), QColor("#aa0000"));
    hud.SetTheme(1);
    EXPECT_EQ(hud.GetAggressionColor(), QColor("#aa0000"));
    EXPECT_FALSE(hud.GetAggressionNextColor().isValid());
    STableHudStatisticGuiData run = Statistic(2, 6, "#ffcc00");
    run.m_bCategoryChanged = true;
    SignalCount runSignal(&hud, &CHudGuiData::signalRunCategoryChanged);
    hud.SetHudNamePlateData(Hud({run}));
    EXPECT_EQ(runSignal.count(), 0);
    EXPECT_EQ(hud.GetRunImageUrl(), QUrl("qrc:/Images/tableHUD/tbl_hud-central-icon-1"));

    // A statistic without a value shows its short name.
    STableHudStatisticGuiData none = Statistic(4, -1, "#808080");
    none.m_bNoValue = true;
    hud.SetHudNamePlateData(Hud({none}));
    EXPECT_EQ(hud.GetVpipValue(), QStringLiteral("VP"));
}

TEST(HudGuiData, LabelsExtendedContentAndActionHistory)
{
    CHudGuiData mine;
    mine.SetIsItMe(true);
    EXPECT_EQ(mine.GetHeaderText(), QStringLiteral("hud_my_lifetime_statistics_txt"));
    EXPECT_EQ(mine.GetFooterText(), QStringLiteral("hud_show_lifetime_statistics_txt"));
    mine.SetHudData(Hud({Statistic(4, 12, "#00ff00")}));
    mine.SetHudLifetimeData({STableHudLifetimeGuiData{1, Hud({})}}, true); // ignored for the own seat
    EXPECT_EQ(mine.GetHudNamePlateStatisticsModel()->size(), 1);
    emit mine.signalShowExtendedContentClicked();
    EXPECT_EQ(mine.GetFooterText(), QStringLiteral("hud_show_session_statistics_txt"));
    emit mine.signalTooltipClosed();
    EXPECT_FALSE(mine.GetShowExtendedContent());
    EXPECT_EQ(mine.GetHudNamePlateStatisticsModel()->size(), 1); // the own session data again

    CHudGuiData other;
    other.SetIsItMe(false);
    EXPECT_EQ(other.GetFooterText(), QStringLiteral("my_poker_bonus_show_more_txt"));

    // Before the first hand no round matches: the history shows but takes nothing.
    other.SetPlayerAction(4);
    EXPECT_TRUE(other.GetShowActionHistory());
    EXPECT_EQ(other.GetActionHistoryModel()->size(), 0);
    other.StartEvent();
    other.SetPlayerAction(1);
    other.SetPlayerAction(15);
    EXPECT_EQ(other.GetActionHistoryModel()->at(0)->GetRoundActionsModel()->size(), 0);
    other.SetPlayerAction(3);
    other.SetRoundNumber(2);
    other.SetPlayerAction(42);
    EXPECT_EQ(other.GetActionHistoryModel()->at(0)->GetRoundActionsModel()->size(), 1);
    EXPECT_EQ(other.GetActionHistoryModel()->at(1)->GetRoundActionsModel()->size(), 1);

    other.SetActionsHistory({SActionHistoryData{1, {1, 2}}, SActionHistoryData{2, {15, 5, 5}}});
    EXPECT_EQ(other.GetActionHistoryModel()->at(0)->GetRoundActionsModel()->size(), 0);
    EXPECT_EQ(other.GetActionHistoryModel()->at(1)->GetRoundActionsModel()->at(0).GetActionCounter(), 2);

    other.ResetData();
    EXPECT_EQ(other.GetActionHistoryModel()->size(), 0);
    EXPECT_FALSE(other.GetShowActionHistory());
}
