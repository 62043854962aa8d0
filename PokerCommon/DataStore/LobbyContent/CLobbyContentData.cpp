#include "PokerCommon/DataStore/LobbyContent/CLobbyContentData.h"

#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "PokerCommon/Protocol/CProtoShareParser.h"

#include "channel/mission_identifier.pb.h"
#include "publisher/lobbywidgets/additional_widget_game_details.pb.h"
#include "publisher/lobbywidgets/filter_data.pb.h"
#include "publisher/lobbywidgets/game_category_data.pb.h"
#include "publisher/lobbywidgets/image_data.pb.h"
#include "publisher/lobbywidgets/lobby_content_event.pb.h"
#include "publisher/lobbywidgets/lobby_games_filter_value.pb.h"
#include "publisher/lobbywidgets/lobby_games_filter_value_context.pb.h"
#include "publisher/lobbywidgets/lobby_view_filters_event.pb.h"
#include "publisher/lobbywidgets/lobby_widget.pb.h"
#include "publisher/lobbywidgets/navigation_container.pb.h"
#include "publisher/lobbywidgets/navigation_content_event.pb.h"
#include "publisher/lobbywidgets/navigation_group.pb.h"
#include "publisher/lobbywidgets/player_tickets.pb.h"
#include "publisher/lobbywidgets/view_filter.pb.h"
#include "publisher/lobbywidgets/widget_container.pb.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include <algorithm>

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

constexpr int kAdd = 1;
constexpr int kRemove = 2;
constexpr int kUpdate = 3;
constexpr int kReset = 4;
constexpr int kFeatureSpeed = 1;
constexpr int kFeatureRegular = 6;

long long Amount(const CProtoLayerFactory::BigDecimal& value)
{
    return CProtoLayerFactory::BigDecToI64(value, 2);
}

void CopyImage(const gen::ImageData& image, SLobbyImageData& data)
{
    if (image.has_label())
        data.m_sLabel = image.label();
    if (image.has_action())
        data.m_sImageAction = image.action();
    if (image.has_portrait_image_url())
        data.m_sPortraitImageUrl = image.portrait_image_url();
    if (image.has_landscape_image_url())
        data.m_sLandscapeImageUrl = image.landscape_image_url();
    if (image.has_background_image_url())
        data.m_sBackgroundImageUrl = image.background_image_url();
    if (image.has_background_click_image_url())
        data.m_sBackgroundClickImageUrl = image.background_click_image_url();
    if (image.has_tile_text_color())
        data.m_sTileTextColor = image.tile_text_color();
}

void CopyNavigationImage(const gen::ImageData& image, SLobbyImageData& data)
{
    CopyImage(image, data);
    if (image.has_click_text_color())
        data.m_sClickTextColor = image.click_text_color();
    if (image.has_image_url())
        data.m_sImageUrl = image.image_url();
    if (image.has_select_image_url())
        data.m_sSelectImageUrl = image.select_image_url();
    if (image.has_disabled_image_url())
        data.m_sDisabledImageUrl = image.disabled_image_url();
}

// Sub-container 1 (cash) with the fast-fold feature is a fast-fold room.
int StoredSubContainer(int subContainer, int featureType)
{
    return subContainer == 1 && featureType == kFeatureSpeed ? 3 : subContainer;
}

int LobbyContentOfSubContainer(int subContainer)
{
    switch (subContainer) {
    case 1: return 4;
    case 2: return 3;
    case 3: return 6;
    case 4: return 2;
    case 6: return 5;
    default: return -1;
    }
}

int SubContainerOfLobbyContent(int page)
{
    switch (page) {
    case 2: return 4;
    case 3: return 2;
    case 4: return 1;
    case 5: return 6;
    case 6: return 3;
    default: return -1;
    }
}

const char* SubContainerTypeText(int subContainer)
{
    static const char* const names[] = {"SCT_CASH_ROOM",           "SCT_SNG_TOURNAMENT", "SCT_SPEED_ROOM",
                                        "SCT_SCHEDULED_TOURNAMENT", "SCT_SPEED_TOURNAMENT", "SCT_KALVIRA",
                                        "SCT_SNG_AND_MTT_TOURNAMENT"};
    return subContainer >= 1 && subContainer <= 7 ? names[subContainer - 1] : "";
}

