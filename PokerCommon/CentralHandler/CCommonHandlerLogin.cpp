// Login completion, the login screen and its time-out, the postponed actions
// and the session reset of a logout.
#include "PokerCommon/CentralHandler/CCommonHandlerServer.h"
#include "PokerCommon/CentralHandler/CCommonHandlerNotifications.h"

#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CForceCloseDialogNotification.h"

namespace {

constexpr int kCloseLoginModuleJob = 8;
constexpr int kWqmGetWaitingMessagesRequest = 60204;

CPokerSharedPointer<RIraviShareCommunication> Plain(int id, const char* name)
{
    return CPokerSharedPointer<RIraviShareCommunication>(
        new CPokerPlainNotification(EPokerNotifications(id), EPokerModules(-1), 0, name));
}

long long NumberOr(const TPostponedParams& params, const char* key, long long fallback)
{
    const auto it = params.find(key);
    if (it == params.end())
        return fallback;
    return StringToInt64(it->second);
}

} // namespace

// ---- login screen and postponed actions -------------------------------------

void CCommonHandler::ForceLogin(EPostponedActions kind, const TPostponedParams& params)
{
    {
        std::lock_guard<std::mutex> lock(m_postponedMutex);
        m_listLoginPostponed.emplace_back(kind, params);
    }
    OpenLoginScreen();
}

void CCommonHandler::OpenLoginScreen()
{
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_INF, "%s: Try to open login screen \n", "OpenLoginScreen");
    if (m_bForcedLogoutBlock.load())
        return;
    RIraviServerConnection* connection = m_pServerConnection.load();
    if (!connection || !connection->isConnected())
        return;
    Notify(Plain(165, "CForceLoginNotification"), false);
}

void CCommonHandler::AddPostponedActionAfterBalanceUpdate(EPostponedActions kind, const TPostponedParams& params)
{
    std::lock_guard<std::mutex> lock(m_postponedMutex);
    m_listBalancePostponed.emplace_back(kind, params);
}

void CCommonHandler::ExecutePostponedList(std::vector<std::pair<EPostponedActions, TPostponedParams>>& list)
{
    // The front entry runs without the lock (it may postpone again, into this
    // very list) and leaves the list only afterwards.
    for (;;) {
        std::pair<EPostponedActions, TPostponedParams> entry;
        {
            std::lock_guard<std::mutex> lock(m_postponedMutex);
            if (list.empty())
                return;
            entry = list.front();
        }
        ExecutePostponedAction(entry.first, entry.second);
        std::lock_guard<std::mutex> lock(m_postponedMutex);
        if (!list.empty())
            list.erase(list.begin());
    }
}

void CCommonHandler::ExecutePostponedActionsAfterLogin()
{
    ExecutePostponedList(m_listLoginPostponed);
}

void CCommonHandler::ExecutePostponedActionsAfterLoginBalanceUpdate()
{
    ExecutePostponedList(m_listBalancePostponed);
}

void CCommonHandler::ClearPostponedActions()
{
    std::lock_guard<std::mutex> lock(m_postponedMutex);
    m_listLoginPostponed.clear();
}

size_t CCommonHandler::GetPostponedActionsCount()
{
    std::lock_guard<std::mutex> lock(m_postponedMutex);
    return m_listLoginPostponed.size() + m_listBalancePostponed.size();
}

void CCommonHandler::ExecutePostponedAction(EPostponedActions kind, TPostponedParams& params)
{
    const auto tracking = params.find("clientTrackingID");
    const std::string trackingId = tracking == params.end() ? std::string() : tracking->second;
    const auto has = [&](const char* key) { return params.count(key) > 0; };
    switch (kind) {
    case EPA_HTCMD_GAME:
    case EPA_HTCMD:
        // What the player asked for before logging in runs as asked then:
        // a command that needed a confirmation had it before it was kept.
        if (has("isHtcmd"))
            HandleHtcmd(params, EHtcmdOrigin::Client);
        break;
    case EPA_OPEN_TABLE: {
        if (!has("tableCode"))
            break;
        const long long code = NumberOr(params, "tableCode", -1);
        bool speed = false;
        {
            CPDataHolder holder = GetDataHolder();
            speed = bool(holder->GetSpeedCashTable(code));
        }
        if (speed) {
            SSpeedTableData data;
            data.m_llContainerCode = code;
            data.m_sClientTrackingId = trackingId;
            ProcessOpenSpeedTable(data);
        } else {
            STableData data;
            data.m_llTableCode = code;
            data.m_iSeatIndex = int(NumberOr(params, "seatIndex", -1));
            data.m_sClientTrackingId = trackingId;
            ProcessOpenTable(data, -1);
        }
        break;
    }
    case EPA_TABLE_ACTION: {
        if (!has("tableCode") || !has("actionType") || !has("callerModule"))
            break;
        SMainLobbyTableActionData data;
        data.m_llTableCode = NumberOr(params, "tableCode", -1);
        data.m_iActionType = int(NumberOr(params, "actionType", -1));
        data.m_iCallerModule = int(NumberOr(params, "callerModule", -1));
        data.m_sClientTrackingId = trackingId;
        ProcessMainLobbyTableAction(data);
        break;
    }
    default:
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_INF, "%s: postponed action %d is not carried out by this client\n",
            "ExecutePostponedAction", int(kind));
        break;
    }
}

// ---- login completion --------------------------------------------------------

