#pragma once

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Protocol/Timer/COnTimerObjectBase.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class CProtoLayerCommon;
class RIraviObject;

// What a timed job is asked for with.
struct SOnTimerObjectParams
{
    EOnTimerObjectTypes m_eType = EOTOT_UNKNOWN;
    long long m_iIdentity = -1;
    long long m_iInterval = 0; // milliseconds
    CPokerSharedPointer<CProtoLayerCommon> m_pMessage;
    CPokerSharedPointer<RIraviObject> m_pObject;
    std::string m_sDebugText;
    std::map<std::string, std::string> m_mapParams;
};

// Runs timed jobs, each on a short-lived thread of its own when its period has
// run out. Its thread sleeps until the next job is due or the lists change.
// While the link is down every job but module destruction and the login
// time-out is set aside and comes back, with the time it had left, on
// reconnection. Stopping waits for job threads still running; after a stop no
// job is started and none can be added.
class CTimerWorker
{
public:
    using Clock = std::chrono::steady_clock;

    struct SOnTimerObjectEntry
    {
        std::shared_ptr<COnTimerObjectBase> m_pJob;
        long long m_iInterval = 0;
        Clock::time_point m_due;      // while active
        long long m_iRemaining = 0;   // while paused
    };

    // The worker's time; the steady clock unless a test drives it by hand.
    using NowFunction = std::function<Clock::time_point()>;

    CTimerWorker();
    // With a clock of its own the worker never sleeps on the real time: it
    // looks at the time when told that it moved (ClockMoved).
    explicit CTimerWorker(NowFunction now);
    virtual ~CTimerWorker();

    // Starts, on the calling thread, every job whose time has come by the
    // injected clock; returns how many were started.
    int ClockMoved();

    void StopWorkerThread();
    bool AddProcessor(const SOnTimerObjectParams& params);
    bool IsProcessorExist(EOnTimerObjectTypes type, long long identity);
    bool RemoveProcessor(EOnTimerObjectTypes type, long long identity);
    bool RemoveAllProcessorsExcept(const std::set<EOnTimerObjectTypes>& keep);
    bool IsDestroyModuleProcessorExist();
    size_t ObjectsCount() const;
    unsigned int HandleDisconnection();
    unsigned int HandleReconnect();
    bool ShouldBePausedOnDisconnect(EOnTimerObjectTypes type) const;
    static int GetGreatestDivider(long long a, long long b);
    std::shared_ptr<COnTimerObjectBase> CreateExternalBalance(long long identity, const std::vector<std::string>& urls);

    // Job threads currently running (for tests and the stop).
    int RunningJobThreads() const;

private:
    struct SRunningJobs
    {
        std::mutex m_mutex;
        std::condition_variable m_condition;
        int m_iCount = 0;
    };

    void OnTimerThread();
    Clock::time_point Now() const { return m_now ? m_now() : Clock::now(); }
    int StartDueJobsLocked();
    void StartJobLocked(const std::shared_ptr<COnTimerObjectBase>& job);
    void WaitForRunningJobs();

    NowFunction m_now;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<SOnTimerObjectEntry> m_vecActive;
    std::vector<SOnTimerObjectEntry> m_vecPaused;
    bool m_bStop = false;
    std::shared_ptr<SRunningJobs> m_pRunning;
    std::thread m_thread;
};