template <class T> void SortByPosition(std::vector<T>& items)
{
    std::sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.m_iPosition < b.m_iPosition; });
}

// Game-tile actions of the home page: without and with game data.
long long HomeTileAction(int subContainer, bool withData)
{
    switch (subContainer) {
    case 1: return withData ? 801 : 800;
    case 2: return withData ? 805 : 804;
    case 3: return withData ? 871 : 870;
    case 4: return withData ? 803 : 802;
    case 6: return withData ? -1 : 806;
    default: return -1;
    }
}

} // namespace

// ---- pages and widgets --------------------------------------------------------

int CLobbyContentData::ParseLobbyContentEvent(const gen::LobbyContentEvent* event)
{
    if (!event || !event->has_lobby_content_type())
        return -1;
    const int type = int(event->lobby_content_type());
    auto it = m_mapLobbyContent.find(type);
    if (it == m_mapLobbyContent.end())
        it = m_mapLobbyContent.emplace(type, SLobbyContentData()).first;
    SLobbyContentData& page = it->second;
    page.m_eLobbyContentType = type;
    if (event->has_action())
        page.m_eAction = int(event->action());
    if (page.m_eAction == kAdd || page.m_eAction == kReset)
        page.m_vecWidgets.clear();
    for (const gen::LobbyWidget& widget : event->lobby_widgets()) {
        if (!widget.has_lobby_widget_type())
            continue;
        const int action = widget.has_action() ? int(widget.action()) : 0;
        const auto held = std::find_if(page.m_vecWidgets.begin(), page.m_vecWidgets.end(), [&](const SLobbyWidgetData& w) {
            return w.m_eWidgetType == int(widget.lobby_widget_type());
        });
        if (held != page.m_vecWidgets.end()) {
            if (action == kRemove)
                page.m_vecWidgets.erase(held);
            else
                ParseLobbyWidgetData(widget, *held);
        } else if (action != kRemove) {
            SLobbyWidgetData fresh;
            fresh.m_eLobbyContentType = type;
            ParseLobbyWidgetData(widget, fresh);
            page.m_vecWidgets.push_back(fresh);
        }
    }
    return type;
}

void CLobbyContentData::ParseLobbyWidgetData(const gen::LobbyWidget& widget, SLobbyWidgetData& data)
{
    if (widget.has_lobby_widget_type())
        data.m_eWidgetType = int(widget.lobby_widget_type());
    if (widget.has_pinned())
        data.m_ePinned = int(widget.pinned());
    if (widget.has_vqs_url_enabled())
        data.m_bVqsUrlEnabled = widget.vqs_url_enabled();
    if (widget.has_action())
        data.m_eAction = int(widget.action());
    if (widget.has_show_additional_widget_game_details())
        data.m_bShowAdditionalGameDetails = widget.show_additional_widget_game_details();
    if (widget.has_position())
        data.m_iPosition = widget.position();
    if (widget.has_name())
        data.m_sName = widget.name();
    for (const gen::WidgetContainer& container : widget.widget_containers()) {
        const long long code = container.has_code() ? container.code() : -1;
        const int action = container.has_action() ? int(container.action()) : 0;
        const auto held = std::find_if(data.m_vecContainers.begin(), data.m_vecContainers.end(),
                                       [&](const SWidgetContainerData& c) { return c.m_iCode == code; });
        if (held == data.m_vecContainers.end()) {
            if (action == kRemove)
                continue;
            SWidgetContainerData fresh;
            fresh.m_eLobbyContentType = data.m_eLobbyContentType;
            fresh.m_eLobbyWidgetType = data.m_eWidgetType;
            ParseWidgetContainerData(container, fresh);
            data.m_vecContainers.push_back(fresh);
        } else if (action == kRemove) {
            data.m_vecContainers.erase(held);
        } else {
            if (IsRGTypeChanged(container, *held)) {
                SWidgetContainerData fresh;
                fresh.m_eLobbyContentType = held->m_eLobbyContentType;
                fresh.m_eLobbyWidgetType = held->m_eLobbyWidgetType;
                *held = fresh;
            }
            ParseWidgetContainerData(container, *held);
        }
    }
}

