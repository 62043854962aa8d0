#pragma once

#include "PokerCommon/Protocol/Connection/CFrameCutter.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"
#include "PokerCommon/Protocol/Socket/ISocketEventHandler.h"

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

class CSocket;

// Stands between the central handler and the TLS socket: queues requests and
// writes them on its writer thread while the link is up, cuts received bytes
// into frames for the central handler's intake, and turns the socket's
// reports into the central handler's notifications and calls.
//
// The writer sleeps until the link is up and something may be written. After
// every new link the session is opened first: requests queued earlier wait
// until a handshake (60200) or reconnect request (60013) has been written,
// which goes out ahead of them; the rest follow in the order they were sent.
class CServerConnection : public QObject, public RIraviServerConnection, private ISocketEventHandler
{
    Q_OBJECT

public:
    static CServerConnection* GetInstance();
    // Posts the delete event; the instance deletes its socket and itself on
    // its own thread. CloseConnection must have been called before.
    static void DeleteInstance();

    // RIraviServerConnection
    bool OpenConnection(const std::vector<std::pair<std::string, int>>& servers, bool useTls,
                        bool verifyPeer) override;
    bool CloseConnection() override;
    void ForceDisconnectConnection(const std::vector<std::pair<std::string, int>>& servers) override;
    void ForceDisconnectConnectionRetry() override;
    void ForceDisableReconnect() override;
    bool Send(CPokerSharedPointer<CProtoLayerCommon> request) override;
    std::pair<std::string, int> GetCurrentConnectionInfo() override;
    bool isConnected() override;
    void SetServerQueueNotificationEvent() override;

    void customEvent(QEvent* event) override;

    // Class ids that open a session on a new link.
    static bool IsSessionOpener(int classId) { return classId == 60200 || classId == 60013; }
    size_t QueuedCount();
    CSocket* GetSocket() const { return m_pSocket; }

private:
    CServerConnection(bool useSystemProxy, bool recreateSocketOnReconnect);
    ~CServerConnection() override;

    // ISocketEventHandler (GUI thread)
    void onNewData(const char* data, int64_t count) override;
    void onStateChanged(QAbstractSocket::SocketState state) override;
    void onConnectionInfoChanged(std::string host, int port) override;
    void onDisconnected() override;
    void onPingTimeout() override;
    void onConnected(bool newServerList, int openSequence) override;
    void onError(QAbstractSocket::SocketError error, const std::string& text, int openSequence) override;
    void onPeerVerifyError(std::string text, int openSequence) override;
    void onSslErrors(std::string text, int openSequence) override;
    void ClearQueue() override;
    // Drops the queued requests of table play (on a lost link).
    // Drops the queued decisions of a running hand (on a lost link).
    void DropQueuedTableActions();
    static bool IsTablePlayRequest(const CPokerSharedPointer<CProtoLayerCommon>& request);

    void waitThr();
    void sendPokerCmd(const CPokerSharedPointer<CProtoLayerCommon>& request);
    // Index of the next request the writer may take, -1 when none (queue lock held).
    long NextWritableLocked() const;
    void SetLinkReady(bool ready, bool newLink);
    void NotifyDebug(int id, const std::string& text, int type, int sequence, int64_t time);

    CFrameCutter m_cutter;
    std::mutex m_queueMutex;
    std::condition_variable m_queueCondition;
    std::deque<CPokerSharedPointer<CProtoLayerCommon>> m_sendQueue;
    bool m_bStop = false;
    bool m_bLinkReady = false;
    bool m_bSessionOpened = false;
    CSocket* m_pSocket = nullptr;
    std::thread m_waitThread;
    std::atomic<int> m_iSocketState{0};
    std::mutex m_infoMutex;
    std::string m_sHost;
    int m_iPort = 0;

    static CServerConnection* pServerConnectionInstance;
    friend RIraviServerConnection* GetServerConnectionIfExists();
};
