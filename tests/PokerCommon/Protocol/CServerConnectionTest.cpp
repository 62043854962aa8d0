// The server connection against a real TLS peer on loopback, with a small
// central handler of the test's own behind the handler faces.
#include "PokerCommon/Protocol/ICommonHandlerFaces.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/Connection/CServerConnection.h"
#include "PokerCommon/Protocol/Connection/CSocketNotifications.h"
#include "PokerCommon/Protocol/Socket/CSocket.h"
#include "tests/support/CTestGameServer.h"
#include "tests/support/TestFrames.h"
#include "tests/support/TestWait.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <chrono>
#include <mutex>
#include <sys/resource.h>
#include <thread>

namespace {

CPokerSharedPointer<CProtoLayerCommon> Request(int classId)
{
    return CPokerSharedPointer<CProtoLayerCommon>(new CProtoLayerCommon(classId));
}

// Records what the connection hands to the central handler; opens the session
// on every new link as the real handler does (handshake, or reconnect when
// "logged in").
class CTestCommonHandler : public RIraviCommonHandler,
                           public RIraviOnTimerInterface,
                           public ICommonHandlerConnectionServices
{
public:
    CTestCommonHandler() { InstallCommonHandlerFaces({this, this, this}); }
    ~CTestCommonHandler() { InstallCommonHandlerFaces({}); }

    std::vector<QByteArray> frames;
    std::vector<int> states;
    std::vector<int> notificationIds;
    std::vector<SSocketDebugInfo> debugInfos;
    int connectedCount = 0;
    int disconnectedCount = 0;
    bool loggedIn = false;
    bool openSession = true;

    bool AddServerMessageToHandler(const std::vector<char>& frame) override
    {
        frames.emplace_back(frame.data(), int(frame.size()));
        return true;
    }
    void HandleDisconnected() override {}
    void HandleStateChanged(int state) override { states.push_back(state); }
    void HandlePingTimeout() override {}
    void HandleScanProcessEvent(EScanProcessType, std::wstring, std::wstring) override {}
    void HandleAlreadyRunningProcesses(std::map<QString, std::vector<QString>>) override {}
    void HandleConnected(bool) override {}

    void UpdateExternalBalance(long long, const std::string&) override {}
    void ShowBeforeLogoutMsg(const std::map<std::string, std::string>&) override {}
    void SendGetExternalBalance(const std::string&) override {}
    void UpdateCurrentZMRKalviraJackpot() override {}
    void ProcessHeartBeatCheck() override {}

    void Notify(CPokerSharedPointer<RIraviShareCommunication> notification, bool) override
    {
        auto* n = dynamic_cast<CPokerSharedNotification*>(notification.get());
        ASSERT_NE(n, nullptr);
        notificationIds.push_back(int(n->GetNotificationID()));
        if (auto* debug = dynamic_cast<CSocketHandleDebugNotification*>(n))
            debugInfos.push_back(debug->GetDebugInfo());
        if (n->GetNotificationID() == kSocketHandleConnectedNotificationId) {
            ++connectedCount;
            if (openSession)
                GetServerConnectionInstance()->Send(Request(loggedIn ? 60013 : 60200));
            GetServerConnectionInstance()->SetServerQueueNotificationEvent();
        }
        if (n->GetNotificationID() == kSocketHandleDisconnectedNotificationId)
            ++disconnectedCount;
    }
    void HandleOnDisconnectSocketDebugInfo(int) override {}
    bool SendDebugToServer(const std::string&) override { return true; }
    bool IsModuleReadyToDestroy(CPokerSharedPointer<RIraviObject>) override { return true; }
    void NotifyModuleDestroyed(CPokerSharedPointer<RIraviObject>) override {}
    void DestroyBaseModule(CPokerSharedPointer<RIraviObject>) override {}
    bool RemoveDestroyModuleTimeOut(long long) override { return true; }
    void StopShowBeforeLogOutMsg() override {}
    void StopSpecSender() override {}
    void CloseLoginModuleOnTimer() override {}
    void ProcessTournamentTimingUpdate(bool) override {}
    std::string GetServerConfigClientVersion() override { return {}; }
    std::vector<std::string> GetExternalBalanceUrls() override { return {}; }
};

class CServerConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTestPki::Instance().TrustTestCaInClient();
        CSocket::SetReconnectDelayMs(100);
        ASSERT_TRUE(server.Listen());
        connection = CServerConnection::GetInstance();
    }
    void TearDown() override
    {
        connection->CloseConnection();
        CServerConnection::DeleteInstance();
        PumpEvents(20);
        CSocket::SetReconnectDelayMs(1000);
    }

    void OpenAndWaitForSession()
    {
        connection->OpenConnection({{"localhost", server.Port()}}, true, true);
        ASSERT_TRUE(WaitUntil([&] { return server.Frames().size() == 1; }));
        server.ClearRecord();
    }

    CTestCommonHandler handler;
    CTestGameServer server;
    CServerConnection* connection = nullptr;
};

