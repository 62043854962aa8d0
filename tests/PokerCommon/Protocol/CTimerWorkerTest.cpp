// The timer worker and its jobs with short periods.
#include "PokerCommon/Protocol/ICommonHandlerFaces.h"
#include "PokerCommon/Protocol/Timer/COnTimerJobs.h"
#include "PokerCommon/Protocol/Timer/CTimerWorker.h"

#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Counts what the jobs call; the self-removing calls go back to the worker as
// the central handler's do.
class CJobHost : public RIraviOnTimerInterface, public ICommonHandlerConnectionServices, public RIraviCommonHandler
{
public:
    CJobHost() { InstallCommonHandlerFaces({this, this, this}); }
    ~CJobHost() { InstallCommonHandlerFaces({}); }

    CTimerWorker* worker = nullptr;
    std::atomic<int> heartbeats{0};
    std::atomic<int> closeLogin{0};
    std::atomic<int> timing{0};
    std::atomic<int> beforeLogout{0};
    std::atomic<int> running{0};
    std::atomic<int> maxRunning{0};
    std::atomic<int> heartbeatSleepMs{0};
    std::atomic<bool> holdHeartbeat{false}; // a running heartbeat waits while set
    std::atomic<bool> heartbeatFinished{false};
    std::vector<std::string> externalUrls;

    void ProcessHeartBeatCheck() override
    {
        const int now = ++running;
        int seen = maxRunning.load();
        while (now > seen && !maxRunning.compare_exchange_weak(seen, now)) {
        }
        if (heartbeatSleepMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(heartbeatSleepMs.load()));
        while (holdHeartbeat)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++heartbeats;
        --running;
        heartbeatFinished = true;
    }
    void UpdateExternalBalance(long long, const std::string&) override {}
    void ShowBeforeLogoutMsg(const std::map<std::string, std::string>&) override { ++beforeLogout; }
    void SendGetExternalBalance(const std::string&) override {}
    void UpdateCurrentZMRKalviraJackpot() override {}

    void Notify(CPokerSharedPointer<RIraviShareCommunication>, bool) override {}
    void HandleOnDisconnectSocketDebugInfo(int) override {}
    bool SendDebugToServer(const std::string&) override { return true; }
    bool IsModuleReadyToDestroy(CPokerSharedPointer<RIraviObject>) override { return true; }
    void NotifyModuleDestroyed(CPokerSharedPointer<RIraviObject>) override {}
    void DestroyBaseModule(CPokerSharedPointer<RIraviObject>) override {}
    bool RemoveDestroyModuleTimeOut(long long id) override { return worker->RemoveProcessor(EOTOT_DESTROY_MODULE, id); }
    void StopShowBeforeLogOutMsg() override { worker->RemoveProcessor(EOTOT_SHOW_BEFORE_LOGOUT_MSG, 7); }
    void StopSpecSender() override { worker->RemoveProcessor(EOTOT_CLIENT_SPEC, 60015); }
    void CloseLoginModuleOnTimer() override { ++closeLogin; }
    void ProcessTournamentTimingUpdate(bool) override { ++timing; }
    std::string GetServerConfigClientVersion() override { return "1.2.3"; }
    std::vector<std::string> GetExternalBalanceUrls() override { return externalUrls; }

    bool AddServerMessageToHandler(const std::vector<char>&) override { return false; }
    void HandleDisconnected() override {}
    void HandleStateChanged(int) override {}
    void HandlePingTimeout() override {}
    void HandleScanProcessEvent(EScanProcessType, std::wstring, std::wstring) override {}
    void HandleAlreadyRunningProcesses(std::map<QString, std::vector<QString>>) override {}
    void HandleConnected(bool) override {}
};

SOnTimerObjectParams Params(EOnTimerObjectTypes type, long long identity, long long interval)
{
    SOnTimerObjectParams params;
    params.m_eType = type;
    params.m_iIdentity = identity;
    params.m_iInterval = interval;
    return params;
}

