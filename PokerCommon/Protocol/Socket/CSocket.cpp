#include "PokerCommon/Protocol/Socket/CSocket.h"

#include "PokerCommon/Protocol/ProtocolLog.h"
#include "platform/ExtraCaCertificates.h"

#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QSslConfiguration>
#include <QUrl>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

using namespace ProtocolLog;

std::atomic<int> CSocket::s_iReconnectDelayMs{1000};

void CSocket::SetReconnectDelayMs(int ms)
{
    s_iReconnectDelayMs.store(ms > 0 ? ms : 1000);
}

int CSocket::ReconnectDelayMs()
{
    return s_iReconnectDelayMs.load();
}

CSocket::CSocket(ISocketEventHandler* handler, bool useSystemProxy, bool recreateSocketOnReconnect)
    : QObject(nullptr), m_pEventHandler(handler), m_bUseSystemProxy(useSystemProxy),
      m_bRecreateSocketOnReconnect(recreateSocketOnReconnect)
{
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    qRegisterMetaType<QAbstractSocket::SocketState>("QAbstractSocket::SocketState");
    srand(unsigned(time(nullptr)));
    CreateSslSocket();
    connect(&m_reconnectTimer, &QTimer::timeout, this, &CSocket::slotReconnectTimeout);
    m_reconnectTimer.setSingleShot(true);
}

CSocket::~CSocket()
{
    m_pEventHandler = nullptr;
    if (m_pSslSocket) {
        m_pSslSocket->disconnect(this);
        m_pSslSocket->abort();
        delete m_pSslSocket;
        m_pSslSocket = nullptr;
    }
}

void CSocket::customEvent(QEvent* event)
{
    switch (int(event->type())) {
    case ESET_OPEN_CONNECTION:
        ProcessCEOpenConnection(static_cast<CSocketOpenConnectionEvent*>(event));
        break;
    case ESET_CLOSE_SERVER_CONNECTION:
        ProcessCECloseServerConnection();
        break;
    case ESET_WRITE:
        ProcessCEWrite(static_cast<CSocketWriteEvent*>(event));
        break;
    case ESET_DISCONNECT_RETRY:
        ProcessCEDisconnectRetry();
        break;
    case ESET_DISABLE_RECONNECT:
        ProcessCEDisableReconnect();
        break;
    case ESET_FORCE_DISCONNECT:
        ProcessCEForceDisconnect(static_cast<CForceDisconnectEvent*>(event));
        break;
    default:
        break;
    }
}

void CSocket::CreateSslSocket()
{
    if (m_pSslSocket)
        return;
    m_pSslSocket = new QSslSocket(nullptr);
    connect(m_pSslSocket, &QSslSocket::stateChanged, this, &CSocket::onStateChanged);
    connect(m_pSslSocket, &QSslSocket::errorOccurred, this, &CSocket::onError);
    connect(m_pSslSocket, &QSslSocket::peerVerifyError, this, &CSocket::onPeerVerifyError);
    connect(m_pSslSocket, &QSslSocket::sslErrors, this, &CSocket::onSslErrors);
    connect(m_pSslSocket, &QSslSocket::connected, this, &CSocket::onConnected);
    connect(m_pSslSocket, &QSslSocket::encrypted, this, &CSocket::onEncrypted);
    connect(m_pSslSocket, &QSslSocket::disconnected, this, &CSocket::onDisconnected);
    connect(m_pSslSocket, &QSslSocket::bytesWritten, this, &CSocket::onDataWritten);
    connect(m_pSslSocket, &QSslSocket::encryptedBytesWritten, this, &CSocket::onEncryptedDataWritten);
    connect(m_pSslSocket, &QSslSocket::readyRead, this, &CSocket::onNewData);
}

void CSocket::DestroySslSocket()
{
    if (!m_pSslSocket)
        return;
    m_pSslSocket->disconnect(this);
    if (m_reconnectTimer.isActive())
        m_reconnectTimer.stop();
    const auto state = m_pSslSocket->state();
    if (state != QAbstractSocket::UnconnectedState && state != QAbstractSocket::ClosingState) {
        m_pSslSocket->flush();
        m_pSslSocket->disconnectFromHost();
    }
    m_pSslSocket->deleteLater();
    m_pSslSocket = nullptr;
    Log(CMN, DBG, "DestroySslSocket\n");
}

void CSocket::ProcessCEOpenConnection(CSocketOpenConnectionEvent* event)
{
    if (!m_pSslSocket) {
        Log(CMN, INF, "isConnected socket is null\n");
    } else if (m_pSslSocket->state() == QAbstractSocket::ConnectedState) {
        Close();
        if (m_pEventHandler)
            m_pEventHandler->ClearQueue();
    }
    OpenConnection(event->m_vecServers, event->m_bUseTls, event->m_bVerifyPeer);
}

