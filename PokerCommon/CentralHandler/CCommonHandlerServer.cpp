// Server side of the central handler: the server thread, the intake of
// frames, class-id dispatch, the held table messages, the request ids and the
// opening of the server connection.
#include "PokerCommon/CentralHandler/CCommonHandlerServer.h"

#include "PokerCommon/CommandHandlers/ServerHandlerRegistry.h"
#include "PokerCommon/Core/CPokerEventBundle.h"
#include "PokerCommon/Logging/CLogger.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Logging/LogTail.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "notifications/ConnectionTracking/EClientConnectionTracking.h"
#include "PokerCommon/Protocol/Connection/CServerConnection.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"

#include "channel/client_debug_request.pb.h"
#include "publisher/tournament_players_push.pb.h"

#include <QCoreApplication>
#include <QThread>

#include <mutex>

namespace {

namespace gen = ::com::corvalde::poker::protocols::generated;

constexpr int kAliveTimeOutPing = 60005;
constexpr int kClientDebugRequest = 60004;
constexpr int kTournamentPlayersPush = 40002;
constexpr int kMaxDumpedTournamentPlayers = 1000;

// Holding a table message and releasing the held ones are each one step under
// this lock, so no message can slip into the held queue after its release,
// nor overtake messages held before it. One central handler per process.
std::mutex s_registrationMutex;

bool Sends(RIraviServerConnection* connection, CProtoLayerCommon* request)
{
    CPokerSharedPointer<CProtoLayerCommon> message(request);
    return connection && request && request->GetCommonMsg() && connection->Send(message);
}

} // namespace

// Whether the intake's whole-message dump is logged for this message: only
// when the extended-debug level of the central handler's module is on, and
// never for the huge tournament players pushes.
bool ServerMessageDumpWanted(const CProtoLayerCommon& message)
{
    if (!LogWanted(LOGGER_MODULE_CMN, LOGGER_LEVEL_EBG))
        return false;
    if (message.GetClassId() != kTournamentPlayersPush)
        return true;
    const auto* push = dynamic_cast<const gen::TournamentPlayersPush*>(message.GetCommonMsg());
    return !push || push->tournament_players_list_size() <= kMaxDumpedTournamentPlayers;
}

// ---- construction and destruction -------------------------------------------

void CCommonHandler::ConstructServerSide()
{
    m_pTimerWorker = std::make_unique<CTimerWorker>();
    m_pTableHandler = std::make_unique<CCommonTableHandler>(*this);
    m_pFaces = std::make_unique<CCommonHandlerFaces>(*this);
    GetDataHolder()->LoadServerConfig();
    InstallCommonHandlerFaces({m_pFaces.get(), m_pFaces.get(), m_pFaces.get()});
}

void CCommonHandler::DestroyServerSide()
{
    // Nothing may call in from the connection or the jobs from here on.
    InstallCommonHandlerFaces({});
    StopServerThread();
    if (m_pTimerWorker)
        m_pTimerWorker->StopWorkerThread();
    if (RIraviServerConnection* connection = m_pServerConnection.exchange(nullptr)) {
        connection->CloseConnection();
        CServerConnection::DeleteInstance();
        // On the connection's own thread the deletion runs now, so a central
        // handler made after this one never finds the dying connection.
        auto* object = dynamic_cast<CServerConnection*>(connection);
        if (object && QThread::currentThread() == object->thread())
            QCoreApplication::sendPostedEvents(object, QEvent::None);
    }
    m_ServerQueue.Clear();
    m_WaitingTableQueue.Clear();
    m_mapCommandHandlers.clear();
}

CServerConfig CCommonHandler::GetServerConfig()
{
    return GetDataHolder()->GetServerConfig();
}

void CCommonHandler::SetServerConfig(const CServerConfig& config)
{
    GetDataHolder()->SetServerConfig(config);
}

