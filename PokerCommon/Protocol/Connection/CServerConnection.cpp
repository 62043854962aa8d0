#include "PokerCommon/Protocol/Connection/CServerConnection.h"

#include "PokerCommon/Protocol/ICommonHandlerFaces.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Logging/LogTail.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/Connection/CSocketNotifications.h"
#include "PokerCommon/Protocol/ProtocolLog.h"
#include "PokerCommon/Protocol/Socket/CSocket.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaObject>

#include <algorithm>
#include <iterator>

using namespace ProtocolLog;

CServerConnection* CServerConnection::pServerConnectionInstance = nullptr;

namespace {
std::mutex s_instanceMutex;
}

RIraviServerConnection* GetServerConnectionInstance()
{
    return CServerConnection::GetInstance();
}

RIraviServerConnection* GetServerConnectionIfExists()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    return CServerConnection::pServerConnectionInstance;
}

CServerConnection* CServerConnection::GetInstance()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (!pServerConnectionInstance) {
        bool useProxy = false;
        bool recreate = false;
        if (PokerConfig* config = getPokerConfigInstance()) {
            useProxy = config->GetValueAsBool("enable.channel.socket.proxy.for.macos", false);
            recreate = config->GetValueAsBool("enable.recreate.socket.on.reconnect", false);
        }
        pServerConnectionInstance = new CServerConnection(useProxy, recreate);
    }
    return pServerConnectionInstance;
}

void CServerConnection::DeleteInstance()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (pServerConnectionInstance)
        QCoreApplication::postEvent(pServerConnectionInstance, new QEvent(QEvent::Type(ESET_DELETE_CONNECTION)));
}

CServerConnection::CServerConnection(bool useSystemProxy, bool recreateSocketOnReconnect) : QObject(nullptr)
{
    m_pSocket = new CSocket(this, useSystemProxy, recreateSocketOnReconnect);
    m_waitThread = std::thread(&CServerConnection::waitThr, this);
}

CServerConnection::~CServerConnection()
{
    // Normally joined by CloseConnection; never leave a running thread behind.
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_bStop = true;
    }
    m_queueCondition.notify_all();
    if (m_waitThread.joinable())
        m_waitThread.join();
    delete m_pSocket;
}

void CServerConnection::customEvent(QEvent* event)
{
    if (int(event->type()) != ESET_DELETE_CONNECTION)
        return;
    if (m_pSocket) {
        m_pSocket->DestroySynch();
        m_pSocket = nullptr;
    }
    deleteLater();
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (pServerConnectionInstance == this)
        pServerConnectionInstance = nullptr;
}

bool CServerConnection::OpenConnection(const std::vector<std::pair<std::string, int>>& servers, bool useTls,
                                       bool verifyPeer)
{
    Log(CMN, DBG, "CServerConnection OpenConnection \n");
    if (m_pSocket)
        QCoreApplication::postEvent(m_pSocket, new CSocketOpenConnectionEvent(servers, useTls, verifyPeer));
    return true;
}

bool CServerConnection::CloseConnection()
{
    Log(CMN, DBG, "CServerConnection CloseConnection \n");
    Log(CMN, DBG, "CServerConnection closeServerConnection \n");
    if (m_pSocket)
        QCoreApplication::postEvent(m_pSocket, new QEvent(QEvent::Type(ESET_CLOSE_SERVER_CONNECTION)));
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_bStop = true;
    }
    m_queueCondition.notify_all();
    if (m_waitThread.joinable() && m_waitThread.get_id() != std::this_thread::get_id())
        m_waitThread.join();
    Log(CMN, DBG, "Wait thread exited successfully\n");

    std::deque<CPokerSharedPointer<CProtoLayerCommon>> pending;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        pending.swap(m_sendQueue);
    }
    Log(CMN, DBG, "Send all ( %d ) pending client requests...\n", int(pending.size()));
    for (const auto& request : pending)
        sendPokerCmd(request);
    return true;
}

void CServerConnection::ForceDisconnectConnection(const std::vector<std::pair<std::string, int>>& servers)
{
    if (m_pSocket)
        QCoreApplication::postEvent(m_pSocket, new CForceDisconnectEvent(servers));
}

void CServerConnection::ForceDisconnectConnectionRetry()
{
    if (m_pSocket)
        QCoreApplication::postEvent(m_pSocket, new QEvent(QEvent::Type(ESET_DISCONNECT_RETRY)));
}

void CServerConnection::ForceDisableReconnect()
{
    if (m_pSocket)
        QCoreApplication::postEvent(m_pSocket, new QEvent(QEvent::Type(ESET_DISABLE_RECONNECT)));
}

