// The central handler's side of the one server connection: what happens when
// the socket connects or drops, the heart-beat watchdog, the reconnect counts
// and the restart choice of the disconnection window.
#include "PokerCommon/CentralHandler/CCommonHandlerServer.h"
#include "PokerCommon/CentralHandler/CCommonHandlerNotifications.h"

#include "PokerCommon/CentralHandler/Gui/CCommonHandlerGui.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "PokerCommon/Protocol/Timer/COnTimerClientSpec.h"

#include <cstdio>
#include "PokerCommon/Protocol/Connection/CSocketNotifications.h"
#include "notifications/ConnectionTracking/CDisconnectionWindowNotifications.h"
#include "notifications/ConnectionTracking/EClientConnectionTracking.h"
#include "notifications/Dialogs/CForceCloseDialogNotification.h"
#include "notifications/Downtime/CSocketStateNotification.h"
#include "notifications/SocketDebug/CSocketDebugCheckConnectedNotification.h"

namespace {

constexpr int kServerTimeRequest = 50025;
constexpr int kWqmGetWaitingMessagesRequest = 60204;
constexpr int kHeartBeatJobIdentity = 12;
constexpr int kReconnectDialogId = 2054;
constexpr int kClientSpecsRequest = 60015;

CPokerSharedPointer<RIraviShareCommunication> Plain(int id, const char* name, EPokerModules type = EPokerModules(-1))
{
    return CPokerSharedPointer<RIraviShareCommunication>(
        new CPokerPlainNotification(EPokerNotifications(id), type, 0, name));
}

} // namespace

void CCommonHandler::HandleStateChanged(int socketState)
{
    auto* state = CSocketStateNotification::Construct(EPN_SOCKET_STATE, EPM_UNKNOWN, 0);
    state->SetSocketState(socketState);
    if (m_pCommonHandlerGui)
        m_pCommonHandlerGui->Command(CPokerSharedPointer<RIraviShareCommunication>(state), true);
    else
        delete state;
}

bool CCommonHandler::HandlePingTimeout()
{
    return SendAliveTimeoutPing();
}

void CCommonHandler::HandleConnected(bool connectedToAnotherCasino, int openSocketSequence)
{
    // The link-up report may reach us twice (directly and through the
    // notification table); one session opener per link.
    if (openSocketSequence >= 0 && m_iLastConnectedSequence.exchange(openSocketSequence) == openSocketSequence)
        return;
    SendClientConnectionTrackingNotification(ECCT_SOCKET_CONNECTED);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Socket Connected  \n", "HandleConnected");
    bool openLogin = false;
    {
        // The first request is built while the store cannot change.
        CPDataHolder holder = GetDataHolder();
        if (openSocketSequence >= 0)
            holder->GetConnectionHealth().SetOpenSocketSequence(openSocketSequence);
        const bool loggedIn = IsLoggedIn();
        if (m_bDisconnectSeen.exchange(false) && loggedIn) {
            SendPreviousDisconnectionDebugInfo();
            SendBadHeartBeatDebugInfo();
        }
        if (RIraviServerConnection* connection = m_pServerConnection.load())
            holder->GetConnectionHealth().SetCurrentConnectionInfo(connection->GetCurrentConnectionInfo());
        if (m_pTimerWorker)
            m_pTimerWorker->HandleReconnect();
        if (loggedIn) {
            if (!SendPokerReconnectRequest())
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "Failed to send POKER_RECONNECT_REQUEST \n");
        } else {
            if (SendClientServerHandshakeRequest())
                SendClientConnectionTrackingNotification(ECCT_HANDSHAKE_SENT);
            else
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "Failed to send CLIENT_SERVER_HANDSHAKE_REQUEST \n");
            Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_INF, "%s: Socket Connected. \n", "HandleConnected");
            openLogin = true;
        }
    }
    if (openLogin)
        OpenLoginScreen();
    if (connectedToAnotherCasino)
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: connected to another casino\n", "HandleConnected");
    if (RIraviServerConnection* connection = m_pServerConnection.load())
        connection->SetServerQueueNotificationEvent();
}