TEST_F(CServerConnectionTest, FramesArriveWholeWhateverTheReadBoundaries)
{
    OpenAndWaitForSession();
    const QByteArray ping = QByteArray::fromHex("00000005020000EA65");
    const QByteArray a = TestFrames::Frame(60034, QByteArray(300, 'a'));
    const QByteArray b = TestFrames::Frame(60120, QByteArray(1, 'b'));
    const QByteArray c = TestFrames::CompressedFrame(60601, QByteArray(5000, 'c'));
    const QByteArray d = TestFrames::Frame(60717, QByteArray(70, 'd'));

    server.SendByteByByte(ping, 0);
    ASSERT_TRUE(WaitUntil([&] { return handler.frames.size() == 1; }));
    EXPECT_EQ(handler.frames[0], ping);

    server.SendByteByByte(a, 0);
    // Three whole frames and part of a fourth in one write, then the rest.
    server.Send(b + c + ping + d.left(7));
    PumpEvents(50);
    server.Send(d.mid(7));
    ASSERT_TRUE(WaitUntil([&] { return handler.frames.size() == 6; }));
    const std::vector<QByteArray> expected = {ping, a, b, c, ping, d};
    EXPECT_EQ(handler.frames, expected);
}

// The connection hands on what the factory decides about: unknown ids and
// broken zlib payloads are passed on whole and the stream goes on.
TEST_F(CServerConnectionTest, OddPayloadsDoNotDisturbTheStream)
{
    OpenAndWaitForSession();
    const QByteArray unknown = TestFrames::Frame(999999, QByteArray("xyz"));
    const QByteArray truncated = TestFrames::TruncatedCompressedFrame(60601, QByteArray(400, 'q'), 6);
    const QByteArray empty = TestFrames::Frame(60005, {});
    server.Send(unknown + truncated + empty);
    ASSERT_TRUE(WaitUntil([&] { return handler.frames.size() == 3; }));
    EXPECT_EQ(handler.frames[0], unknown);
    EXPECT_EQ(handler.frames[1], truncated);
    EXPECT_EQ(handler.frames[2], empty);
    EXPECT_EQ(handler.disconnectedCount, 0);
}