bool CServerConnection::Send(CPokerSharedPointer<CProtoLayerCommon> request)
{
    Log(CMN, EBG, "%s: classID = %d\n", "Send", request ? request->GetClassId() : -1);
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // A table decision made while the link is down is not sent: after the
        // reconnect it would reach a hand that has moved on.
        if (!m_bLinkReady && IsTablePlayRequest(request)) {
            Log(CMN, DBG, "%s: classID = %d refused, the link is down\n", "Send", request->GetClassId());
            return false;
        }
        m_sendQueue.push_back(std::move(request));
    }
    m_queueCondition.notify_all();
    return true;
}

std::pair<std::string, int> CServerConnection::GetCurrentConnectionInfo()
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return {m_sHost, m_iPort};
}

bool CServerConnection::isConnected()
{
    return m_iSocketState.load() == QAbstractSocket::ConnectedState;
}

void CServerConnection::SetServerQueueNotificationEvent()
{
    m_queueCondition.notify_all();
}

size_t CServerConnection::QueuedCount()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_sendQueue.size();
}

long CServerConnection::NextWritableLocked() const
{
    if (!m_bLinkReady || m_sendQueue.empty())
        return -1;
    if (m_bSessionOpened)
        return 0;
    for (size_t i = 0; i < m_sendQueue.size(); ++i) {
        const auto& request = m_sendQueue[i];
        if (request && IsSessionOpener(request->GetClassId()))
            return long(i);
    }
    return -1;
}

void CServerConnection::waitThr()
{
    Log(CMN, DBG, "waitThr Thread Start \n");
    std::unique_lock<std::mutex> lock(m_queueMutex);
    for (;;) {
        long index = -1;
        m_queueCondition.wait(lock, [&] { return m_bStop || (index = NextWritableLocked()) >= 0; });
        if (m_bStop)
            break;
        CPokerSharedPointer<CProtoLayerCommon> request = m_sendQueue[size_t(index)];
        m_sendQueue.erase(m_sendQueue.begin() + index);
        if (request && IsSessionOpener(request->GetClassId()))
            m_bSessionOpened = true;
        lock.unlock();
        sendPokerCmd(request);
        lock.lock();
    }
    Log(CMN, DBG, "waitThr Thread Exit \n");
}

void CServerConnection::sendPokerCmd(const CPokerSharedPointer<CProtoLayerCommon>& request)
{
    if (!request)
        return;
    int size = 0;
    char* frame = nullptr;
    request->Serialize(size, frame, false);
    const int classId = request->GetClassId();
    Log(CMN, DBG, "%s: classID = %d (data size == %d)\n", "sendPokerCmd", classId, size);
    if (LogWanted(CMN, EBG)) {
        LogWithTail(
            CMN, EBG,
            [dump = request->DebugStringLater()](std::string& line) {
                if (dump)
                    dump(line);
                line += '\n';
            },
            "%s: classID = %d\n", "sendPokerCmd", classId);
    }
    if (size <= 0 || !frame) {
        delete[] frame;
        return;
    }
    CSocket* socket = m_pSocket;
    if (!socket) {
        delete[] frame;
        return;
    }
    QCoreApplication::postEvent(socket, new CSocketWriteEvent(size, frame));
}

void CServerConnection::SetLinkReady(bool ready, bool newLink)
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_bLinkReady = ready;
        if (newLink)
            m_bSessionOpened = false;
    }
    m_queueCondition.notify_all();
}

void CServerConnection::onNewData(const char* data, int64_t count)
{
    Log(CMN, SCK, "Received data from server with size %lld bytes\n", static_cast<long long>(count));
    const auto result = m_cutter.Feed(data, size_t(count), [](const std::vector<char>& frame) {
        if (RIraviCommonHandler* handler = GetCommonHandler())
            handler->AddServerMessageToHandler(frame);
    });
    if (result == CFrameCutter::EResult::BadHeader && m_pSocket) {
        Log(CMN, ERR, "Bad frame length %u from server, dropping the link\n", m_cutter.LastBadLength());
        QMetaObject::invokeMethod(m_pSocket, &CSocket::AbortLink, Qt::QueuedConnection);
    }
}

void CServerConnection::onStateChanged(QAbstractSocket::SocketState state)
{
    Log(CMN, DBG, "onStateChanged\n");
    m_iSocketState.store(int(state));
    if (state != QAbstractSocket::ConnectedState)
        SetLinkReady(false, false);
    if (state == QAbstractSocket::UnconnectedState)
        m_cutter.Reset();
    if (RIraviCommonHandler* handler = GetCommonHandler())
        handler->HandleStateChanged(int(state));
}

