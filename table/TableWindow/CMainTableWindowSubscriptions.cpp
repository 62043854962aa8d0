// Notification subscriptions, the lobby container subscription, the URL
// ids of a table window and the browser windows it asks for.
#include "table/TableWindow/CMainTableWindow.h"

#include "PokerCommon/Logging/Log.h"
#include "notifications/LobbyContainers/CPokerSubscribeForContainer.h"
#include "notifications/LobbyContainers/CPokerUnsubscribeForContainer.h"
#include "notifications/Session/SessionMessages.h"
#include "notifications/Table/TableWindowNotifications.h"
#include "notifications/Urls/CPokerReceivedUrlsNotification.h"
#include "table/TableWindow/TableLinkPolicy.h"

namespace {

// The URL ids a table asks for, in the order they are requested.
const char* const kTableUrlIds[] = {
    "URLID_tablesidegames", "URLID_tablesidegames_native", "URLID_regulation_1_online", "URLID_regulation_2_online",
    "URLID_regulation_3_online", "URLID_regulation_4_online", "URLID_regulation_5_online",
    "URLID_regulation_6_online", "URLID_regulation_7_online", "URLID_sessionhistory", "dlg_buychips_fee_url",
    "uk_gambling_commission", "poker_client_platform_marketing", "river_jackpot_tc", "mobile_uk_regulation",
    "URLID_responsible_gaming", "URLID_tournament_break_sidegames", "URLID_table_regulation_info_1",
    "URLID_table_regulation_info_2", "URLID_table_regulation_info_3"};

// How an answered URL id is used: kept in the table's list, passed to the layout.
struct SUrlUse
{
    const char* id;
    bool store;
    bool pass;
};
const SUrlUse kUrlUses[] = {
    {"URLID_tablesidegames", true, true},
    {"URLID_tablesidegames_native", true, true},
    {"URLID_regulation_1_online", true, true},
    {"URLID_regulation_2_online", true, true},
    {"URLID_regulation_3_online", true, true},
    {"URLID_regulation_4_online", true, true},
    {"URLID_regulation_5_online", true, true},
    {"URLID_regulation_6_online", true, true},
    {"URLID_regulation_7_online", true, true},
    {"URLID_sessionhistory", true, true},
    {"uk_gambling_commission", true, true},
    {"poker_client_platform_marketing", true, true},
    {"river_jackpot_tc", true, true},
    {"mobile_uk_regulation", true, true},
    {"gamstop", true, true},
    {"URLID_responsible_gaming", true, true},
    {"dlg_buychips_fee_url", true, false},
    {"URLID_tournament_break_sidegames", true, false},
    {"URLID_leaderboards_terms_and_conditions", false, true},
    {"URLID_table_regulation_info_1", true, true},
    {"URLID_table_regulation_info_2", true, true},
    {"URLID_table_regulation_info_3", true, true},
};

} // namespace

// ---- subscriptions and URL ids --------------------------------------------------------

std::vector<EPokerNotifications> CMainTableWindow::TableNotificationIds() const
{
    const bool replayer = m_DataHolder.GetHHReplayerFlag();
    const bool waiting = m_DataHolder.GetWaitingTableFlag();
    std::vector<int> ids = {677, 274, 522, 525, 578, 822, 823};
    if (!replayer && !waiting) {
        ids.insert(ids.end(), {28, 31, 656, 17, 60, 156, 723, 108, 733, 793, 795, 80, 84, 845, 843});
        const int custom = m_DataHolder.GetCustomTableType();
        if (custom <= 1)
            ids.push_back(252);
    }
    if (!replayer)
        ids.insert(ids.end(), {106, 134, 840});
    if (!waiting)
        ids.insert(ids.end(), {698, 699});
    std::vector<EPokerNotifications> out;
    for (int id : ids)
        out.push_back(EPokerNotifications(id));
    return out;
}

void CMainTableWindow::TableSubscribeForNotification()
{
    const SModuleIdentity* identity = GetModuleIdentity();
    for (EPokerNotifications id : TableNotificationIds())
        SubscribeForNotification(id, identity->m_eModuleType, identity->m_ullModuleCode);
}

void CMainTableWindow::TableUnsubscribeForNotification()
{
    const SModuleIdentity* identity = GetModuleIdentity();
    for (EPokerNotifications id : TableNotificationIds())
        UnsubscribeForNotification(id, identity->m_eModuleType, identity->m_ullModuleCode);
}