// Waits (generously: the machine may be busy) until the condition holds.
bool Eventually(const std::function<bool()>& condition)
{
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            return condition();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The worker runs on a clock the test moves by hand, so what it checks does
// not depend on how fast the machine is.
class CTimerWorkerTest : public ::testing::Test
{
protected:
    void SetUp() override { host.worker = &worker; }
    void TearDown() override { worker.StopWorkerThread(); }

    // Moves the clock on in steps; after each step the jobs it started have
    // finished before the clock moves again.
    void Advance(std::chrono::milliseconds by, std::chrono::milliseconds step = 10ms)
    {
        while (by > 0ms) {
            const auto move = std::min(by, step);
            m_offsetMs += move.count();
            by -= move;
            worker.ClockMoved();
            ASSERT_TRUE(Eventually([&] { return worker.RunningJobThreads() == 0; }));
        }
    }

    CJobHost host;
    const CTimerWorker::Clock::time_point m_start = CTimerWorker::Clock::now();
    std::atomic<long long> m_offsetMs{0};
    CTimerWorker worker{[this] { return m_start + std::chrono::milliseconds(m_offsetMs.load()); }};
};

TEST_F(CTimerWorkerTest, RefusesWhatMakesNoJob)
{
    struct SCase { EOnTimerObjectTypes type; long long interval; };
    const SCase refused[] = {{EOTOT_UNKNOWN, 1000}, {EOnTimerObjectTypes(2), 1000}, {EOnTimerObjectTypes(4), 1000},
                             {EOnTimerObjectTypes(10), 1000}, {EOnTimerObjectTypes(13), 1000},
                             {EOTOT_TOURNAMENT_TIMING_UPDATE, 0}, {EOTOT_TOURNAMENT_TIMING_UPDATE, -5},
                             {EOTOT_GET_EXTERNAL_BALANCE, 1000}};
    for (const SCase& c : refused)
        EXPECT_FALSE(worker.AddProcessor(Params(c.type, 1, c.interval))) << int(c.type) << " " << c.interval;
    host.externalUrls = {""};
    EXPECT_FALSE(worker.AddProcessor(Params(EOTOT_GET_EXTERNAL_BALANCE, -5000, 1000)));
    host.externalUrls = {"https://balance.example/", "https://other.example/"};
    EXPECT_TRUE(worker.AddProcessor(Params(EOTOT_GET_EXTERNAL_BALANCE, -5000, 1000)));

    EXPECT_TRUE(worker.AddProcessor(Params(EOTOT_SEND_MESSAGE, 50025, 60000)));
    EXPECT_FALSE(worker.AddProcessor(Params(EOTOT_SEND_MESSAGE, 50025, 60000)));
    EXPECT_EQ(worker.ObjectsCount(), 2u);
    EXPECT_FALSE(worker.RemoveProcessor(EOTOT_SEND_MESSAGE, 1));
    EXPECT_TRUE(worker.RemoveProcessor(EOTOT_SEND_MESSAGE, 50025));
    EXPECT_FALSE(worker.RemoveAllProcessorsExcept({EOTOT_GET_EXTERNAL_BALANCE}));
    EXPECT_TRUE(worker.RemoveAllProcessorsExcept({EOTOT_DESTROY_MODULE}));
    EXPECT_EQ(worker.ObjectsCount(), 0u);
}

TEST_F(CTimerWorkerTest, GreatestDivider)
{
    EXPECT_EQ(CTimerWorker::GetGreatestDivider(1000, 2000), 1000);
    EXPECT_EQ(CTimerWorker::GetGreatestDivider(CTimerWorker::GetGreatestDivider(1000, 2000), 60000), 1000);
    EXPECT_EQ(CTimerWorker::GetGreatestDivider(CTimerWorker::GetGreatestDivider(120, 1000), 5000), 40);
}

TEST_F(CTimerWorkerTest, JobsRunAtTheirPeriods)
{
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_HEARTBEAT_CONNECTION_CHECK, 12, 40)));
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_TOURNAMENT_TIMING_UPDATE, 0, 80)));
    Advance(39ms, 1ms);
    EXPECT_EQ(host.heartbeats.load(), 0);
    Advance(1ms);
    EXPECT_EQ(host.heartbeats.load(), 1);
    Advance(380ms);
    EXPECT_EQ(host.heartbeats.load(), 10);
    EXPECT_EQ(host.timing.load(), 5);
}

TEST_F(CTimerWorkerTest, ASlowJobNeverRunsTwiceAtOnce)
{
    host.holdHeartbeat = true;
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_HEARTBEAT_CONNECTION_CHECK, 12, 20)));
    m_offsetMs += 20;
    worker.ClockMoved(); // or the worker's own thread, woken by the add, starts it
    ASSERT_TRUE(Eventually([&] { return host.running.load() == 1; }));
    // Ten more periods run out while it runs: none starts a second run.
    for (int i = 0; i < 10; ++i) {
        m_offsetMs += 20;
        EXPECT_EQ(worker.ClockMoved(), 0) << i;
    }
    host.holdHeartbeat = false;
    ASSERT_TRUE(Eventually([&] { return worker.RunningJobThreads() == 0; }));
    EXPECT_EQ(host.heartbeats.load(), 1);
    Advance(20ms);
    EXPECT_EQ(host.heartbeats.load(), 2);
    EXPECT_EQ(host.maxRunning.load(), 1);
}

TEST_F(CTimerWorkerTest, DisconnectionPausesAllButDestroyAndLoginTimeout)
{
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_HEARTBEAT_CONNECTION_CHECK, 12, 30)));
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_CLOSE_LOGIN_MODULE, 8, 30)));
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_DESTROY_MODULE, 3, 10000)));
    EXPECT_EQ(worker.HandleDisconnection(), 1u);
    EXPECT_EQ(worker.ObjectsCount(), 2u);
    EXPECT_FALSE(worker.RemoveProcessor(EOTOT_HEARTBEAT_CONNECTION_CHECK, 12));
    Advance(200ms);
    EXPECT_EQ(host.heartbeats.load(), 0);
    EXPECT_EQ(host.closeLogin.load(), 6);
    EXPECT_EQ(worker.HandleReconnect(), 3u);
    // The heartbeat had its whole period left: due 30 ms after the reconnection.
    Advance(150ms);
    EXPECT_EQ(host.heartbeats.load(), 5);
}

