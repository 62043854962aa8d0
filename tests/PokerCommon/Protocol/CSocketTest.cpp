// The TLS socket against a real TLS peer on loopback.
#include "PokerCommon/Protocol/Socket/CSocket.h"
#include "platform/ExtraCaCertificates.h"
#include "tests/support/CTestGameServer.h"
#include "tests/support/TestFrames.h"
#include "tests/support/TestWait.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <cstring>
#include <memory>

namespace {

struct SRecordingHandler : ISocketEventHandler
{
    struct SConnected { bool newList; int sequence; };
    std::vector<SConnected> connected;
    std::vector<std::pair<std::string, int>> infos;
    std::vector<int64_t> infoTimes;
    std::vector<QAbstractSocket::SocketState> states;
    std::vector<int> errorSequences;
    std::vector<std::string> sslErrors;
    int peerVerifyErrors = 0;
    int disconnects = 0;
    int clears = 0;
    QByteArray data;

    void onNewData(const char* bytes, int64_t count) override { data.append(bytes, int(count)); }
    void onStateChanged(QAbstractSocket::SocketState state) override { states.push_back(state); }
    void onConnectionInfoChanged(std::string host, int port) override
    {
        infos.emplace_back(host, port);
        infoTimes.push_back(TestClockMs());
    }
    void onDisconnected() override { ++disconnects; }
    void onPingTimeout() override {}
    void onConnected(bool newList, int sequence) override { connected.push_back({newList, sequence}); }
    void onError(QAbstractSocket::SocketError, const std::string&, int sequence) override
    {
        errorSequences.push_back(sequence);
    }
    void onPeerVerifyError(std::string, int) override { ++peerVerifyErrors; }
    void onSslErrors(std::string text, int) override { sslErrors.push_back(text); }
    void ClearQueue() override { ++clears; }

    // Attempts made to a port (each attempt reports its host and port first).
    int AttemptsTo(int port) const
    {
        int n = 0;
        for (const auto& info : infos)
            n += info.second == port ? 1 : 0;
        return n;
    }
};

// Posts one frame the way the server connection's writer does.
void PostFrame(CSocket* socket, const QByteArray& frame)
{
    char* buffer = new char[size_t(frame.size())];
    std::memcpy(buffer, frame.constData(), size_t(frame.size()));
    QCoreApplication::postEvent(socket, new CSocketWriteEvent(int(frame.size()), buffer));
}

class CSocketTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTestPki::Instance().TrustTestCaInClient();
        CSocket::SetReconnectDelayMs(100);
    }
    void TearDown() override { CSocket::SetReconnectDelayMs(1000); }

    std::unique_ptr<CSocket> MakeSocket() { return std::make_unique<CSocket>(&handler, false, false); }

    SRecordingHandler handler;
};

TEST_F(CSocketTest, TrustedServerIsReportedOnceOnEncryptionAndCarriesFramesBothWays)
{
    CTestGameServer server;
    ASSERT_TRUE(server.Listen());
    auto socket = MakeSocket();
    ASSERT_TRUE(socket->OpenConnection({{"localhost", server.Port()}}, true, true));
    ASSERT_TRUE(WaitUntil([&] { return !handler.connected.empty() && server.HasClient(); }));
    ASSERT_EQ(handler.connected.size(), 1u);
    EXPECT_FALSE(handler.connected[0].newList);
    EXPECT_EQ(handler.connected[0].sequence, 1);
    EXPECT_EQ(handler.infos.front(), std::make_pair(std::string("localhost"), int(server.Port())));
    EXPECT_TRUE(socket->GetSslSocket()->isEncrypted());

    const QByteArray frame = TestFrames::Frame(60200, QByteArray("\x08\x02", 2), 2);
    PostFrame(socket.get(), frame);
    ASSERT_TRUE(WaitUntil([&] { return server.Frames().size() == 1; }));
    EXPECT_EQ(server.Frames()[0].classId, 60200);
    EXPECT_EQ(server.Frames()[0].flags, 2);

    server.Send(TestFrames::Frame(60005, {}));
    ASSERT_TRUE(WaitUntil([&] { return handler.data.size() == 9; }));
    EXPECT_EQ(handler.data, QByteArray::fromHex("00000005000000EA65"));
}

