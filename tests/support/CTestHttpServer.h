#pragma once

#include "tests/support/CTestPki.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QSslServer;
class QTcpSocket;

// One request the server received.
struct SHttpRecordedRequest
{
    QByteArray method;
    QByteArray target;                      // path and query as sent
    QByteArray path;                        // without the query
    std::map<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    bool tls = false;

    QByteArray Header(const QByteArray& name) const;
};

// A scripted answer for one path.
struct SHttpScriptedResponse
{
    int status = 200;
    QByteArray body;
    std::map<QByteArray, QByteArray> headers;
    bool neverAnswer = false;   // keeps the connection open without a reply
    bool dropConnection = false; // closes the connection without a reply
};

// A loopback HTTP/1.1 server for tests: answers each path by script (404
// otherwise), records every request, optionally over TLS with a test
// certificate. Lives on the thread that made it; the tests' event loop runs it.
class CTestHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit CTestHttpServer(QObject* parent = nullptr);
    // TLS with one of the test certificates (the test CA issued the good one).
    explicit CTestHttpServer(ETestCertKind tlsKind, QObject* parent = nullptr);
    ~CTestHttpServer() override;

    bool Listen(quint16 port = 0);
    quint16 Port() const;
    bool IsTls() const { return m_bTls; }
    // "http://127.0.0.1:port/path", or "https://localhost:port/path" over TLS.
    QString Url(const QString& path) const;

    void SetResponse(const QByteArray& path, const SHttpScriptedResponse& response);
    void SetResponse(const QByteArray& path, int status, const QByteArray& body,
                     const QByteArray& contentType = "text/plain");

    // Answers a path from the request itself (wins over a scripted answer).
    using TResponder = std::function<SHttpScriptedResponse(const SHttpRecordedRequest&)>;
    void SetResponder(const QByteArray& path, TResponder responder) { m_mapResponders[path] = std::move(responder); }

    const std::vector<SHttpRecordedRequest>& Requests() const { return m_vecRequests; }
    int RequestCount(const QByteArray& path) const;
    int TlsHandshakeFailures() const { return m_iHandshakeFailures; }
    void ClearRequests() { m_vecRequests.clear(); }

private:
    void OnNewConnection();
    void OnReadyRead(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const SHttpRecordedRequest& request);

    bool m_bTls = false;
    std::unique_ptr<QTcpServer> m_pServer;
    std::map<QByteArray, SHttpScriptedResponse> m_mapResponses;
    std::map<QByteArray, TResponder> m_mapResponders;
    std::map<QTcpSocket*, QByteArray> m_mapBuffers;
    std::vector<SHttpRecordedRequest> m_vecRequests;
    int m_iHandshakeFailures = 0;
};