void CCommonHandler::HandleDisconnected()
{
    const bool loggedIn = IsLoggedIn();
    if (loggedIn) {
        CPDataHolder holder = GetDataHolder();
        holder->GetConnectionHealth().SetClientDisconnectTime(NowMs());
        // A drop forced by the watchdog has recorded true already and keeps it.
        holder->GetConnectionHealth().SetDisconnectFromHeartBeat(false);
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Socket Disconnected  \n", "HandleDisconnected");
    m_iLastConnectedSequence = -1;
    RemoveMessageSendOnTimer(kServerTimeRequest);
    RemoveMessageSendOnTimer(kWqmGetWaitingMessagesRequest);
    // One pause per outage, however many drops it holds.
    if (!m_bDisconnectSeen.exchange(true) && m_pTimerWorker)
        m_pTimerWorker->HandleDisconnection();
    if (loggedIn) {
        auto* close = CForceCloseDialogNotification::Construct(EPN_FORCE_CLOSE_DIALOG, EPokerModules(-1), 0);
        close->SetDialogIDs({kReconnectDialogId});
        NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication>(close));
        auto* window = new CCreateDisconnectionWindowNotification();
        bool addRestart = false;
        bool autoRestart = false;
        GetRestartChoice(addRestart, autoRestart);
        window->SetAddRestart(addRestart);
        window->SetAutoRestart(autoRestart);
        Notify(CPokerSharedPointer<RIraviShareCommunication>(window), false);
    } else {
        // As a login cancelled by the player: what waited for it is dropped.
        Notify(Plain(161, "CPokerLoginNotification", EPokerModules(3)), false);
    }
    NotifyMainLobby(Plain(168, "CDestroyNicknameDialogNotification"));
    // Table messages are held again until the next registration answer.
    SetClientRegistered(false);
}

void CCommonHandler::GetRestartChoice(bool& addRestart, bool& autoRestart)
{
    CPDataHolder holder = GetDataHolder();
    CConnectionHealthData& health = holder->GetConnectionHealth();
    const SHeartBeatReconnectConfig config = health.GetHeartBeatReconnectConfig();
    addRestart = autoRestart = false;
    if (config.m_bEnableHeartBeatReconnectCount &&
        health.GetHeartBeatReconnectRetriesCount() > config.m_iHeartBeatReconnectMaxCount) {
        addRestart = autoRestart = true;
    } else if (config.m_bEnableReconnectCount &&
               health.GetReconnectRetriesCount() > config.m_iReconnectMaxRetriesCount) {
        addRestart = true;
        autoRestart = config.m_bEnableReconnectAutoRestart;
    }
}

void CCommonHandler::ProcessDisconnectUpdate(bool autoRestart)
{
    if (autoRestart) {
        if (RIraviServerConnection* connection = m_pServerConnection.load())
            connection->ForceDisableReconnect();
    }
    auto* update = new CUpdateDisconnectionWindowNotification();
    update->SetAddRestart(true);
    update->SetAutoRestart(autoRestart);
    Notify(CPokerSharedPointer<RIraviShareCommunication>(update), false);
}

void CCommonHandler::ProcessReconnectRetry()
{
    bool exceeded = false;
    bool autoRestart = false;
    {
        CPDataHolder holder = GetDataHolder();
        CConnectionHealthData& health = holder->GetConnectionHealth();
        health.AddReconnectRetry();
        const SHeartBeatReconnectConfig config = health.GetHeartBeatReconnectConfig();
        exceeded = config.m_bEnableReconnectCount &&
                   health.GetReconnectRetriesCount() > config.m_iReconnectMaxRetriesCount;
        autoRestart = config.m_bEnableReconnectAutoRestart;
    }
    if (exceeded)
        ProcessDisconnectUpdate(autoRestart);
}

void CCommonHandler::ProcessHeartBeatReconnectRetry()
{
    bool exceeded = false;
    {
        const long long now = NowMs();
        CPDataHolder holder = GetDataHolder();
        CConnectionHealthData& health = holder->GetConnectionHealth();
        health.RemoveExpiredHeartBeatReconnectRetry(now);
        health.AddHeartBeatReconnectRetry(now);
        const SHeartBeatReconnectConfig config = health.GetHeartBeatReconnectConfig();
        exceeded = config.m_bEnableHeartBeatReconnectCount &&
                   health.GetHeartBeatReconnectRetriesCount() > config.m_iHeartBeatReconnectMaxCount;
    }
    if (exceeded)
        ProcessDisconnectUpdate(true);
}