bool CLobbyContentData::IsRGTypeChanged(const gen::WidgetContainer& container, const SWidgetContainerData& data)
{
    if (!container.has_type() || !container.has_game_category_data() || int(container.type()) != 7)
        return false;
    const gen::GameCategoryData& game = container.game_category_data();
    if (!game.has_sub_container_type())
        return false;
    if (game.sub_container_type() != 6)
        return game.sub_container_type() != data.m_eSubContainerType;
    return game.has_additional_widget_game_details() && game.additional_widget_game_details().has_srj_type() &&
           int(game.additional_widget_game_details().srj_type()) != data.m_eSrjType;
}

void CLobbyContentData::ParseWidgetContainerData(const gen::WidgetContainer& container, SWidgetContainerData& data)
{
    if (container.has_code())
        data.m_iCode = container.code();
    if (container.has_type())
        data.m_eType = CProtoShareParser::DecodeWidgetContainerType(int(container.type()));
    if (container.has_position())
        data.m_iPosition = container.position();
    if (container.has_container_identifier())
        data.m_iContainerIdentifier = container.container_identifier();
    if (container.has_action())
        data.m_eAction = int(container.action());
    if (container.has_mission_identifier()) {
        const gen::MissionIdentifier& mission = container.mission_identifier();
        if (mission.has_type())
            data.m_eMissionType = int(mission.type());
        if (mission.has_group_tag())
            data.m_sMissionGroupTag = mission.group_tag();
        if (mission.has_segment_id())
            data.m_iMissionSegmentId = mission.segment_id();
        if (mission.has_mission_code())
            data.m_iMissionCode = mission.mission_code();
        if (mission.has_basket_mission_id())
            data.m_iBasketMissionId = mission.basket_mission_id();
    }
    if (container.has_text())
        data.m_sText = container.text();
    if (container.has_tile_type())
        data.m_eTileType = int(container.tile_type());
    if (container.has_show_label())
        data.m_bShowLabel = container.show_label();
    if (container.has_vqsurlid())
        data.m_sUrlId = container.vqsurlid();
    if (container.tags_size() > 0)
        data.m_setTags = std::set<std::string>(container.tags().begin(), container.tags().end());
    if (container.has_image_data())
        CopyImage(container.image_data(), data.m_Image);

    if (container.has_game_category_data()) {
        const gen::GameCategoryData& game = container.game_category_data();
        if (game.game_types_size() > 0) {
            data.m_vecGameTypes.assign(game.game_types().begin(), game.game_types().end());
            data.m_eGameType = data.m_vecGameTypes.front();
        }
        if (game.has_bet_type())
            data.m_eBetType = int(game.bet_type());
        if (game.has_feature_type() && int(game.feature_type()) != kFeatureRegular)
            data.m_eFeatureType = int(game.feature_type());
        if (game.has_current_players_count())
            data.m_iCurrentPlayersCount = game.current_players_count();
        if (game.has_current_tables_count())
            data.m_iCurrentTablesCount = game.current_tables_count();
        if (game.has_recommended_game_type())
            data.m_eRecommendedGameType = int(game.recommended_game_type());
        if (game.has_sub_container_type())
            data.m_eSubContainerType = StoredSubContainer(game.sub_container_type(), data.m_eFeatureType);
        for (const gen::PlayerTickets& ticket : game.player_tickets())
            if (ticket.has_type())
                data.m_mapPlayerTickets[int(ticket.type())] = ticket.has_number() ? ticket.number() : 0;
        if (game.has_additional_widget_game_details()) {
            const gen::AdditionalWidgetGameDetails& d = game.additional_widget_game_details();
            if (d.has_id())
                data.m_iDetailsId = d.id();
            if (d.has_min_stake())
                data.m_iMinStake = Amount(d.min_stake());
            if (d.has_max_stake())
                data.m_iMaxStake = Amount(d.max_stake());
            if (d.has_ante())
                data.m_iAnte = Amount(d.ante());
            if (d.has_buy_in_amount())
                data.m_iBuyInAmount = Amount(d.buy_in_amount());
            if (d.has_buy_in_points())
                data.m_iBuyInPoints = Amount(d.buy_in_points());
            if (d.has_currency())
                data.m_sCurrency = d.currency();
            if (d.has_seats_count())
                data.m_iSeatsCount = d.seats_count();
            if (d.has_min_players())
                data.m_iMinPlayers = d.min_players();
            if (d.has_registration_method())
                data.m_iRegistrationMethod = d.registration_method();
            if (d.has_number_self_entries())
                data.m_iNumberSelfEntries = d.number_self_entries();
            if (d.has_start_date())
                data.m_iStartDate = d.start_date() / 1000;
            if (d.has_late_reg_date())
                data.m_iLateRegDate = d.late_reg_date() / 1000;
            if (d.has_status())
                data.m_eStatus = int(d.status());
            if (d.has_srj_type())
                data.m_eSrjType = int(d.srj_type());
            if (d.has_start_delay_type())
                data.m_eStartDelayType = int(d.start_delay_type());
            if (d.has_respin_available())
                data.m_bRespinAvailable = d.respin_available();
            if (d.has_game_name())
                data.m_sGameName = d.game_name();
            if (d.has_tiles_url())
                data.m_sTilesUrl = d.tiles_url();
            data.m_bWildServiceEnabled = data.m_eSrjType == 2 && m_Store.IsServiceEnabled(EPokerServices(41));
            UpdateAffordability(data);
            int tickets = 0;
            for (const auto& [type, number] : data.m_mapPlayerTickets)
                tickets += number;
            data.m_bNoTickets = tickets == 0;
        }
        STabFiltersData filters;
        UpdateWidgetViewFilters(data, filters);
        data.m_Filters = filters;
    }
    if (data.m_eType == 11 && !data.m_sUrlId.empty()) {
        const std::vector<SUrlPack> urls = m_Store.GetUrls(data.m_sUrlId);
        if (!urls.empty())
            data.m_sUrl = urls.front().m_sUrl;
    }
    HandleWidgetTrackingData(data);
}

