#include "tests/support/CTestGameServer.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTimer>
#include <sys/socket.h>

int64_t TestClockMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

CTestGameServer::CTestGameServer(ETestCertKind kind, QObject* parent) : QObject(parent)
{
    const STestCertificate& leaf = CTestPki::Instance().Leaf(kind);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(leaf.certificate);
    configuration.setPrivateKey(leaf.key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone); // the client presents no certificate
    m_server.setSslConfiguration(configuration);

    connect(&m_server, &QSslServer::startedEncryptionHandshake, this, [this](QSslSocket*) {
        ++m_iAccepted;
        m_vecAcceptTimes.push_back(TestClockMs());
    });
    connect(&m_server, &QSslServer::errorOccurred, this, [this](QSslSocket*, QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::SslHandshakeFailedError || error == QAbstractSocket::RemoteHostClosedError)
            ++m_iHandshakeFailures;
    });
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &CTestGameServer::OnPending);
}

CTestGameServer::~CTestGameServer()
{
    Close();
}

bool CTestGameServer::Listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

quint16 CTestGameServer::Port() const
{
    return m_server.serverPort();
}

void CTestGameServer::Close()
{
    m_server.close();
    for (auto& socket : m_vecSockets) {
        if (socket) {
            socket->disconnect(this);
            socket->abort();
            socket->deleteLater();
        }
    }
    m_vecSockets.clear();
    m_mapBuffers.clear();
}

void CTestGameServer::OnPending()
{
    while (m_server.hasPendingConnections()) {
        auto* socket = qobject_cast<QSslSocket*>(m_server.nextPendingConnection());
        if (!socket)
            continue;
        ++m_iEncrypted;
        m_vecSockets.emplace_back(socket);
        const int index = int(m_vecSockets.size());
        connect(socket, &QSslSocket::readyRead, this, [this, socket, index] { OnReadyRead(socket, index); });
        connect(socket, &QSslSocket::disconnected, this, [this, socket] { m_mapBuffers.erase(socket); });
        if (socket->bytesAvailable() > 0)
            OnReadyRead(socket, index);
    }
}

void CTestGameServer::OnReadyRead(QSslSocket* socket, int index)
{
    const QByteArray bytes = socket->readAll();
    m_iAppBytes += bytes.size();
    QByteArray& buffer = m_mapBuffers[socket];
    buffer.append(bytes);
    while (buffer.size() >= 4) {
        const auto* p = reinterpret_cast<const unsigned char*>(buffer.constData());
        const uint32_t length = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
        if (length < 5 || length > 16u * 1024 * 1024) {
            ++m_iBadHeaders;
            buffer.clear();
            socket->abort();
            return;
        }
        if (uint32_t(buffer.size()) < length + 4)
            break;
        SReceivedFrame frame;
        frame.connection = index;
        frame.timeMs = TestClockMs();
        frame.flags = p[4];
        frame.classId = int32_t((uint32_t(p[5]) << 24) | (uint32_t(p[6]) << 16) | (uint32_t(p[7]) << 8) | p[8]);
        frame.payload = buffer.mid(9, int(length) - 5);
        buffer.remove(0, int(length) + 4);
        m_vecFrames.push_back(frame);
        if (m_bWithhold)
            continue;
        auto reply = m_mapReplies.find(frame.classId);
        if (reply != m_mapReplies.end()) {
            socket->write(reply->second);
            socket->flush();
        }
        if (m_script)
            m_script(*this, frame);
    }
}

std::vector<int32_t> CTestGameServer::ClassIds() const
{
    std::vector<int32_t> ids;
    for (const auto& frame : m_vecFrames)
        ids.push_back(frame.classId);
    return ids;
}

bool CTestGameServer::HasClient() const
{
    QSslSocket* socket = Newest();
    return socket && socket->state() == QAbstractSocket::ConnectedState && socket->isEncrypted();
}

void CTestGameServer::ClearRecord()
{
    m_vecFrames.clear();
    m_iAppBytes = 0;
}

void CTestGameServer::ReplyTo(int32_t classId, const QByteArray& reply)
{
    m_mapReplies[classId] = reply;
}

QSslSocket* CTestGameServer::Newest() const
{
    for (auto it = m_vecSockets.rbegin(); it != m_vecSockets.rend(); ++it) {
        if (*it && (*it)->state() == QAbstractSocket::ConnectedState)
            return it->data();
    }
    return nullptr;
}

void CTestGameServer::Send(const QByteArray& bytes)
{
    if (QSslSocket* socket = Newest()) {
        socket->write(bytes);
        socket->flush();
    }
}

void CTestGameServer::SendByteByByte(const QByteArray& bytes, int gapMs)
{
    QPointer<QSslSocket> socket = Newest();
    if (!socket)
        return;
    if (gapMs <= 0) {
        for (char byte : bytes) {
            socket->write(&byte, 1);
            socket->flush();
        }
        return;
    }
    for (int i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        QTimer::singleShot(gapMs * i, this, [socket, byte] {
            if (socket && socket->state() == QAbstractSocket::ConnectedState) {
                socket->write(&byte, 1);
                socket->flush();
            }
        });
    }
}

void CTestGameServer::DropClients()
{
    for (auto& socket : m_vecSockets) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            socket->disconnectFromHost();
    }
}

void CTestGameServer::ResetClients()
{
    for (auto& socket : m_vecSockets) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState) {
            const int fd = int(socket->socketDescriptor());
            if (fd >= 0) {
                struct linger hard = {1, 0};
                setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
            }
            socket->abort();
        }
    }
}

quint16 CTestGameServer::UnusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