bool CSocket::OpenConnection(const ServerList& servers, bool useTls, bool verifyPeer)
{
    Log(CMN, INF, "CSocket OpenConnection\n");
    if (!m_pSslSocket) {
        Log(CMN, INF, "OpenConnection socket is null\n");
        return false;
    }
    if (m_pSslSocket->state() == QAbstractSocket::ConnectedState || servers.empty())
        return false;
    m_vecServers = servers;
    srand(unsigned(time(nullptr)));
    m_iServerIndex = rand() % int(m_vecServers.size());
    const auto& server = m_vecServers[size_t(m_iServerIndex)];
    return Open(server.first, server.second, useTls, verifyPeer);
}

bool CSocket::Open(const std::string& host, int port, bool useTls, bool verifyPeer)
{
    m_sHost = host;
    m_iPort = port;
    if (m_pEventHandler)
        m_pEventHandler->onConnectionInfoChanged(host, port);

    // Plain TCP and unverified TLS are never used, whatever was asked for.
    if (!useTls || !verifyPeer)
        Log(CMN, WRN, "Socket: TLS without peer verification was asked for and is ignored\n");
    m_bSsl = true;
    m_bVerifyPeer = true;

    // A socket still closing cannot start a new attempt; end it without
    // reporting the drop.
    if (m_pSslSocket && m_pSslSocket->state() != QAbstractSocket::UnconnectedState) {
        m_bOpened = false;
        m_pSslSocket->abort();
    }
    m_bOpened = true;

    Log(CMN, DBG, "Socket %s connect: %s:%d\n", "SSL ", host.c_str(), port);
    if (!m_pSslSocket)
        return true;
    if (m_bUseSystemProxy && !host.empty())
        ApplySystemProxy(host);

    ++m_iOpenSocketSequence;

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    PokerPlatform::AddExtraCaCertificates(configuration);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_pSslSocket->setSslConfiguration(configuration);
    m_pSslSocket->setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_pSslSocket->connectToHostEncrypted(QString::fromStdString(host), quint16(port), QIODevice::ReadWrite,
                                         QAbstractSocket::AnyIPProtocol);
    return true;
}

void CSocket::ApplySystemProxy(const std::string& host)
{
    QString url = QString::fromStdString(host);
    if (!url.contains(QStringLiteral("http")))
        url.prepend(QStringLiteral("https://"));
    const QNetworkProxyQuery query(QUrl(url), QNetworkProxyQuery::UrlRequest);
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(query);
    for (const QNetworkProxy& proxy : proxies) {
        if (proxy.type() != QNetworkProxy::NoProxy) {
            Log(CMN, DBG, "Socket Custom Proxy Set\n");
            m_pSslSocket->setProxy(proxy);
            break;
        }
    }
}

void CSocket::Close()
{
    Log(CMN, INF, "CSocket close\n");
    if (m_bOpened) {
        m_bOpened = false;
        if (m_reconnectTimer.isActive())
            m_reconnectTimer.stop();
    }
    m_vecServers.clear();
    m_sHost.clear();
    m_iPort = 0;
    if (m_pEventHandler)
        m_pEventHandler->onConnectionInfoChanged(m_sHost, m_iPort);
    if (!m_pSslSocket) {
        Log(CMN, INF, "close socket is null\n");
        return;
    }
    const auto state = m_pSslSocket->state();
    if (state != QAbstractSocket::UnconnectedState && state != QAbstractSocket::ClosingState) {
        m_pSslSocket->flush();
        m_pSslSocket->disconnectFromHost();
    }
}

void CSocket::onConnected()
{
    Log(CMN, INF, "Connected to server\n");
    if (!m_pSslSocket) {
        Log(CMN, INF, "onConnected socket is null\n");
        return;
    }
    const qintptr descriptor = m_pSslSocket->socketDescriptor();
    Log(CMN, INF, "%s: iDescriptor == %d\n", "onConnected", int(descriptor));
    if (descriptor == -1) {
        Log(CMN, ERR, "socket descriptor is not found\n");
        return;
    }
    SetKeepAliveOptions();
    if (m_bOpened && !m_bSsl) {
        const bool newList = m_bForceDisconnect;
        m_bForceDisconnect = false;
        if (m_pEventHandler)
            m_pEventHandler->onConnected(newList, m_iOpenSocketSequence);
    }
}