void CLobbyContentData::UpdateAffordability(SWidgetContainerData& container) const
{
    container.m_iTournamentMoneyBalance = m_Store.GetTournamentMoneyBalance();
    container.m_bBalanceUnknown = false;
    long long balance = m_Store.GetRealBalance();
    if (container.m_sCurrency != m_Store.GetWalletCurrency()) {
        double rate = 0.0;
        if (!m_Store.FindCurrencyRate(container.m_sCurrency, rate) || rate <= 0.0) {
            // No rate known: saying "too poor" or "affordable" would be a guess.
            container.m_bInsufficientBalance = false;
            container.m_bBalanceUnknown = true;
            return;
        }
        if (rate != 1.0) {
            const double converted = rate * double(balance);
            if (m_Store.GetTournamentMoneyEnabled() && container.m_sCurrency == m_Store.GetNetworkCurrency())
                balance = m_Store.GetTournamentMoneyBalance() + static_cast<long long>(converted);
            else
                balance = static_cast<long long>(converted);
        }
    }
    container.m_bInsufficientBalance = balance < container.m_iBuyInAmount;
}

bool CLobbyContentData::ReadLobbyContentType(int type, SLobbyContentData& out, bool updateBuyIns)
{
    const auto it = m_mapLobbyContent.find(type);
    if (it == m_mapLobbyContent.end())
        return false;
    if (updateBuyIns) {
        for (SLobbyWidgetData& widget : it->second.m_vecWidgets)
            for (SWidgetContainerData& container : widget.m_vecContainers)
                if (container.m_eType == 7 && !container.m_sCurrency.empty()) {
                    const bool before = container.m_bInsufficientBalance;
                    UpdateAffordability(container);
                    if (before != container.m_bInsufficientBalance)
                        widget.m_eAction = container.m_eAction = kUpdate;
                }
    }
    out = it->second;
    const bool replaced = out.m_eAction == kAdd || out.m_eAction == kReset;
    for (SLobbyWidgetData& widget : out.m_vecWidgets) {
        if (replaced)
            widget.m_eAction = kUpdate;
        if (widget.m_eWidgetType == 5)
            widget.m_iNotificationType = 10;
        for (SWidgetContainerData& container : widget.m_vecContainers)
            if (replaced)
                container.m_eAction = kUpdate;
        SortByPosition(widget.m_vecContainers);
    }
    SortByPosition(out.m_vecWidgets);
    return true;
}