TEST_F(CServerConnectionTest, ImplausibleLengthDropsTheLinkAtTheHeader)
{
    OpenAndWaitForSession();
    for (uint32_t length : {0u, 4u, 16u * 1024u * 1024u + 1u, 0x7FFFFFF0u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(length);
        handler.frames.clear();
        const int drops = handler.disconnectedCount;
        const int links = handler.connectedCount;
        server.Send(TestFrames::LengthHeader(length) + QByteArray(64, 'z'));
        ASSERT_TRUE(WaitUntil([&] { return handler.disconnectedCount == drops + 1; }));
        EXPECT_TRUE(handler.frames.empty());
        // The next link starts clean.
        ASSERT_TRUE(WaitUntil([&] { return handler.connectedCount == links + 1 && server.Frames().size() == 1; }));
        server.ClearRecord();
        const QByteArray ok = TestFrames::Frame(60005, {});
        server.Send(ok);
        ASSERT_TRUE(WaitUntil([&] { return handler.frames.size() == 1; }));
        EXPECT_EQ(handler.frames[0], ok);
    }
}

TEST_F(CServerConnectionTest, PartialFrameDoesNotSurviveAReset)
{
    OpenAndWaitForSession();
    const QByteArray big = TestFrames::Frame(60034, QByteArray(1000, 'p'));
    server.Send(big.left(500));
    PumpEvents(50);
    server.ResetClients();
    ASSERT_TRUE(WaitUntil([&] { return handler.connectedCount == 2 && server.Frames().size() == 1; }));
    const QByteArray ok = TestFrames::Frame(60005, {});
    server.Send(ok);
    ASSERT_TRUE(WaitUntil([&] { return !handler.frames.empty(); }));
    PumpEvents(50);
    ASSERT_EQ(handler.frames.size(), 1u);
    EXPECT_EQ(handler.frames[0], ok);
}

// Requests sent while the link is down wait, in order, and the handshake (or
// the reconnect request after a drop) goes out ahead of them.
TEST_F(CServerConnectionTest, SessionOpenerFirstThenFifo)
{
    for (int id : {60004, 60036, 60609})
        connection->Send(Request(id));
    connection->OpenConnection({{"localhost", server.Port()}}, true, true);
    ASSERT_TRUE(WaitUntil([&] { return server.Frames().size() == 4; }));
    EXPECT_EQ(server.ClassIds(), (std::vector<int32_t>{60200, 60004, 60036, 60609}));
    for (const auto& frame : server.Frames())
        EXPECT_EQ(frame.flags, 2);

    handler.loggedIn = true;
    server.DropClients();
    ASSERT_TRUE(WaitUntil([&] { return handler.disconnectedCount == 1; }));
    for (int id : {60202, 60036, 60029, 60033})
        connection->Send(Request(id));
    ASSERT_TRUE(WaitUntil([&] { return server.Frames().size() == 9; }));
    const std::vector<int32_t> ids = server.ClassIds();
    EXPECT_EQ(std::vector<int32_t>(ids.begin() + 4, ids.end()),
              (std::vector<int32_t>{60013, 60202, 60036, 60029, 60033}));
    EXPECT_EQ(server.Frames()[4].connection, 2);
}

// A decision of a running hand is never carried over a lost link: refused
// while the link is down, dropped from the queue when the link drops, while
// other requests wait for the next session.
TEST_F(CServerConnectionTest, TableDecisionsDoNotOutliveTheLink)
{
    handler.openSession = false;
    connection->OpenConnection({{"localhost", server.Port()}}, true, true);
    // The peer's side of the handshake may finish after the client's: only
    // then has it a link to drop.
    ASSERT_TRUE(WaitUntil([&] { return handler.connectedCount == 1 && server.HasClient(); }, 20000));
    // Link up, session not opened: both wait in the queue.
    EXPECT_TRUE(connection->Send(Request(10023)));
    EXPECT_TRUE(connection->Send(Request(60036)));
    server.DropClients();
    ASSERT_TRUE(WaitUntil([&] { return handler.disconnectedCount == 1; }, 20000));
    EXPECT_FALSE(connection->Send(Request(60024)));
    handler.openSession = true;
    ASSERT_TRUE(WaitUntil([&] { return server.Frames().size() == 2; }, 20000));
    PumpEvents(50);
    EXPECT_EQ(server.ClassIds(), (std::vector<int32_t>{60200, 60036}));
}

TEST_F(CServerConnectionTest, NothingButTheOpenerIsWrittenBeforeIt)
{
    handler.openSession = false;
    connection->Send(Request(60004));
    connection->OpenConnection({{"localhost", server.Port()}}, true, true);
    ASSERT_TRUE(WaitUntil([&] { return handler.connectedCount == 1; }));
    PumpEvents(150);
    EXPECT_EQ(server.ApplicationBytesReceived(), 0);
    connection->Send(Request(60200));
    ASSERT_TRUE(WaitUntil([&] { return server.Frames().size() == 2; }));
    EXPECT_EQ(server.ClassIds(), (std::vector<int32_t>{60200, 60004}));
}

TEST_F(CServerConnectionTest, LinkReportsReachTheCentralHandlerInOrder)
{
    connection->OpenConnection({{"localhost", server.Port()}}, true, true);
    ASSERT_TRUE(WaitUntil([&] { return handler.connectedCount == 1; }));
    EXPECT_TRUE(connection->isConnected());
    EXPECT_EQ(connection->GetCurrentConnectionInfo(), std::make_pair(std::string("localhost"), int(server.Port())));
    ASSERT_GE(handler.notificationIds.size(), 2u);
    EXPECT_EQ(handler.notificationIds[0], 69);
    EXPECT_EQ(handler.notificationIds[1], 71);
    EXPECT_EQ(handler.debugInfos[0].m_eType, ESDT_ON_CONNECT);
    EXPECT_EQ(handler.debugInfos[0].m_iOpenSocketSequence, 1);
    EXPECT_GT(handler.debugInfos[0].m_llTime, 0);
    EXPECT_EQ(handler.states.back(), int(QAbstractSocket::ConnectedState));

    connection->ForceDisableReconnect();
    ASSERT_TRUE(WaitUntil([&] { return handler.disconnectedCount == 1; }));
    PumpEvents(300);
    EXPECT_FALSE(connection->isConnected());
    EXPECT_EQ(handler.connectedCount, 1);
}

TEST_F(CServerConnectionTest, CloseFlushesWhatIsQueuedAndLaterSendsWait)
{
    OpenAndWaitForSession();
    connection->CloseConnection();
    // After the close nothing writes; a second close flushes again.
    connection->Send(Request(60036));
    PumpEvents(100);
    EXPECT_TRUE(server.Frames().empty());
    EXPECT_EQ(connection->QueuedCount(), 1u);
    connection->CloseConnection();
    EXPECT_EQ(connection->QueuedCount(), 0u);
    ASSERT_TRUE(WaitUntil([&] { return server.Frames().size() == 1; }));
    EXPECT_EQ(server.Frames()[0].classId, 60036);
}

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A writer with requests waiting for the link sleeps instead of spinning.
TEST_F(CServerConnectionTest, WaitingRequestsCostNoCpu)
{
    for (int i = 0; i < 3; ++i)
        connection->Send(Request(60004));
    // On a busy machine work started earlier may still be running in the
    // first windows; a polling writer would use time in every window.
    double used = 0;
    for (int window = 0; window < 20; ++window) {
        const double before = ProcessCpuSeconds();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        used = ProcessCpuSeconds() - before;
        if (used < 0.025)
            break;
    }
    EXPECT_LT(used, 0.025) << "CPU seconds used in 0.5 s of waiting";
    EXPECT_EQ(connection->QueuedCount(), 3u);
}

// A connected link without traffic: the event loop, the writer and the
// socket all sleep. POKER_IDLE_MEASURE_MS lengthens the measurement.
TEST_F(CServerConnectionTest, IdleConnectionUsesAlmostNoCpu)
{
    OpenAndWaitForSession();
    const int ms = qEnvironmentVariableIsSet("POKER_IDLE_MEASURE_MS") ? qEnvironmentVariableIntValue("POKER_IDLE_MEASURE_MS") : 1000;
    const double before = ProcessCpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    const double share = (ProcessCpuSeconds() - before) / (ms / 1000.0);
    RecordProperty("idle_cpu_share_percent", std::to_string(share * 100.0));
    EXPECT_LT(share, 0.005) << "share of one core";
    EXPECT_TRUE(connection->isConnected());
    EXPECT_EQ(handler.disconnectedCount, 0);
}

} // namespace