void CCommonHandler::HandleOnDisconnectSocketDebugInfo(int openSocketSequence)
{
    // Every socket failure while the session is logged in is one more
    // attempt to get it back.
    if (IsLoggedIn())
        ProcessReconnectRetry();
    auto* check = CSocketDebugCheckConnectedNotification::Construct(EPokerNotifications(72), EPM_UNKNOWN, 0);
    check->SetOpenSocketSequence(openSocketSequence);
    if (m_pCommonHandlerGui)
        m_pCommonHandlerGui->Command(CPokerSharedPointer<RIraviShareCommunication>(check), true);
    else
        delete check;
}

void CCommonHandler::StartHeartBeatCheck(long long periodMs, const SHeartBeatReconnectConfig& config)
{
    {
        CPDataHolder holder = GetDataHolder();
        holder->GetConnectionHealth().SetHeartBeatReconnectConfig(config);
    }
    m_pTimerWorker->RemoveProcessor(EOTOT_HEARTBEAT_CONNECTION_CHECK, kHeartBeatJobIdentity);
    if (periodMs <= 0) {
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_INF, "%s: request time %lld, heart-beat off\n", "StartHeartBeatCheck",
            periodMs);
        return;
    }
    SOnTimerObjectParams params;
    params.m_eType = EOTOT_HEARTBEAT_CONNECTION_CHECK;
    params.m_iIdentity = kHeartBeatJobIdentity;
    params.m_iInterval = periodMs;
    m_pTimerWorker->AddProcessor(params);
}

void CCommonHandler::StopHeartBeatCheck()
{
    m_pTimerWorker->RemoveProcessor(EOTOT_HEARTBEAT_CONNECTION_CHECK, kHeartBeatJobIdentity);
}

void CCommonHandler::ProcessHeartBeatCheck()
{
    const long long now = NowMs();
    bool bad = false;
    SHeartBeatReconnectConfig config;
    {
        CPDataHolder holder = GetDataHolder();
        CConnectionHealthData& health = holder->GetConnectionHealth();
        health.RemoveExpiredHeartBeatBadRequest(now);
        config = health.GetHeartBeatReconnectConfig();
        if (health.GetHeartBeatBadRequestCount() >= config.m_iBadCount) {
            health.CopyHeartBeatBadRequestsDebugInfo();
            health.ClearHeartBeatBadRequests();
            bad = true;
        }
    }
    if (bad) {
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_INF, "%s: bad connection, force reconnect %s\n", "ProcessHeartBeatCheck",
            config.m_bEnableForceReconnect ? "on" : "off");
        if (config.m_bEnableForceReconnect) {
            RIraviServerConnection* connection = m_pServerConnection.load();
            if (!connection)
                return;
            int sequence = 0;
            {
                CPDataHolder holder = GetDataHolder();
                sequence = holder->GetConnectionHealth().GetOpenSocketSequence();
            }
            auto* debug = CSocketHandleDebugNotification::Construct(EPN_SOCKET_HANDLE_DEBUG, EPM_UNKNOWN, 0);
            SSocketDebugInfo info;
            info.m_eType = ESDT_ON_HEART_BEAT_DISCONNECT;
            info.m_iOpenSocketSequence = sequence;
            info.m_llTime = now;
            debug->SetDebugInfo(info);
            Notify(CPokerSharedPointer<RIraviShareCommunication>(debug), false);
            HandleOnDisconnectSocketDebugInfo(sequence);
            {
                CPDataHolder holder = GetDataHolder();
                holder->GetConnectionHealth().SetDisconnectFromHeartBeat(true);
            }
            ProcessHeartBeatReconnectRetry();
            connection->ForceDisconnectConnectionRetry();
            return;
        }
        SendBadHeartBeatDebugInfo();
        CPDataHolder holder = GetDataHolder();
        holder->GetConnectionHealth().ClearHeartBeatBadRequestsDebugInfo();
    }
    {
        CPDataHolder holder = GetDataHolder();
        holder->GetConnectionHealth().AddHeartBeatBadRequest(now);
    }
    SendHeartBeatRequest(now);
}

void CCommonHandler::HandleHeartBeatResponse(long long requestTimeMs)
{
    const long long now = NowMs();
    const long long roundTrip = now - requestTimeMs;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : RoundTrip=[%lld] current time [%lld] request time [%lld]!\n",
        "HandleHeartBeatResponse", roundTrip, now, requestTimeMs);
    CPDataHolder holder = GetDataHolder();
    CConnectionHealthData& health = holder->GetConnectionHealth();
    health.SetHeartBeatRoundTripData(int32_t(roundTrip));
    health.CheckHeartBeatBadRequest(requestTimeMs, int32_t(roundTrip));
}