bool CLobbyContentData::UpdateWidgetViewFilters(const SWidgetContainerData& container, STabFiltersData& filters) const
{
    const int page = LobbyContentOfSubContainer(container.m_eSubContainerType);
    const auto it = page < 0 ? m_mapLobbyViewFilters.end() : m_mapLobbyViewFilters.find(page);
    if (it == m_mapLobbyViewFilters.end())
        return false;
    for (const auto& [type, prop] : it->second.data)
        filters.data[type] = prop;
    return true;
}

int CLobbyContentData::GetFeatureTrackabilityAction(int page, int containerType, int recommendedGameType)
{
    static const int bases[] = {0, 807, 890, 1120, 822, 860, 872};
    if (page < 1 || page > 6)
        return 0;
    const int base = bases[page];
    switch (containerType) {
    case 2:
    case 8: return base;
    case 3: return base + 1;
    case 6: return base + 2;
    case 9:
    case 11: return base + 3;
    case 10: return base + 4;
    case 7: return recommendedGameType >= 1 && recommendedGameType <= 5 ? base + 4 + recommendedGameType : 0;
    default: return 0;
    }
}

void CLobbyContentData::HandleWidgetTrackingData(SWidgetContainerData& data) const
{
    SLobbyTrackabilityData& t = data.m_Trackability;
    t.m_iActionId = 0;
    t.m_iCode = data.m_iCode;
    t.m_sCategory = "widgetcontainers";
    const int page = data.m_eLobbyContentType;
    switch (data.m_eLobbyWidgetType) {
    case 2: { // featured
        switch (data.m_eType) {
        case 3:
            t.m_sCategory = "leaderboards";
            t.m_iCode = data.m_iContainerIdentifier;
            break;
        case 6: {
            QJsonArray tags;
            for (const std::string& tag : data.m_setTags)
                tags.append(QString::fromStdString(tag));
            t.m_sLabel = QJsonDocument(tags).toJson(QJsonDocument::Compact).toStdString();
            break;
        }
        case 7: t.m_sLabel = SubContainerTypeText(data.m_eSubContainerType); break;
        case 9:
        case 10:
        case 11: t.m_sLabel = data.m_Image.m_sImageAction; break;
        default: break;
        }
        t.m_iActionId = GetFeatureTrackabilityAction(page, data.m_eType, data.m_eType == 7 ? data.m_eRecommendedGameType : 0);
        break;
    }
    case 3: { // banner
        static const int actions[] = {0, 817, 840, 850, 841, 843, 842};
        if (page >= 1 && page <= 6) {
            t.m_iActionId = actions[page];
            t.m_sLabel = data.m_Image.m_sImageAction;
        }
        break;
    }
    case 4: { // game categories
        bool withData = data.m_eBetType != -1 || data.m_eFeatureType != 0 || !data.m_setTags.empty();
        if (page == 4) {
            t.m_iActionId = withData ? 821 : 820;
        } else if (page == 1) {
            withData = withData || !data.m_vecGameTypes.empty();
            const long long action = HomeTileAction(data.m_eSubContainerType, withData);
            if (action >= 0)
                t.m_iActionId = action;
        }
        break;
    }
    default: break;
    }
}

// ---- view filters -------------------------------------------------------------

int CLobbyContentData::GetFilterType(int protocolFilterType)
{
    static const std::map<int, int> types = {{1, 1},   {2, 2},   {3, 9},   {4, 6},   {5, 51},  {6, 55},  {7, 41},
                                             {8, 54},  {9, 28},  {10, 8},  {11, 13}, {12, 18}, {13, 9},  {14, 7},
                                             {15, 41}, {16, 43}, {17, 10}, {18, 3},  {20, 23}, {21, 18}, {22, 16},
                                             {23, 4},  {24, 5},  {25, 50}};
    const auto it = types.find(protocolFilterType);
    return it == types.end() ? -1 : it->second;
}