// Every certificate the client must refuse: no link is reported and not one
// application byte reaches the peer, although frames were offered.
TEST_F(CSocketTest, RefusedCertificatesNeverCarryApplicationBytes)
{
    for (ETestCertKind kind : {ETestCertKind::WrongHost, ETestCertKind::Expired, ETestCertKind::SelfSigned}) {
        SCOPED_TRACE(int(kind));
        handler = SRecordingHandler();
        CTestGameServer server(kind);
        ASSERT_TRUE(server.Listen());
        auto socket = MakeSocket();
        ASSERT_TRUE(socket->OpenConnection({{"localhost", server.Port()}}, true, true));
        ASSERT_TRUE(WaitUntil([&] { return !handler.sslErrors.empty(); }));
        PostFrame(socket.get(), TestFrames::Frame(60200, QByteArray(20, 'x'), 2));
        PumpEvents(150);
        EXPECT_TRUE(handler.connected.empty());
        EXPECT_GT(handler.peerVerifyErrors, 0);
        EXPECT_EQ(handler.sslErrors[0].rfind("SSL ERRORS: ", 0), 0u);
        EXPECT_EQ(server.EncryptedCount(), 0);
        EXPECT_EQ(server.ApplicationBytesReceived(), 0);
        EXPECT_TRUE(server.Frames().empty());
        EXPECT_FALSE(handler.errorSequences.empty());
    }
}

// The switches that would turn TLS or verification off are ignored.
TEST_F(CSocketTest, AskingForNoVerificationStillRefusesAnUntrustedPeer)
{
    CTestGameServer server(ETestCertKind::SelfSigned);
    ASSERT_TRUE(server.Listen());
    auto socket = MakeSocket();
    ASSERT_TRUE(socket->OpenConnection({{"localhost", server.Port()}}, false, false));
    ASSERT_TRUE(WaitUntil([&] { return !handler.sslErrors.empty(); }));
    PumpEvents(100);
    EXPECT_TRUE(handler.connected.empty());
    EXPECT_EQ(server.ApplicationBytesReceived(), 0);
}

// Refused servers are tried in list order after the random first pick, each
// attempt raising the sequence, until the live one answers.
TEST_F(CSocketTest, ReconnectCyclesTheServerListUntilOneAnswers)
{
    CTestGameServer server;
    ASSERT_TRUE(server.Listen());
    const ServerList servers = {{"localhost", CTestGameServer::UnusedPort()},
                                {"localhost", CTestGameServer::UnusedPort()},
                                {"localhost", server.Port()}};
    auto socket = MakeSocket();
    ASSERT_TRUE(socket->OpenConnection(servers, true, true));
    ASSERT_TRUE(WaitUntil([&] { return !handler.connected.empty(); }));

    const int first = [&] {
        for (int i = 0; i < 3; ++i)
            if (servers[size_t(i)].second == handler.infos[0].second)
                return i;
        return -1;
    }();
    ASSERT_GE(first, 0);
    for (size_t i = 0; i < handler.infos.size(); ++i)
        EXPECT_EQ(handler.infos[i].second, servers[(size_t(first) + i) % 3].second) << i;
    EXPECT_EQ(handler.infos.back().second, server.Port());
    EXPECT_EQ(handler.connected[0].sequence, int(handler.infos.size()));
    // Refused attempts raise errors only, never a drop.
    EXPECT_EQ(handler.disconnects, 0);
    for (size_t i = 1; i < handler.infoTimes.size(); ++i)
        EXPECT_GE(handler.infoTimes[i] - handler.infoTimes[i - 1], 90);
}

