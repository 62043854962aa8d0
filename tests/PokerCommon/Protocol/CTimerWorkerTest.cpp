// The timer worker and its jobs with short periods.
#include "PokerCommon/Protocol/ICommonHandlerFaces.h"
#include "PokerCommon/Protocol/Timer/COnTimerJobs.h"
#include "PokerCommon/Protocol/Timer/CTimerWorker.h"

#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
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

class CTimerWorkerTest : public ::testing::Test
{
protected:
    void SetUp() override { host.worker = &worker; }
    void TearDown() override { worker.StopWorkerThread(); }

    CJobHost host;
    CTimerWorker worker;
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
    std::this_thread::sleep_for(420ms);
    const int heartbeats = host.heartbeats;
    const int timing = host.timing;
    EXPECT_GE(heartbeats, 7);
    EXPECT_LE(heartbeats, 11);
    EXPECT_GE(timing, 3);
    EXPECT_LE(timing, 6);
}

TEST_F(CTimerWorkerTest, ASlowJobNeverRunsTwiceAtOnce)
{
    host.heartbeatSleepMs = 100;
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_HEARTBEAT_CONNECTION_CHECK, 12, 20)));
    std::this_thread::sleep_for(450ms);
    EXPECT_EQ(host.maxRunning.load(), 1);
    EXPECT_GE(host.heartbeats.load(), 2);
    EXPECT_LE(host.heartbeats.load(), 5);
}

TEST_F(CTimerWorkerTest, DisconnectionPausesAllButDestroyAndLoginTimeout)
{
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_HEARTBEAT_CONNECTION_CHECK, 12, 30)));
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_CLOSE_LOGIN_MODULE, 8, 30)));
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_DESTROY_MODULE, 3, 10000)));
    EXPECT_EQ(worker.HandleDisconnection(), 1u);
    EXPECT_EQ(worker.ObjectsCount(), 2u);
    EXPECT_FALSE(worker.RemoveProcessor(EOTOT_HEARTBEAT_CONNECTION_CHECK, 12));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(host.heartbeats.load(), 0);
    EXPECT_GE(host.closeLogin.load(), 3);
    EXPECT_EQ(worker.HandleReconnect(), 3u);
    std::this_thread::sleep_for(150ms);
    EXPECT_GE(host.heartbeats.load(), 2);
}

TEST_F(CTimerWorkerTest, ResumedJobKeepsTheTimeItHadLeft)
{
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_HEARTBEAT_CONNECTION_CHECK, 12, 300)));
    std::this_thread::sleep_for(200ms);
    worker.HandleDisconnection();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(host.heartbeats.load(), 0);
    const auto resumed = std::chrono::steady_clock::now();
    worker.HandleReconnect();
    while (host.heartbeats.load() == 0 && std::chrono::steady_clock::now() - resumed < 1s)
        std::this_thread::sleep_for(2ms);
    const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - resumed);
    EXPECT_EQ(host.heartbeats.load(), 1);
    EXPECT_GE(after.count(), 60);
    EXPECT_LE(after.count(), 220);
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
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(host.timing.load(), before);
}

TEST_F(CTimerWorkerTest, SelfRemovingJobRunsOnce)
{
    SOnTimerObjectParams params = Params(EOTOT_SHOW_BEFORE_LOGOUT_MSG, 7, 30);
    params.m_mapParams = {{"a", "b"}};
    ASSERT_TRUE(worker.AddProcessor(params));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(host.beforeLogout.load(), 1);
    EXPECT_FALSE(worker.IsProcessorExist(EOTOT_SHOW_BEFORE_LOGOUT_MSG, 7));
}

TEST_F(CTimerWorkerTest, StopWaitsForRunningJobsAndStartsNoMore)
{
    host.heartbeatSleepMs = 200;
    ASSERT_TRUE(worker.AddProcessor(Params(EOTOT_HEARTBEAT_CONNECTION_CHECK, 12, 20)));
    while (host.running.load() == 0)
        std::this_thread::sleep_for(1ms);
    worker.StopWorkerThread();
    EXPECT_TRUE(host.heartbeatFinished.load());
    EXPECT_EQ(worker.RunningJobThreads(), 0);
    EXPECT_FALSE(worker.AddProcessor(Params(EOTOT_TOURNAMENT_TIMING_UPDATE, 0, 10)));
    const int runs = host.heartbeats;
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(host.heartbeats.load(), runs);
}

TEST(COnTimerObjectBaseTest, ProcessEventTwiceAtOnceRunsOnce)
{
    struct CSlowJob : COnTimerObjectBase
    {
        CSlowJob() : COnTimerObjectBase(EOTOT_HEARTBEAT_CONNECTION_CHECK, 1) {}
        std::atomic<int> runs{0};
        void OnEvent() override
        {
            ++runs;
            std::this_thread::sleep_for(100ms);
        }
    } job;
    std::thread first([&] { job.ProcessEvent(); });
    while (!job.IsProcessingEvent())
        std::this_thread::sleep_for(1ms);
    job.ProcessEvent();
    EXPECT_EQ(job.runs.load(), 1);
    first.join();
    EXPECT_FALSE(job.IsProcessingEvent());
    job.ProcessEvent();
    EXPECT_EQ(job.runs.load(), 2);
}

} // namespace