void CLobbyContentData::ParseLobbyViewFiltersEvent(const gen::LobbyViewFiltersEvent* event)
{
    if (!event)
        return;
    if (event->has_action() && int(event->action()) == kReset)
        m_mapLobbyViewFilters.clear();
    for (const gen::ViewFilter& view : event->view_filters()) {
        if (!view.has_lobby_content_type())
            continue;
        const int page = int(view.lobby_content_type());
        const int subContainer = SubContainerOfLobbyContent(page);
        STabFiltersData set;
        for (int type : {0, 12, 26, 59, 58})
            set.data[type] = SFiltersProp();
        for (const gen::FilterData& filter : view.filters())
            ParseGamesFiltersData(filter, set, subContainer);
        m_mapLobbyViewFilters[page] = set;
    }
    // The game-category containers carry their page's filters.
    for (auto& [page, content] : m_mapLobbyContent)
        for (SLobbyWidgetData& widget : content.m_vecWidgets)
            for (SWidgetContainerData& container : widget.m_vecContainers)
                if (widget.m_eWidgetType == 4 && container.m_eType == 5 &&
                    UpdateWidgetViewFilters(container, container.m_Filters))
                    container.m_eAction = kUpdate;
}

void CLobbyContentData::ParseGamesFiltersData(const gen::FilterData& filter, STabFiltersData& set,
                                              int subContainer) const
{
    const int type = filter.has_type() ? GetFilterType(int(filter.type())) : -1;
    if (type < 0)
        return;
    SFiltersProp prop;
    prop.m_bActive = true;
    for (const gen::LobbyGamesFilterValue& value : filter.filter_values()) {
        SFilterTypeItem item;
        if (value.has_isdefault())
            item.m_bChecked = value.isdefault();
        if (value.has_context()) {
            const auto& context = value.context();
            item.m_ContextData.m_setSeatCounts.insert(context.seat_counts().begin(), context.seat_counts().end());
            item.m_ContextData.m_setGameTypes.insert(context.game_types().begin(), context.game_types().end());
            item.m_ContextData.m_setBetTypes.insert(context.bet_types().begin(), context.bet_types().end());
        }
        if (type == 6) {
            // Up to two currencies beyond the known ones, as ids 16 and 32.
            static const std::map<std::string, int> known = {{"99", 8}, {"EUR", 1}, {"USD", 2}, {"GBP", 4}};
            const auto it = known.find(value.text());
            if (it != known.end()) {
                item.m_iFilterValueId = it->second;
            } else if (prop.m_mapCustomCurrencies.size() < 2) {
                item.m_iFilterValueId = prop.m_mapCustomCurrencies.empty() ? 16 : 32;
                prop.m_mapCustomCurrencies[item.m_iFilterValueId] = value.text();
            } else {
                continue;
            }
        } else if (type == 51) {
            item.m_BuyInData.m_iAmount = value.number();
            item.m_BuyInData.m_sCurrency = value.text();
            item.m_BuyInData.m_sPlayerCurrency = m_Store.GetWalletCurrency();
            item.m_BuyInData.m_sNetworkCurrency = m_Store.GetNetworkCurrency();
            item.m_BuyInData.m_iAmountPlayerCurrency = value.number();
            item.m_BuyInData.m_iAmountNetworkCurrency = value.number();
            double rate = 0.0;
            double network = 0.0;
            const bool known = m_Store.FindCurrencyRate(value.text(), rate) && rate != 0.0;
            if (known && value.text() != item.m_BuyInData.m_sPlayerCurrency)
                item.m_BuyInData.m_iAmountPlayerCurrency = static_cast<long long>(double(value.number()) / rate);
            if (known && value.text() != item.m_BuyInData.m_sNetworkCurrency &&
                m_Store.FindCurrencyRate(item.m_BuyInData.m_sNetworkCurrency, network) && network != 0.0)
                item.m_BuyInData.m_iAmountNetworkCurrency =
                    static_cast<long long>(network * (double(value.number()) / rate));
        } else if (type == 55) {
            static const std::map<int, int> startsIn = {{1, 1}, {2, 2}, {3, 4}, {99, 8}};
            const auto it = startsIn.find(value.type());
            item.m_StartsInData.m_eType = it == startsIn.end() ? -1 : it->second;
            item.m_StartsInData.m_iValue = value.number();
        } else if (type == 3) {
            static const std::map<int, int> stakes = {{1, 1}, {2, 2}, {3, 4}, {4, 8}, {5, 64}, {6, 16}, {99, 32}};
            const auto it = stakes.find(value.type());
            item.m_iFilterValueId = it == stakes.end() ? -1 : it->second;
            if (value.has_minvalue())
                item.m_iMinValue = int(Amount(value.minvalue()));
            if (value.has_maxvalue())
                item.m_iMaxValue = int(Amount(value.maxvalue()));
        } else {
            item.m_iFilterValueId = value.type();
        }
        if (item.m_bChecked) {
            if (type == 41)
                prop.m_bmDefaultValue.insert(item.m_iFilterValueId);
            else
                prop.m_iDefaultValue += item.m_iFilterValueId;
        }
        prop.m_vecTypes.push_back(item);
    }
    if (type == 51) {
        if ((subContainer == 2 || subContainer == 4) && prop.m_vecTypes.size() >= 2 &&
            std::none_of(prop.m_vecTypes.begin(), prop.m_vecTypes.end(),
                         [](const SFilterTypeItem& i) { return i.m_BuyInData.m_iAmount == 0; })) {
            SFilterTypeItem zero;
            zero.m_bEnabled = false;
            zero.m_BuyInData.m_sCurrency = m_Store.GetNetworkCurrency();
            zero.m_BuyInData.m_sNetworkCurrency = m_Store.GetNetworkCurrency();
            zero.m_BuyInData.m_sPlayerCurrency = m_Store.GetWalletCurrency();
            prop.m_vecTypes.push_back(zero);
        }
        if (prop.m_vecTypes.size() < 2)
            return;
        std::sort(prop.m_vecTypes.begin(), prop.m_vecTypes.end(), [](const SFilterTypeItem& a, const SFilterTypeItem& b) {
            return a.m_BuyInData.m_iAmountNetworkCurrency < b.m_BuyInData.m_iAmountNetworkCurrency;
        });
        for (size_t i = 0; i < prop.m_vecTypes.size(); ++i) {
            prop.m_vecTypes[i].m_iFilterValueId = int(i);
            prop.m_vecTypes[i].m_iFilterValue = prop.m_vecTypes[i].m_BuyInData.m_iAmountNetworkCurrency;
        }
    } else if (type == 55) {
        if (prop.m_vecTypes.size() < 2)
            return;
        std::sort(prop.m_vecTypes.begin(), prop.m_vecTypes.end(), [](const SFilterTypeItem& a, const SFilterTypeItem& b) {
            if (a.m_StartsInData.m_eType != b.m_StartsInData.m_eType)
                return a.m_StartsInData.m_eType < b.m_StartsInData.m_eType;
            return a.m_StartsInData.m_iValue < b.m_StartsInData.m_iValue;
        });
    } else if (type == 28) {
        prop.m_iDefaultValue = 1;
    }
    set.data[type] = prop;
}