void CSocket::SetKeepAliveOptions()
{
    const int fd = int(m_pSslSocket->socketDescriptor());
    struct Option
    {
        int level;
        int name;
        int value;
        const char* ok;
        const char* failed;
    };
    const Option options[] = {
        {SOL_SOCKET, SO_KEEPALIVE, 1, "setsockopt SO_KEEPALIVE ok \n", "setsockopt SO_KEEPALIVE failed \n"},
        {IPPROTO_TCP, TCP_KEEPCNT, 3, "setsockopt TCP_KEEPCNT ok \n", "setsockopt TCP_KEEPCNT failed \n"},
        {IPPROTO_TCP, TCP_KEEPIDLE, 5, "setsockopt TCP_KEEPALIVE ok \n", "setsockopt TCP_KEEPALIVE failed \n"},
        {IPPROTO_TCP, TCP_KEEPINTVL, 1, "setsockopt TCP_KEEPINTVL ok \n", "setsockopt TCP_KEEPINTVL failed \n"},
    };
    for (const Option& option : options) {
        if (setsockopt(fd, option.level, option.name, &option.value, sizeof(option.value)) == 0)
            Log(CMN, INF, option.ok);
        else
            Log(CMN, ERR, option.failed);
    }
}

void CSocket::onEncrypted()
{
    Log(CMN, SCK, "Connection encrypted\n");
    if (m_bOpened && m_bSsl) {
        const bool newList = m_bForceDisconnect;
        m_bForceDisconnect = false;
        if (m_pEventHandler)
            m_pEventHandler->onConnected(newList, m_iOpenSocketSequence);
    }
}

void CSocket::onDisconnected()
{
    Log(CMN, INF, "CSocket onDisconnected\n");
    if (m_bForceDisconnect) {
        m_vecServers = m_vecForceDisconnectServers;
        QCoreApplication::postEvent(this, new CSocketOpenConnectionEvent(m_vecServers, true, m_bVerifyPeer));
        return;
    }
    if (!m_bOpened)
        return;
    if (m_pEventHandler)
        m_pEventHandler->onDisconnected();
    StartReconnectTimer();
}

void CSocket::StartReconnectTimer()
{
    if (!m_bReconnectDisabled)
        m_reconnectTimer.start(ReconnectDelayMs());
}

void CSocket::onError(QAbstractSocket::SocketError error)
{
    const std::string text = m_pSslSocket ? m_pSslSocket->errorString().toStdString() : std::string();
    if (m_pEventHandler)
        m_pEventHandler->onError(error, text, m_iOpenSocketSequence);
    Log(CMN, ERR, "Socket Error: %d \n", int(error));
    StartReconnectTimer();
}

void CSocket::slotReconnectTimeout()
{
    Log(CMN, INF, "CSocket slotReconnectTimeout\n");
    if (m_vecServers.empty())
        return;
    m_iServerIndex = (m_iServerIndex + 1) % int(m_vecServers.size());
    if (m_bRecreateSocketOnReconnect) {
        DestroySslSocket();
        CreateSslSocket();
    } else if (m_pSslSocket) {
        const auto state = m_pSslSocket->state();
        if (state != QAbstractSocket::UnconnectedState && state != QAbstractSocket::ClosingState) {
            m_pSslSocket->flush();
            m_pSslSocket->disconnectFromHost();
        }
    }
    Log(CMN, DBG, "Switch server - pos: %d\n", m_iServerIndex);
    const auto server = m_vecServers[size_t(m_iServerIndex)];
    Open(server.first, server.second, m_bSsl, m_bVerifyPeer);
}

void CSocket::ProcessCEForceDisconnect(CForceDisconnectEvent* event)
{
    if (!m_pSslSocket) {
        Log(CMN, INF, "isConnected socket is null\n");
        return;
    }
    if (m_pSslSocket->state() != QAbstractSocket::ConnectedState)
        return;
    m_vecForceDisconnectServers = event->m_vecServers;
    m_bForceDisconnect = true;
    m_pSslSocket->close();
    if (m_pEventHandler)
        m_pEventHandler->ClearQueue();
}

// Drops the TLS link only: the open stays in force, so the drop is reported
// and (unless disabled) the next server is tried.
void CSocket::DropLinkOnRequest()
{
    if (!m_pSslSocket) {
        Log(CMN, INF, "isConnected socket is null\n");
        return;
    }
    if (m_pSslSocket->state() != QAbstractSocket::ConnectedState)
        return;
    m_pSslSocket->close();
    if (m_pEventHandler)
        m_pEventHandler->ClearQueue();
}