void CCommonHandler::OnLoginComplete()
{
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_INF, "%s \n", "OnLoginComplete");
    std::string nickname;
    bool beginner = false;
    {
        CPDataHolder holder = GetDataHolder();
        nickname = holder->GetAccountInfo().m_sNickname;
        beginner = holder->GetAccountInfo().m_bBeginner;
        holder->GetUrlsHandler().HandleLogin();
        holder->GetUrlsHandler().RequestUrlIds();
    }
    SendWqmWaitingMessagesRequest();
    {
        CPDataHolder holder = GetDataHolder();
        holder->SetLoginTimeStamp(std::to_string(NowMs()));
    }
    // What the earlier login subscribed is closed before this login's own.
    UnsubscribeActiveSubscriptions(EAST_FROM_EARLIER_LOGIN);
    SendMessagesToServerOnTimerAfterLogin();
    SendSubscribeLobbyNotificationRequest();
    SendRegisterLoggedInClientRequest(nickname, beginner);
    SendSettingsKeptForLogin();
    ExecutePostponedActionsAfterLogin();
    SendHeldTrackabilityEvents();
    SendClientSpecsRequest();
    bool welcomePending = false;
    {
        CPDataHolder holder = GetDataHolder();
        welcomePending = holder->GetSessionState().GetNicknameWelcomeRequested();
    }
    // With a nickname welcome open, its closing starts the warning timer.
    if (!welcomePending)
        SetInactivityTimer();
    SendLoginRewardAndBadgeRequests();
    // The watchdog starts clean: nothing sent before the login counts.
    CPDataHolder holder = GetDataHolder();
    holder->GetConnectionHealth().ClearHeartBeatBadRequests();
    holder->GetConnectionHealth().ClearHeartBeatBadRequestsDebugInfo();
}

// ---- login time-out -----------------------------------------------------------

void CCommonHandler::CloseLoginModuleOnTimer()
{
    RemoveCloseLoginModuleOnTimer();
    NotifyMainLobby(Plain(630, "CCloseLoginModuleNotification"));
    CreateLoginTimeOutDialog();
}

void CCommonHandler::RemoveCloseLoginModuleOnTimer()
{
    if (m_pTimerWorker)
        m_pTimerWorker->RemoveProcessor(EOTOT_CLOSE_LOGIN_MODULE, kCloseLoginModuleJob);
}

void CCommonHandler::CreateLoginTimeOutDialog()
{
    CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
        CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPM_UNKNOWN, 0));
    dialog->SetDialogId(EPokerModules(2057));
    dialog->SetDialogTitle(std::string());
    dialog->SetDialogText("dialog_timeout_login_failed_txt");
    dialog->SetButtonMask(0x800000);
    dialog->SetModality(2);
    CalculateDialogPosition(dialog);
    NotifyDialogManager(dialog);
}

// ---- logout --------------------------------------------------------------------

void CCommonHandler::ForceCloseDialogsOnLogout()
{
    const std::vector<int> dialogs{2054, 2055, 2026, 2056, 2154};
    for (EPokerModules target : {EPM_DIALOG_MANAGER, EPM_LOBBY_WIDGET}) {
        auto* close = CForceCloseDialogNotification::Construct(EPokerNotifications(179), EPokerModules(-1), 0);
        close->SetDialogIDs(dialogs);
        NotifyModule(CPokerSharedPointer<RIraviShareCommunication>(close), target, 0, true);
    }
}

void CCommonHandler::CloseAllTables()
{
    std::vector<TModuleKey> tables;
    const unsigned long count = m_TablePositioner.GetTablesCount();
    for (unsigned long i = 0; i < count; ++i)
        tables.emplace_back(EPM_CASH_TABLE, m_TablePositioner.GetTableCode(i));
    for (const TModuleKey& key : GetModuleKeys()) {
        if (key.first == EPM_FAST_FOLD_TABLE)
            tables.push_back(key);
    }
    for (const TModuleKey& key : tables)
        CloseModule(key.first, key.second);
}

void CCommonHandler::CloseAllTournamentLobbies()
{
    std::vector<TModuleKey> lobbies;
    for (const TModuleKey& key : GetModuleKeys()) {
        if (key.first == EPM_TOURNAMENT_LOBBY)
            lobbies.push_back(key);
    }
    for (const TModuleKey& key : lobbies)
        CloseModule(key.first, key.second);
}

void CCommonHandler::HandleLogOut(bool forced, bool forceLogoutFlag)
{
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_INF, "%s: forced %d, force-logout flag %d\n", "HandleLogOut", int(forced),
        int(forceLogoutFlag));
    // A forced logout shuts the login screen before its close steps, so a
    // connection event meanwhile cannot open it.
    if (forced)
        m_bForcedLogoutBlock = true;
    ForceCloseDialogsOnLogout();
    RemoveMessageSendOnTimer(kWqmGetWaitingMessagesRequest);
    NotifyMainLobby(Plain(155, "CDestroyHHWindowNotification"));
    CloseAllTables();
    CloseAllTournamentLobbies();
    {
        CPDataHolder holder = GetDataHolder();
        holder->ClearTokens();
    }
    if (forced) {
        CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
            CCreatePokerDialogNotification::Construct(EPokerNotifications(42), EPM_UNKNOWN, 0));
        dialog->SetDialogId(EPokerModules(2054));
        dialog->SetModality(2);
        dialog->SetButtonMask(1);
        dialog->SetDialogText("force_log_out_dialog_txt");
        dialog->SetDialogParams({{"m_iDialogViewType", "188"}});
        Notify(dialog, false);
    } else {
        NotifyMainLobby(Plain(164, "CHandlePokerDisconnectionReloginNotification"));
        OpenLoginScreen();
    }
    ProcessLoyaltyMissionsUnsubscribe();
    ProcessLeaderboardsUnsubscribe();
    CPDataHolder holder = GetDataHolder();
    holder->SetAccountInfo(SAccountInfo());
    m_mapCurrencyRateRefreshTimes.clear();
}