TEST_F(CTimerWorkerTest, ResumedJobKeepsTheTimeItHadLeft)
{
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_HEARTBEAT_CONNECTION_CHECK, 12, 300)));
    Advance(200ms);
    worker.HandleDisconnection();
    Advance(300ms);
    EXPECT_EQ(host.heartbeats.load(), 0);
    worker.HandleReconnect();
    Advance(99ms, 1ms);
    EXPECT_EQ(host.heartbeats.load(), 0);
    Advance(1ms);
    EXPECT_EQ(host.heartbeats.load(), 1);
}

// A job set aside at a disconnection and added again while the link is down
// comes back once, not twice; two losses in a row bring everything back once.
TEST_F(CTimerWorkerTest, PausedJobIsNotDuplicatedAtReconnect)
{
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_TOURNAMENT_TIMING_UPDATE, 0, 50)));
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_HEARTBEAT_CONNECTION_CHECK, 12, 50)));
    worker.HandleDisconnection();
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_TOURNAMENT_TIMING_UPDATE, 0, 50)));
    EXPECT_EQ(worker.HandleDisconnection(), 3u);
    EXPECT_EQ(worker.HandleReconnect(), 2u);
    EXPECT_TRUE(worker.IsProcessorExist(EOTOT_TOURNAMENT_TIMING_UPDATE, 0));
    EXPECT_TRUE(worker.RemoveProcessor(EOTOT_TOURNAMENT_TIMING_UPDATE, 0));
    EXPECT_FALSE(worker.IsProcessorExist(EOTOT_TOURNAMENT_TIMING_UPDATE, 0));
    const int before = host.timing;
    Advance(150ms);
    EXPECT_EQ(host.timing.load(), before);
    EXPECT_EQ(host.heartbeats.load(), 3); // the time did move on
}

TEST_F(CTimerWorkerTest, SelfRemovingJobRunsOnce)
{
    SOnTimerObjectParams params = Params(EOTOT_SHOW_BEFORE_LOGOUT_MSG, 7, 30);
    params.m_mapParams = {{"a", "b"}};
    ASSERT_TRUE(worker.AddProcessor(params));
    Advance(200ms);
    EXPECT_EQ(host.beforeLogout.load(), 1);
    EXPECT_FALSE(worker.IsProcessorExist(EOTOT_SHOW_BEFORE_LOGOUT_MSG, 7));
}

TEST_F(CTimerWorkerTest, StopWaitsForRunningJobsAndStartsNoMore)
{
    host.heartbeatSleepMs = 200;
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_HEARTBEAT_CONNECTION_CHECK, 12, 20)));
    m_offsetMs += 20;
    worker.ClockMoved();
    ASSERT_TRUE(Eventually([&] { return host.running.load() == 1; }));
    worker.StopWorkerThread();
    EXPECT_TRUE(host.heartbeatFinished.load());
    EXPECT_EQ(worker.RunningJobThreads(), 0);
    EXPECT_FALSE(worker.AddProcessor(Params(EOTOT_TOURNAMENT_TIMING_UPDATE, 0, 10)));
    const int runs = host.heartbeats;
    m_offsetMs += 1000;
    EXPECT_EQ(worker.ClockMoved(), 0);
    EXPECT_EQ(worker.RunningJobThreads(), 0);
    EXPECT_EQ(host.heartbeats.load(), runs);
}

// The real clock: a job is due when its period has run out, never sooner.
TEST(CTimerWorkerRealClockTest, JobRunsOnceItsPeriodHasPassed)
{
    CJobHost host;
    CTimerWorker worker;
    host.worker = &worker;
    const auto added = std::chrono::steady_clock::now();
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_SHOW_BEFORE_LOGOUT_MSG, 7, 50)));
    ASSERT_TRUE(Eventually([&] { return host.beforeLogout.load() == 1; }));
    EXPECT_GE(std::chrono::steady_clock::now() - added, 50ms);
    worker.StopWorkerThread();
}

TEST(COnTimerObjectBaseTest, ProcessEventTwiceAtOnceRunsOnce)
{
    struct CSlowJob : COnTimerObjectBase
    {
        CSlowJob() : COnTimerObjectBase(EOTOT_HEARTBEAT_CONNECTION_CHECK, 1) {}
        std::atomic<int> runs{0};
        std::atomic<bool> hold{true};
        void OnEvent() override
        {
            ++runs;
            while (hold)
                std::this_thread::sleep_for(1ms);
        }
    } job;
    std::thread first([&] { job.ProcessEvent(); });
    while (!job.IsProcessingEvent())
        std::this_thread::sleep_for(1ms);
    job.ProcessEvent();
    EXPECT_EQ(job.runs.load(), 1);
    job.hold = false;
    first.join();
    EXPECT_FALSE(job.IsProcessingEvent());
    job.ProcessEvent();
    EXPECT_EQ(job.runs.load(), 2);
}

} // namespace