void CMainTableWindow::SubscribeForContainer()
{
    if (m_DataHolder.GetHHReplayerFlag() || m_DataHolder.GetTournamentCode() >= 1)
        return;
    if (m_sContainerRequestId.empty())
        CreateRequestIdForSunscription();
    const SModuleIdentity* identity = GetModuleIdentity();
    CPokerSharedPointer<CPokerSubscribeForContainer> subscribe(CPokerSubscribeForContainer::Construct(
        EPN_POKER_SUBSCRIBE_FOR_CONTAINER, identity->m_eModuleType, identity->m_ullModuleCode));
    subscribe->SetContainerType(EContainerType(m_DataHolder.IsSpeedMode() ? 1 : 0));
    subscribe->SetRequestId(m_sContainerRequestId);
    NotifyParent(subscribe);
}

void CMainTableWindow::UnsubscribeForContainer()
{
    if (m_DataHolder.GetHHReplayerFlag() || m_DataHolder.GetTournamentCode() >= 1)
        return;
    const SModuleIdentity* identity = GetModuleIdentity();
    CPokerSharedPointer<CPokerUnsubscribeForContainer> unsubscribe(CPokerUnsubscribeForContainer::Construct(
        EPN_POKER_UNSUBSCRIBE_FOR_CONTAINER, identity->m_eModuleType, identity->m_ullModuleCode));
    unsubscribe->SetContainerType(EContainerType(m_DataHolder.IsSpeedMode() ? 1 : 0));
    unsubscribe->SetRequestId(m_sContainerRequestId);
    NotifyParent(unsubscribe);
}

void CMainTableWindow::CheckURLS()
{
    const SModuleIdentity* identity = GetModuleIdentity();
    SubscribeForNotification(TableWindowIds::ReceivedUrls, identity->m_eModuleType, identity->m_ullModuleCode);
    CPokerSharedPointer<CPokerRequestUrlsNotification> request(CPokerRequestUrlsNotification::Construct(
        TableWindowIds::RequestUrls, identity->m_eModuleType, identity->m_ullModuleCode));
    request->SetModuleId(identity->m_eModuleType);
    request->SetModuleCode(static_cast<long long>(identity->m_ullModuleCode));
    for (const char* id : kTableUrlIds)
        request->InsertUrlId(id, false, 0);
    NotifyParent(request);
}

void CMainTableWindow::HandleRecievedUrls(TCommPtr p)
{
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s\n", "HandleRecievedUrls");
    auto* received = dynamic_cast<CPokerReceivedUrlsNotification*>(p.get());
    if (!received)
        return;
    const UrlPacksById& urls = received->GetUrlMap();
    const SModuleIdentity* identity = GetModuleIdentity();
    CPokerSharedPointer<CPokerOverallGuiUpdateUrlNotification> update(CPokerOverallGuiUpdateUrlNotification::Construct(
        TableWindowIds::OverallGuiUpdateUrl, identity->m_eModuleType, identity->m_ullModuleCode));
    bool sideGames = false;
    for (const SUrlUse& use : kUrlUses) {
        const auto it = urls.find(use.id);
        if (it == urls.end())
            continue;
        if (use.store) {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            m_mapTableUrls[use.id] = it->second;
        }
        if (use.pass && !it->second.empty())
            update->AddUrl(use.id, it->second.front());
        if (std::string(use.id).rfind("URLID_tablesidegames", 0) == 0 && !it->second.empty())
            sideGames = true;
    }
    if (sideGames)
        Notify(TCommPtr(CRepositionRiverJackpotNotification::Construct(TableWindowIds::RepositionRiverJackpot,
                                                                       identity->m_eModuleType,
                                                                       identity->m_ullModuleCode)),
               false);
    NotifyTableLayout(update);
    CommandGui(p);
}

UrlPacksById CMainTableWindow::GetTableUrls() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_mapTableUrls;
}

// ---- browser windows ----------------------------------------------------------

void CMainTableWindow::HandleToParentNotification(TCommPtr p)
{
    if (PokerNotificationId(p) == TableWindowIds::CreateInternalBrowserWindow) {
        auto* browser = dynamic_cast<CCreateInternalBrowserWindowNotification*>(p.get());
        if (!browser || !TableLinkPolicy::IsAllowedBrowserTarget(browser->GetBrowserUrl())) {
            Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_WRN, "%s: browser window refused for a target off the operator's hosts\n",
                "HandleToParentNotification");
            return;
        }
    }
    CPokerTableModule::HandleToParentNotification(std::move(p));
}


void CMainTableWindow::PassUrlRequestUp(TCommPtr p)
{
    // The answer comes back addressed to this window.
    const SModuleIdentity* identity = GetModuleIdentity();
    if (auto* urls = dynamic_cast<CPokerRequestUrlsNotification*>(p.get())) {
        urls->SetModuleId(identity->m_eModuleType);
        urls->SetModuleCode(static_cast<long long>(identity->m_ullModuleCode));
    }
    NotifyParent(std::move(p));
}