TEST_F(CSocketTest, DefaultReconnectDelayIsAboutOneSecond)
{
    CSocket::SetReconnectDelayMs(1000);
    EXPECT_EQ(CSocket::ReconnectDelayMs(), 1000);
    auto socket = MakeSocket();
    ASSERT_TRUE(socket->OpenConnection({{"localhost", CTestGameServer::UnusedPort()}}, true, true));
    ASSERT_TRUE(WaitUntil([&] { return handler.infos.size() >= 2; }));
    // Never sooner than the delay (less a coarse timer's 5 %); how much later
    // depends on the machine's load, so the delay itself is what is held to
    // one second.
    const int64_t gap = handler.infoTimes[1] - handler.infoTimes[0];
    EXPECT_GE(gap, 950);
    EXPECT_EQ(socket->GetArmedReconnectDelayMs(), 1000);
}

// Each attempt sets up its TLS configuration, extra CAs included: the extra
// CA file is read and merged once, not at every attempt.
TEST_F(CSocketTest, AttemptsDoNotReadTheExtraCaFileAgain)
{
    CTestGameServer server;
    ASSERT_TRUE(server.Listen());
    auto socket = MakeSocket();
    socket->OpenConnection({{"localhost", server.Port()}}, true, true);
    ASSERT_TRUE(WaitUntil([&] { return handler.connected.size() == 1; }));
    const int loads = PokerPlatform::ExtraCaFileLoadCount();
    for (size_t drops = 1; drops <= 3; ++drops) {
        QCoreApplication::postEvent(socket.get(), new QEvent(QEvent::Type(ESET_DISCONNECT_RETRY)));
        ASSERT_TRUE(WaitUntil([&] { return handler.connected.size() == drops + 1; })) << drops;
    }
    EXPECT_TRUE(WaitUntil([&] { return server.EncryptedCount() == 4; })); // the test CA trusted each time
    EXPECT_EQ(PokerPlatform::ExtraCaFileLoadCount(), loads);
}

TEST_F(CSocketTest, DropAndRetryClosesTheLinkAndReconnects)
{
    CTestGameServer server;
    ASSERT_TRUE(server.Listen());
    auto socket = MakeSocket();
    socket->OpenConnection({{"localhost", server.Port()}}, true, true);
    ASSERT_TRUE(WaitUntil([&] { return handler.connected.size() == 1; }));
    QCoreApplication::postEvent(socket.get(), new QEvent(QEvent::Type(ESET_DISCONNECT_RETRY)));
    ASSERT_TRUE(WaitUntil([&] { return handler.connected.size() == 2; }));
    EXPECT_EQ(handler.disconnects, 1);
    EXPECT_EQ(handler.clears, 1);
    EXPECT_EQ(handler.connected[1].sequence, 2);
    EXPECT_FALSE(handler.connected[1].newList);
}

TEST_F(CSocketTest, DisableReconnectDropsTheLinkForGood)
{
    CTestGameServer server;
    ASSERT_TRUE(server.Listen());
    auto socket = MakeSocket();
    socket->OpenConnection({{"localhost", server.Port()}}, true, true);
    ASSERT_TRUE(WaitUntil([&] { return handler.connected.size() == 1; }));
    QCoreApplication::postEvent(socket.get(), new QEvent(QEvent::Type(ESET_DISABLE_RECONNECT)));
    ASSERT_TRUE(WaitUntil([&] { return handler.disconnects == 1; }));
    PumpEvents(400);
    EXPECT_EQ(handler.connected.size(), 1u);
    EXPECT_EQ(server.AcceptedCount(), 1);
    EXPECT_TRUE(socket->IsReconnectDisabled());
    // The socket object itself is still usable: it was only the link that closed.
    EXPECT_NE(socket->GetSslSocket(), nullptr);
}

