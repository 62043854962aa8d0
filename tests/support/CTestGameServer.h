#pragma once

#include "tests/support/CTestPki.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslServer>
#include <QSslSocket>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// One frame the peer received from the client, with the time it was cut.
struct SReceivedFrame
{
    int connection = 0;   // 1 for the first accepted connection, and so on
    int64_t timeMs = 0;   // TestClockMs() when the frame was complete
    uint8_t flags = 0;
    int32_t classId = 0;
    QByteArray payload;
};

// Monotonic milliseconds shared by the peers and the tests.
int64_t TestClockMs();

// A TLS game-server peer on 127.0.0.1 for tests: presents one of the test
// certificates, records every frame it receives, answers by script and
// produces stream faults on demand. Lives on the thread that made it.
class CTestGameServer : public QObject
{
    Q_OBJECT

public:
    using ReplyScript = std::function<void(CTestGameServer&, const SReceivedFrame&)>;

    explicit CTestGameServer(ETestCertKind kind = ETestCertKind::Good, QObject* parent = nullptr);
    ~CTestGameServer() override;

    // Listens on 127.0.0.1 (port 0: any free port).
    bool Listen(quint16 port = 0);
    quint16 Port() const;
    // Stops listening and drops every connection.
    void Close();

    // What was seen.
    int AcceptedCount() const { return m_iAccepted; }
    int EncryptedCount() const { return m_iEncrypted; }
    int HandshakeFailures() const { return m_iHandshakeFailures; }
    int64_t ApplicationBytesReceived() const { return m_iAppBytes; }
    const std::vector<SReceivedFrame>& Frames() const { return m_vecFrames; }
    std::vector<int32_t> ClassIds() const;
    const std::vector<int64_t>& AcceptTimes() const { return m_vecAcceptTimes; }
    bool HasClient() const;
    int BadHeaders() const { return m_iBadHeaders; }
    void ClearRecord();

    // Replies: on a frame of classId, send `reply` (unless replies are withheld).
    void ReplyTo(int32_t classId, const QByteArray& reply);
    void SetReplyScript(ReplyScript script) { m_script = std::move(script); }
    void SetWithholdReplies(bool withhold) { m_bWithhold = withhold; }

    // Sending to the newest live connection.
    void Send(const QByteArray& bytes);
    // One TLS record per byte, `gapMs` apart (0: all at once but flushed singly).
    void SendByteByByte(const QByteArray& bytes, int gapMs = 1);
    // Graceful close of every connection.
    void DropClients();
    // Abrupt close (TCP reset) of every connection.
    void ResetClients();

    // A port on 127.0.0.1 where nothing listens.
    static quint16 UnusedPort();

private:
    void OnPending();
    void OnReadyRead(QSslSocket* socket, int index);
    QSslSocket* Newest() const;

    QSslServer m_server;
    std::vector<QPointer<QSslSocket>> m_vecSockets;
    std::map<QSslSocket*, QByteArray> m_mapBuffers;
    std::map<int32_t, QByteArray> m_mapReplies;
    ReplyScript m_script;
    bool m_bWithhold = false;
    int m_iAccepted = 0;
    int m_iEncrypted = 0;
    int m_iHandshakeFailures = 0;
    int m_iBadHeaders = 0;
    int64_t m_iAppBytes = 0;
    std::vector<SReceivedFrame> m_vecFrames;
    std::vector<int64_t> m_vecAcceptTimes;
};