void CCommonHandler::HandleReconnectDebugInfo()
{
    int sequence = 0;
    {
        CPDataHolder holder = GetDataHolder();
        CConnectionHealthData& health = holder->GetConnectionHealth();
        health.ClearClientConnectionInfo();
        health.ClearSocketDebugInfo();
        health.ClearHeartBeatBadRequests();
        health.ClearHeartBeatBadRequestsDebugInfo();
        sequence = health.GetOpenSocketSequence();
    }
    auto* debug = CSocketHandleDebugNotification::Construct(EPN_SOCKET_HANDLE_DEBUG, EPM_UNKNOWN, 0);
    SSocketDebugInfo info;
    info.m_eType = ESDT_ON_RECONNECT;
    info.m_iOpenSocketSequence = sequence;
    info.m_llTime = NowMs();
    debug->SetDebugInfo(info);
    Notify(CPokerSharedPointer<RIraviShareCommunication>(debug), false);
}

void CCommonHandler::OnReconnectAccepted()
{
    {
        CPDataHolder holder = GetDataHolder();
        holder->GetConnectionHealth().ResetReconnectRetriesCount();
    }
    // The drop cleared the registration: register again at once, so the
    // table messages held meanwhile are released by its answer.
    if (!SendRegisterClientRequest())
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: register client request not sent\n", "OnReconnectAccepted");
}

void CCommonHandler::SetSessionLoggedOut()
{
    CPDataHolder holder = GetDataHolder();
    holder->SetLoggedIn(false);
    m_bLoggedIn.exchange(false);
}

void CCommonHandler::SetSessionLoggedIn()
{
    CPDataHolder holder = GetDataHolder();
    holder->SetLoggedIn(true);
    m_bLoggedIn.exchange(true);
}

bool CCommonHandler::HandleSocketHandleConnectedNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    // The connection's report already opened the session on its own thread
    // (the writer waits for that first request); a second run is skipped by
    // its socket sequence.
    if (auto* connected = dynamic_cast<CSocketHandleConnectedNotification*>(p.get()))
        HandleConnected(connected->GetConnectedToAnotherCasino(), connected->GetOpenSocketSequence());
    return true;
}

bool CCommonHandler::HandleSocketHandleDisconnectedNotification(CPokerSharedPointer<RIraviShareCommunication>)
{
    // Handled when the connection reported it (CCommonHandlerFaces::Notify).
    return true;
}

bool CCommonHandler::HandleSocketHandleDebugNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (auto* debug = dynamic_cast<CSocketHandleDebugNotification*>(p.get())) {
        const SSocketDebugInfo& info = debug->GetDebugInfo();
        CPDataHolder holder = GetDataHolder();
        CConnectionHealthData& health = holder->GetConnectionHealth();
        health.AddSocketDebugInfo(info);
        if (info.m_eType == ESDT_INTERNET_NO || info.m_eType == ESDT_URL_FAIL || info.m_eType == ESDT_URL_OK)
            health.SetClientInternetConnectionStatus(int32_t(info.m_eType));
    }
    return true;
}

bool CCommonHandler::HandleNotificationPokerLogginCancelledByUser(CPokerSharedPointer<RIraviShareCommunication>)
{
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_INF, "Login canceled by user - clear all pending actions... \n");
    ClearPostponedActions();
    RemoveCloseLoginModuleOnTimer();
    return false;
}

void CCommonHandler::SendClientSpecsRequest()
{
    SOnTimerObjectParams params;
    params.m_eType = EOTOT_CLIENT_SPEC;
    params.m_iIdentity = kClientSpecsRequest;
    params.m_iInterval = static_cast<long long>(COnTimerClientSpec::s_iWaitBeforeSendSeconds) * 1000;
    params.m_pMessage =
        CPokerSharedPointer<CProtoLayerCommon>(CProtoLayerFactory::GetObjectByClassId(kClientSpecsRequest));
    m_pTimerWorker->AddProcessor(params);
}

void CCommonHandler::SendVideoCardInfoToServer()
{
    const std::string text = GetVideoCardInfo();
    std::printf("%s\n", text.c_str());
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: %s \n", "SendVideoCardInfoToServer", text.c_str());
    SendDebugToServer(text);
}