void CCommonHandler::InitCommandHandlersHolder()
{
    ServerHandlerRegistry::Fill(m_mapCommandHandlers);
    for (const auto& [classId, handler] : m_mapCommandHandlerOverrides)
        m_mapCommandHandlers[classId] = handler;
}

// ---- server thread ----------------------------------------------------------

void CCommonHandler::StartServerThread()
{
    if (m_bServerThreadRunning.exchange(true))
        return;
    m_pServerStopEvent->Reset();
    m_pServerStopEvent2->Reset();
    m_pServerThreadExitedEvent->Reset();
    m_ServerThread = std::thread([this]() { HandleServerCommunication(); });
}

void CCommonHandler::StopServerThread()
{
    if (!m_ServerThread.joinable())
        return;
    if (m_ServerThread.get_id() == std::this_thread::get_id()) {
        m_ServerThread.detach();
        return;
    }
    m_pServerStopEvent->Set();
    m_pServerStopEvent2->Set();
    m_pServerThreadExitedEvent->Wait(POKER_INFINITE);
    m_ServerThread.join();
}

void CCommonHandler::HandleServerCommunication()
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "HandleServerCommunication Thread Start \n");
    // Index 0 wins while the queue holds messages, so queued messages are
    // handled before the stop is seen.
    CPokerEventBundle bundle;
    bundle.addEvent(m_ServerQueue.GetEvent());
    bundle.addEvent(m_pServerStopEvent);
    for (;;) {
        const int result = bundle.WaitBundle(false, POKER_INFINITE);
        if (result == 0) {
            CPokerSharedPointer<CProtoLayerCommon> message = m_ServerQueue.Front();
            m_ServerQueue.PopFront();
            if (!message) {
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG,
                    "BROKEN MESSAGE --- PROTOLAYR DID NOT READ MESSAGE FROM SERVER !!!!!!!!!!!!! \n");
                continue;
            }
            if (message->GetClassId() == kAliveTimeOutPing) {
                SendAliveTimeoutPong();
                continue;
            }
            ProcessMessageFromQueueHandler(message);
        } else if (result == 1) {
            m_ServerQueue.Clear();
            m_WaitingTableQueue.Clear();
            m_bServerThreadRunning = false;
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "HandleServerCommunication Thread Exit \n");
            // Last act: the stopping thread may go on (and destroy us) once it is set.
            m_pServerThreadExitedEvent->Set();
            return;
        }
        // Anything else counts as a time-out: wait again.
    }
}

// ---- intake and dispatch ----------------------------------------------------

bool CCommonHandler::AddServerMessageToHandler(const std::vector<char>& frame)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_PRT, "%s : Server command data size == %lu\n", "AddServerMessageToHandler",
        static_cast<unsigned long>(frame.size()));
    CProtoLayerCommon* object = CProtoLayerFactory::GetObjectByDataBuffer(int(frame.size()), frame.data());
    if (!object)
        return false;
    CPokerSharedPointer<CProtoLayerCommon> message(object);
    const int classId = message->GetClassId();
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_PRT, "%s : Server command with classID == %d received\n",
        "AddServerMessageToHandler", classId);
    // The dump masks credentials and is only built when it will be written,
    // by the log's drain thread: rendering it here would hold up the message.
    if (ServerMessageDumpWanted(*message)) {
        LogWithTail(
            LOGGER_MODULE_CMN, LOGGER_LEVEL_EBG,
            [dump = message->DebugStringLater()](std::string& line) {
                if (dump)
                    dump(line);
                line += '\n';
            },
            "%s : classID == %d\n", "AddServerMessageToHandler", classId);
    }

    if (CCommonTableHandler::IsTableMessage(classId)) {
        std::lock_guard<std::mutex> lock(s_registrationMutex);
        // While earlier table messages are still held, later ones queue
        // behind them, so a table never sees its messages out of order.
        if (!GetClientRegistered() || m_WaitingTableQueue.Size() > 0) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Add  in the queue, waiting for ClientRegisterResponse %d \n",
                "AddServerMessageToHandler", classId);
            m_WaitingTableQueue.PushBack(message);
            return true;
        }
    }
    m_ServerQueue.PushBack(message);
    return true;
}