void CLobbyContentData::GetFiltersByLobbyType(int type, STabFiltersData& out) const
{
    const auto it = m_mapLobbyViewFilters.find(type);
    if (it != m_mapLobbyViewFilters.end())
        out = it->second;
}

// ---- navigation ---------------------------------------------------------------

void CLobbyContentData::ParseLobbyNavigationContent(const gen::NavigationContentEvent* event)
{
    if (!event)
        return;
    m_eNavigationAction = event->has_action() ? int(event->action()) : 0;
    if (m_eNavigationAction == kReset || m_eNavigationAction == kAdd)
        m_vecNavigationGroups.clear();
    for (const gen::NavigationGroup& group : event->navigation_groups()) {
        if (!group.has_code())
            continue;
        const int action = group.has_action() ? int(group.action()) : 0;
        const auto held = std::find_if(m_vecNavigationGroups.begin(), m_vecNavigationGroups.end(),
                                       [&](const SLobbyNavigationGroup& g) { return g.m_iCode == group.code(); });
        if (held != m_vecNavigationGroups.end()) {
            if (action == kRemove)
                m_vecNavigationGroups.erase(held);
            else
                ParseNavigationGroupData(group, *held);
        } else if (action != kRemove) {
            SLobbyNavigationGroup fresh;
            ParseNavigationGroupData(group, fresh);
            m_vecNavigationGroups.push_back(fresh);
        }
    }
}