TEST_F(CSocketTest, SwitchOfServerListIsReportedAsNewListOnce)
{
    CTestGameServer first;
    CTestGameServer second;
    ASSERT_TRUE(first.Listen());
    ASSERT_TRUE(second.Listen());
    auto socket = MakeSocket();
    socket->OpenConnection({{"localhost", first.Port()}}, true, true);
    ASSERT_TRUE(WaitUntil([&] { return handler.connected.size() == 1; }));

    QCoreApplication::postEvent(socket.get(), new CForceDisconnectEvent({{"localhost", second.Port()}}));
    ASSERT_TRUE(WaitUntil([&] { return handler.connected.size() == 2; }));
    EXPECT_TRUE(handler.connected[1].newList);
    EXPECT_EQ(handler.disconnects, 0);
    // The client is encrypted before the server has read its Finished message.
    EXPECT_TRUE(WaitUntil([&] { return second.EncryptedCount() == 1; }));

    second.DropClients();
    ASSERT_TRUE(WaitUntil([&] { return handler.connected.size() == 3; }));
    EXPECT_FALSE(handler.connected[2].newList);
    EXPECT_TRUE(WaitUntil([&] { return second.EncryptedCount() == 2; }));
}

TEST_F(CSocketTest, SwitchWhileDisconnectedIsIgnored)
{
    auto socket = MakeSocket();
    const quint16 port = CTestGameServer::UnusedPort();
    socket->OpenConnection({{"localhost", port}}, true, true);
    QCoreApplication::postEvent(socket.get(), new CForceDisconnectEvent({{"localhost", 1}}));
    ASSERT_TRUE(WaitUntil([&] { return handler.infos.size() >= 3; }));
    for (const auto& info : handler.infos)
        EXPECT_EQ(info.second, port);
}

TEST_F(CSocketTest, CloseReportsEmptyHostAndNoDrop)
{
    CTestGameServer server;
    ASSERT_TRUE(server.Listen());
    auto socket = MakeSocket();
    socket->OpenConnection({{"localhost", server.Port()}}, true, true);
    ASSERT_TRUE(WaitUntil([&] { return handler.connected.size() == 1; }));
    socket->Close();
    EXPECT_EQ(handler.infos.back(), std::make_pair(std::string(), 0));
    PumpEvents(300);
    EXPECT_EQ(handler.disconnects, 0);
    EXPECT_EQ(handler.connected.size(), 1u);
}

TEST_F(CSocketTest, DetachedSocketReportsNothingButStillWrites)
{
    CTestGameServer server;
    ASSERT_TRUE(server.Listen());
    auto socket = MakeSocket();
    socket->OpenConnection({{"localhost", server.Port()}}, true, true);
    ASSERT_TRUE(WaitUntil([&] { return handler.connected.size() == 1 && server.HasClient(); }));
    QCoreApplication::postEvent(socket.get(), new QEvent(QEvent::Type(ESET_CLOSE_SERVER_CONNECTION)));
    PostFrame(socket.get(), TestFrames::Frame(60006, {}, 2));
    ASSERT_TRUE(WaitUntil([&] { return server.Frames().size() == 1; }));
    server.Send(TestFrames::Frame(60005, {}));
    server.DropClients();
    PumpEvents(300);
    EXPECT_TRUE(handler.data.isEmpty());
    EXPECT_EQ(handler.disconnects, 0);
    EXPECT_EQ(handler.connected.size(), 1u);
}

TEST_F(CSocketTest, OpenWithEmptyListOrWhileConnectedChangesNothing)
{
    CTestGameServer server;
    ASSERT_TRUE(server.Listen());
    auto socket = MakeSocket();
    EXPECT_FALSE(socket->OpenConnection({}, true, true));
    EXPECT_EQ(socket->GetOpenSocketSequence(), 0);
    socket->OpenConnection({{"localhost", server.Port()}}, true, true);
    ASSERT_TRUE(WaitUntil([&] { return handler.connected.size() == 1; }));
    EXPECT_FALSE(socket->OpenConnection({{"localhost", 1}}, true, true));
    EXPECT_EQ(socket->GetOpenSocketSequence(), 1);
}

} // namespace