void CCommonHandler::LoadWaitingTableMsgInQueue()
{
    std::lock_guard<std::mutex> lock(s_registrationMutex);
    CPokerSharedPointer<CProtoLayerCommon> message;
    while (m_WaitingTableQueue.TakeFront(message)) {
        const int classId = message ? message->GetClassId() : 0;
        m_ServerQueue.PushBack(message);
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Command  %d added  in the queue after ClientRegisterResponse received\n",
            "LoadWaitingTableMsgInQueue", classId);
    }
}

bool CCommonHandler::ProcessMessageFromQueueHandler(CPokerSharedPointer<CProtoLayerCommon> message)
{
    if (!message)
        return false;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: classID = %d\n", "ProcessMessageFromQueueHandler",
        message->GetClassId());
    if (!m_pTableHandler->HandleTableMessage(message))
        HandleMessageCommonHandler(message);
    HandleServerCommandsSubscriptions(message);
    return true;
}

bool CCommonHandler::HandleMessageCommonHandler(CPokerSharedPointer<CProtoLayerCommon> message)
{
    if (!message)
        return true;
    const auto it = m_mapCommandHandlers.find(message->GetClassId());
    if (it != m_mapCommandHandlers.end() && it->second)
        it->second->Handle(message);
    return true;
}

// ---- repeated requests and request ids --------------------------------------

bool CCommonHandler::AddMessageSendOnTimer(CPokerSharedPointer<CProtoLayerCommon> message, long long seconds,
                                           const std::string& debugText)
{
    if (!message || !m_pTimerWorker)
        return false;
    SOnTimerObjectParams params;
    params.m_eType = EOTOT_SEND_MESSAGE;
    params.m_iIdentity = message->GetClassId();
    params.m_iInterval = seconds * 1000;
    params.m_pMessage = message;
    params.m_sDebugText = debugText;
    return m_pTimerWorker->AddProcessor(params);
}

bool CCommonHandler::RemoveMessageSendOnTimer(int classId)
{
    return m_pTimerWorker && m_pTimerWorker->RemoveProcessor(EOTOT_SEND_MESSAGE, classId);
}

std::string CCommonHandler::GetNextRequestId()
{
    return "CL" + std::to_string(++m_llRequestCounter);
}

void CCommonHandler::GetNextWLRequestId(std::string& id)
{
    id += ";" + std::to_string(++m_llWLRequestCounter);
}

std::string CCommonHandler::GetNextHtcmdRequestId()
{
    return "HTCMD:" + std::to_string(++m_llHtcmdRequestCounter);
}

void CCommonHandler::SetExitEvent()
{
    m_bStopRequested = true;
    m_pExitEvent->Set();
}

// ---- the server connection --------------------------------------------------

bool CCommonHandler::LoadServerConnection()
{
    CServerConfig config;
    {
        CPDataHolder lock = GetDataHolder();
        config = lock->GetServerConfig();
    }
    RIraviServerConnection* connection = m_pServerConnection.load();
    if (!connection || config.m_vecServers.empty())
        return false;
    if (!connection->OpenConnection(config.m_vecServers, config.m_bUseSSL, config.m_bSSLValidation))
        return false;
    SendClientConnectionTrackingNotification(ECCT_CONNECTION_OPENED);
    if (s_bAutoRestart)
        SendDebugToServer("Poker client was started from auto restart");
    return true;
}

bool CCommonHandler::SendClientDebugRequest(const std::string& text)
{
    CProtoLayerCommon* request = CProtoLayerFactory::GetObjectByClassId(kClientDebugRequest);
    if (auto* body = request ? dynamic_cast<gen::ClientDebugRequest*>(request->GetCommonMsg()) : nullptr)
        body->set_data(text);
    return Sends(m_pServerConnection.load(), request);
}
