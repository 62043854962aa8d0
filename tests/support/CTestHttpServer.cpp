#include "tests/support/CTestHttpServer.h"

#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>

QByteArray SHttpRecordedRequest::Header(const QByteArray& name) const
{
    auto it = headers.find(name.toLower());
    return it == headers.end() ? QByteArray() : it->second;
}

CTestHttpServer::CTestHttpServer(QObject* parent) : QObject(parent), m_pServer(std::make_unique<QTcpServer>())
{
    connect(m_pServer.get(), &QTcpServer::pendingConnectionAvailable, this, &CTestHttpServer::OnNewConnection);
}

CTestHttpServer::CTestHttpServer(ETestCertKind tlsKind, QObject* parent) : QObject(parent), m_bTls(true)
{
    auto server = std::make_unique<QSslServer>();
    const STestCertificate& leaf = CTestPki::Instance().Leaf(tlsKind);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(leaf.certificate);
    configuration.setPrivateKey(leaf.key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone); // clients are not asked for certificates
    server->setSslConfiguration(configuration);
    connect(server.get(), &QSslServer::errorOccurred, this,
            [this](QSslSocket*, QAbstractSocket::SocketError) { ++m_iHandshakeFailures; });
    connect(server.get(), &QSslServer::pendingConnectionAvailable, this, &CTestHttpServer::OnNewConnection);
    m_pServer = std::move(server);
}

CTestHttpServer::~CTestHttpServer()
{
    m_pServer->close();
}

bool CTestHttpServer::Listen(quint16 port)
{
    return m_pServer->listen(QHostAddress::LocalHost, port);
}

quint16 CTestHttpServer::Port() const
{
    return m_pServer->serverPort();
}

QString CTestHttpServer::Url(const QString& path) const
{
    const QString host = m_bTls ? QStringLiteral("https://localhost:") : QStringLiteral("http://127.0.0.1:");
    return host + QString::number(Port()) + (path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
}

void CTestHttpServer::SetResponse(const QByteArray& path, const SHttpScriptedResponse& response)
{
    m_mapResponses[path] = response;
}

void CTestHttpServer::SetResponse(const QByteArray& path, int status, const QByteArray& body,
                                  const QByteArray& contentType)
{
    SHttpScriptedResponse response;
    response.status = status;
    response.body = body;
    response.headers["Content-Type"] = contentType;
    m_mapResponses[path] = response;
}

int CTestHttpServer::RequestCount(const QByteArray& path) const
{
    int count = 0;
    for (const auto& request : m_vecRequests)
        count += request.path == path ? 1 : 0;
    return count;
}

void CTestHttpServer::OnNewConnection()
{
    while (QTcpSocket* socket = m_pServer->nextPendingConnection()) {
        socket->setParent(this);
        m_mapBuffers[socket] = QByteArray();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_mapBuffers.erase(socket);
            socket->deleteLater();
        });
        if (socket->bytesAvailable() > 0)
            OnReadyRead(socket);
    }
}

void CTestHttpServer::OnReadyRead(QTcpSocket* socket)
{
    auto it = m_mapBuffers.find(socket);
    if (it == m_mapBuffers.end())
        return;
    QByteArray& buffer = it->second;
    buffer += socket->readAll();
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        SHttpRecordedRequest request;
        request.tls = m_bTls;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        const int query = request.target.indexOf('?');
        request.path = query < 0 ? request.target : request.target.left(query);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            if (colon > 0)
                request.headers[line.left(colon).trimmed().toLower()] = line.mid(colon + 1).trimmed();
        }
        const qsizetype length = request.Header("content-length").toLongLong();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        m_vecRequests.push_back(request);
        Answer(socket, request);
    }
}

void CTestHttpServer::Answer(QTcpSocket* socket, const SHttpRecordedRequest& request)
{
    SHttpScriptedResponse response;
    auto it = m_mapResponses.find(request.path);
    if (auto responder = m_mapResponders.find(request.path); responder != m_mapResponders.end()) {
        response = responder->second(request);
    } else if (it != m_mapResponses.end()) {
        response = it->second;
    } else {
        response.status = 404;
        response.body = "not found";
    }
    if (response.neverAnswer)
        return;
    if (response.dropConnection) {
        socket->disconnectFromHost();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + " Scripted\r\n";
    for (const auto& [name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += response.body;
    socket->write(out);
    socket->disconnectFromHost();
}
