#pragma once

#include "PokerCommon/Protocol/Socket/CSocketEvents.h"
#include "PokerCommon/Protocol/Socket/ISocketEventHandler.h"

#include <QObject>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>
#include <atomic>
#include <string>

// The one TLS link to a game server of a list. Lives on the GUI thread; other
// threads reach it only through the posted events of CSocketEvents.h. The
// peer is always verified (chain and host name); the extra CAs of the
// platform seam are trusted beside the system roots.
class CSocket : public QObject
{
    Q_OBJECT

public:
    CSocket(ISocketEventHandler* handler, bool useSystemProxy, bool recreateSocketOnReconnect);
    ~CSocket() override;

    void customEvent(QEvent* event) override;

    bool OpenConnection(const ServerList& servers, bool useTls, bool verifyPeer);
    bool Open(const std::string& host, int port, bool useTls, bool verifyPeer);
    void Close();
    bool Write(const char* data, int64_t count);
    bool Read(char* buffer, int64_t count);
    void CreateSslSocket();
    void DestroySslSocket();
    void DestroySynch();
    // Drops the link at once after a stream error; the drop is reported and
    // the next server is tried as after any drop.
    void AbortLink();

    // Delay between a drop or an error and the next attempt; 1000 ms unless a
    // test shortens it.
    static void SetReconnectDelayMs(int ms);
    static int ReconnectDelayMs();

    // For tests and diagnostics (GUI thread).
    int GetOpenSocketSequence() const { return m_iOpenSocketSequence; }
    int GetServerIndex() const { return m_iServerIndex; }
    bool IsReconnectDisabled() const { return m_bReconnectDisabled; }
    QSslSocket* GetSslSocket() const { return m_pSslSocket; }
    // The delay the last reconnection was armed with.
    int GetArmedReconnectDelayMs() const { return m_reconnectTimer.interval(); }

public slots:
    void onStateChanged(QAbstractSocket::SocketState state);
    void onError(QAbstractSocket::SocketError error);
    void onPeerVerifyError(const QSslError& error);
    void onSslErrors(const QList<QSslError>& errors);
    void onConnected();
    void onEncrypted();
    void onDisconnected();
    void onDataWritten(qint64 bytes);
    void onEncryptedDataWritten(qint64 bytes);
    void onNewData();
    void slotReconnectTimeout();

private:
    void ProcessCEOpenConnection(CSocketOpenConnectionEvent* event);
    void ProcessCECloseServerConnection();
    void ProcessCEWrite(CSocketWriteEvent* event);
    void ProcessCEDisconnectRetry();
    void ProcessCEDisableReconnect();
    void ProcessCEForceDisconnect(CForceDisconnectEvent* event);
    void DropLinkOnRequest();
    void StartReconnectTimer();
    void SetKeepAliveOptions();
    void ApplySystemProxy(const std::string& host);

    ISocketEventHandler* m_pEventHandler;
    QSslSocket* m_pSslSocket = nullptr;
    bool m_bOpened = false;
    QTimer m_reconnectTimer;
    ServerList m_vecServers;
    std::string m_sHost;
    int m_iPort = 0;
    bool m_bSsl = false;
    bool m_bVerifyPeer = false;
    bool m_bUseSystemProxy;
    int m_iServerIndex = 0;
    int m_iOpenSocketSequence = 0;
    bool m_bReconnectDisabled = false;
    bool m_bRecreateSocketOnReconnect;
    bool m_bForceDisconnect = false;
    ServerList m_vecForceDisconnectServers;

    static std::atomic<int> s_iReconnectDelayMs;
};