void CServerConnection::onConnectionInfoChanged(std::string host, int port)
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_sHost = std::move(host);
    m_iPort = port;
}

void CServerConnection::onConnected(bool newServerList, int openSequence)
{
    Log(CMN, DBG, "Successfully connected to server\n");
    m_cutter.Reset();
    SetLinkReady(true, true);
    ICommonHandlerConnectionServices* services = GetCommonHandlerServices();
    if (services) {
        auto* connected = CSocketHandleConnectedNotification::Construct(kSocketHandleConnectedNotificationId,
                                                                        EPM_UNKNOWN, 0);
        connected->SetConnectedToAnotherCasino(newServerList);
        connected->SetOpenSocketSequence(openSequence);
        services->Notify(CPokerSharedPointer<RIraviShareCommunication>(connected), false);
    }
    NotifyDebug(-1, std::string(), ESDT_ON_CONNECT, openSequence, QDateTime::currentMSecsSinceEpoch());
}

void CServerConnection::onDisconnected()
{
    Log(CMN, DBG, "Disconnected from server\n");
    SetLinkReady(false, false);
    DropQueuedTableActions();
    m_cutter.Reset();
    if (ICommonHandlerConnectionServices* services = GetCommonHandlerServices()) {
        auto* notification = CSocketHandleDisconnectedNotification::Construct(
            kSocketHandleDisconnectedNotificationId, EPM_UNKNOWN, 0);
        services->Notify(CPokerSharedPointer<RIraviShareCommunication>(notification), false);
    }
}

void CServerConnection::NotifyDebug(int id, const std::string& text, int type, int sequence, int64_t time)
{
    ICommonHandlerConnectionServices* services = GetCommonHandlerServices();
    if (!services)
        return;
    SSocketDebugInfo info;
    info.m_iId = id;
    info.m_sText = text;
    info.m_eType = ESocketDebugType(type);
    info.m_iOpenSocketSequence = sequence;
    info.m_llTime = time;
    auto* notification =
        CSocketHandleDebugNotification::Construct(kSocketHandleDebugNotificationId, EPM_UNKNOWN, 0);
    notification->SetDebugInfo(info);
    services->Notify(CPokerSharedPointer<RIraviShareCommunication>(notification), false);
}

void CServerConnection::onError(QAbstractSocket::SocketError error, const std::string& text, int openSequence)
{
    Log(CMN, DBG, "%s: error id [%d] string [%s]\n", "onError", int(error), text.c_str());
    NotifyDebug(int(error), text, ESDT_ON_ERROR, openSequence, 0);
    if (ICommonHandlerConnectionServices* services = GetCommonHandlerServices())
        services->HandleOnDisconnectSocketDebugInfo(openSequence);
}

void CServerConnection::onPeerVerifyError(std::string text, int openSequence)
{
    Log(CMN, DBG, "%s: error string [%s]\n", "onPeerVerifyError", text.c_str());
    NotifyDebug(-1, text, ESDT_ON_PEER_VERIFY_ERROR, openSequence, 0);
}

void CServerConnection::onSslErrors(std::string text, int openSequence)
{
    Log(CMN, DBG, "%s: error string [%s]\n", "onSslErrors", text.c_str());
    NotifyDebug(-1, text, ESDT_ON_SSL_ERRORS, openSequence, 0);
}

void CServerConnection::onPingTimeout()
{
    Log(CMN, DBG, "Send Client Ping\n");
    if (RIraviCommonHandler* handler = GetCommonHandler())
        handler->HandlePingTimeout();
}

bool CServerConnection::IsTablePlayRequest(const CPokerSharedPointer<CProtoLayerCommon>& request)
{
    // The player's decisions in a running hand: betting action, pre-selected
    // action and its clearing, fast fold, next fast hand, show or muck, time
    // bank, table selector, respin choice.
    static constexpr int kDecisions[] = {10023, 60024, 60023, 10068, 10084, 10043, 10031, 60064, 10096};
    return request && std::find(std::begin(kDecisions), std::end(kDecisions), request->GetClassId()) != std::end(kDecisions);
}

void CServerConnection::DropQueuedTableActions()
{
    // A table action waiting when the link dropped belongs to a hand that is
    // gone: after the reconnect it would arrive as a new decision.
    size_t dropped = 0;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        const auto end = std::remove_if(m_sendQueue.begin(), m_sendQueue.end(), &IsTablePlayRequest);
        dropped = size_t(m_sendQueue.end() - end);
        m_sendQueue.erase(end, m_sendQueue.end());
    }
    if (dropped)
        Log(CMN, DBG, "Dropped %d queued table requests of the lost link\n", int(dropped));
}

void CServerConnection::ClearQueue()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_sendQueue.clear();
}