void CLobbyContentData::ParseNavigationGroupData(const gen::NavigationGroup& group, SLobbyNavigationGroup& data)
{
    if (group.has_code())
        data.m_iCode = group.code();
    if (group.has_position())
        data.m_iPosition = group.position();
    if (group.has_action())
        data.m_eAction = int(group.action());
    for (const gen::NavigationContainer& container : group.navigation_containers())
        ParseNavigationContainers(container, data.m_vecContainers);
}

void CLobbyContentData::ParseNavigationContainers(const gen::NavigationContainer& container,
                                                  std::vector<SLobbyNavigationContainer>& list)
{
    if (!container.has_code())
        return;
    const bool remove = container.has_action() && int(container.action()) == kRemove;
    const auto held = std::find_if(list.begin(), list.end(),
                                   [&](const SLobbyNavigationContainer& c) { return c.m_iCode == container.code(); });
    if (held != list.end()) {
        if (remove)
            list.erase(held);
        else
            ParseNavigationContainerData(container, *held);
    } else if (!remove) {
        SLobbyNavigationContainer fresh;
        ParseNavigationContainerData(container, fresh);
        list.push_back(fresh);
    }
}

void CLobbyContentData::ParseNavigationContainerData(const gen::NavigationContainer& container,
                                                     SLobbyNavigationContainer& data)
{
    if (container.has_code())
        data.m_iCode = container.code();
    if (container.has_position())
        data.m_iPosition = container.position();
    if (container.has_action())
        data.m_eAction = int(container.action());
    if (container.has_type())
        data.m_eType = int(container.type());
    if (container.has_image_data())
        CopyNavigationImage(container.image_data(), data.m_Image);
    if (container.tags_size() > 0)
        data.m_setTags = std::set<std::string>(container.tags().begin(), container.tags().end());
    if (container.game_types_size() > 0) {
        data.m_vecGameTypes.assign(container.game_types().begin(), container.game_types().end());
        data.m_eGameType = data.m_vecGameTypes.front();
    }
    if (container.has_bet_type())
        data.m_eBetType = int(container.bet_type());
    if (container.has_feature_type() && int(container.feature_type()) != kFeatureRegular)
        data.m_eFeatureType = int(container.feature_type());
    if (container.has_sub_container_type())
        data.m_eSubContainerType = StoredSubContainer(container.sub_container_type(), data.m_eFeatureType);
    if (container.has_button_layout_type())
        data.m_eButtonLayoutType = int(container.button_layout_type());
    if (container.has_vqsurlid())
        data.m_sUrlId = container.vqsurlid();
    if (container.has_is_external())
        data.m_bIsExternal = container.is_external();

    SLobbyTrackabilityData& t = data.m_Trackability;
    t.m_iActionId = 0;
    t.m_iCode = data.m_iCode;
    t.m_sCategory = "navigationcontainers";
    const bool withData = data.m_eFeatureType != 0 || !data.m_vecGameTypes.empty() || data.m_eBetType != -1 ||
                          !data.m_setTags.empty();
    const long long action = HomeTileAction(data.m_eSubContainerType, withData);
    if (action >= 0)
        t.m_iActionId = action;
    else if (data.m_eSubContainerType == 6)
        t.m_iActionId = 806;

    for (const gen::NavigationContainer& sub : container.subcontainers())
        ParseNavigationContainers(sub, data.m_vecSubContainers);
}

void CLobbyContentData::ReadLobbyNavigationContent(SLobbyNavigationContentData& out) const
{
    out.m_vecGroups = m_vecNavigationGroups;
    out.m_eAction = m_eNavigationAction;
    for (SLobbyNavigationGroup& group : out.m_vecGroups) {
        for (SLobbyNavigationContainer& container : group.m_vecContainers)
            SortByPosition(container.m_vecSubContainers);
        SortByPosition(group.m_vecContainers);
    }
    SortByPosition(out.m_vecGroups);
}