void CSocket::ProcessCEDisconnectRetry()
{
    DropLinkOnRequest();
}

void CSocket::ProcessCEDisableReconnect()
{
    m_bReconnectDisabled = true;
    DropLinkOnRequest();
}

void CSocket::ProcessCECloseServerConnection()
{
    m_pEventHandler = nullptr;
}

void CSocket::ProcessCEWrite(CSocketWriteEvent* event)
{
    Write(event->TakeFrame(), event->m_iSize);
}

bool CSocket::Write(const char* data, int64_t count)
{
    std::unique_ptr<const char[]> frame(data);
    Log(CMN, SCK, "CSocket::write %p, Size: %s \n", static_cast<const void*>(data), std::to_string(count).c_str());
    if (count <= 0)
        return true;
    // Application bytes only ever go out on an encrypted, verified link.
    if (!m_pSslSocket || m_pSslSocket->state() != QAbstractSocket::ConnectedState || !m_pSslSocket->isEncrypted())
        return false;
    int64_t written = 0;
    while (written < count) {
        if (!m_pSslSocket->isWritable()) {
            Log(CMN, ERR, "Error writing data to server !!!\n");
            break;
        }
        const qint64 n = m_pSslSocket->write(data + written, count - written);
        if (n < 0) {
            Log(CMN, ERR, "Error writing data to server !!!\n");
            break;
        }
        written += n;
    }
    return true;
}

void CSocket::onNewData()
{
    if (!m_pSslSocket) {
        Log(CMN, INF, "onNewData socket is null\n");
        return;
    }
    const qint64 available = m_pSslSocket->bytesAvailable();
    Log(CMN, SCK, "%lld bytes received from server\n", static_cast<long long>(available));
    if (available <= 0)
        return;
    std::unique_ptr<char[]> buffer(new char[size_t(available)]);
    if (Read(buffer.get(), available)) {
        if (m_pEventHandler)
            m_pEventHandler->onNewData(buffer.get(), available);
    } else {
        Log(CMN, SCK, "Error reading new data from server !!!\n");
    }
}

bool CSocket::Read(char* buffer, int64_t count)
{
    Log(CMN, SCK, "CSocket::read\n");
    if (!m_pSslSocket) {
        Log(CMN, INF, "read socket is null\n");
        return false;
    }
    if (count > 0 && m_pSslSocket->state() != QAbstractSocket::ConnectedState)
        return false;
    int64_t done = 0;
    while (done < count) {
        if (!m_pSslSocket->isReadable())
            return false;
        const qint64 n = m_pSslSocket->read(buffer + done, count - done);
        if (n < 0)
            return false;
        if (n == 0)
            return false;
        done += n;
    }
    return true;
}

void CSocket::onPeerVerifyError(const QSslError& error)
{
    const std::string text = error.errorString().toStdString();
    Log(CMN, WRN, "SSL PeerVerify Error: %s \n", text.c_str());
    if (m_pEventHandler)
        m_pEventHandler->onPeerVerifyError(text, m_iOpenSocketSequence);
}

void CSocket::onSslErrors(const QList<QSslError>& errors)
{
    std::string text = "SSL ERRORS: ";
    for (const QSslError& error : errors)
        text += error.errorString().toStdString();
    Log(CMN, WRN, "%s\n", text.c_str());
    if (m_pEventHandler)
        m_pEventHandler->onSslErrors(text, m_iOpenSocketSequence);
    // Verification is always on: the handshake is aborted by the TLS socket.
    Log(CMN, ERR, "Connection dropped !!!\n");
}

void CSocket::onStateChanged(QAbstractSocket::SocketState state)
{
    Log(CMN, INF, "Socket State Changed: %d \n", int(state));
    if (m_pEventHandler)
        m_pEventHandler->onStateChanged(state);
}

void CSocket::onDataWritten(qint64)
{
}

void CSocket::onEncryptedDataWritten(qint64 bytes)
{
    Log(CMN, SCK, "%lld encrypted bytes written to server\n", static_cast<long long>(bytes));
}

void CSocket::DestroySynch()
{
    Log(CMN, INF, "CSocket destruct\n");
    m_pEventHandler = nullptr;
    disconnect(&m_reconnectTimer, &QTimer::timeout, this, &CSocket::slotReconnectTimeout);
    Close();
    DestroySslSocket();
    Log(CMN, DBG, "Socket Destroyed\n");
    deleteLater();
}

void CSocket::AbortLink()
{
    if (m_pSslSocket && m_pSslSocket->state() != QAbstractSocket::UnconnectedState)
        m_pSslSocket->abort();
}
