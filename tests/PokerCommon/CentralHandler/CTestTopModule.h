#pragma once

#include "PokerCommon/Core/CPokerSharedReadData.h"
#include "PokerCommon/Core/RIraviObject.h"
#include "notifications/ModuleTree/CPokerReadModuleGeometry.h"
#include "notifications/ModuleTree/CPokerReadReadyToDestroy.h"
#include "tests/support/TestWait.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// A top-level module with an identity: records the ids that reach its Notify
// (with the thread), answers the geometry question and says it is ready to be
// destroyed once it has been asked `notReadyAnswers` times.
class CTestTopModule : public RIraviModule
{
public:
    using Clock = std::chrono::steady_clock;

    CTestTopModule(EPokerModules type, unsigned long long code, int notReadyAnswers = 0)
        : m_sIdentity{type, code}, m_iNotReadyAnswers(notReadyAnswers)
    {
    }

    void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ids.push_back(int(PokerNotificationId(p)));
        m_received.push_back(p);
        m_threads.push_back(std::this_thread::get_id());
        m_cv.notify_all();
    }
    void ReadData(CPokerSharedPointer<RIraviShareCommunication> p) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (auto* ready = dynamic_cast<CPokerReadReadyToDestroy*>(p.get())) {
            m_readyAsks.push_back(Clock::now());
            ready->SetReady(int(m_readyAsks.size()) > m_iNotReadyAnswers);
        } else if (auto* geometry = dynamic_cast<CPokerReadModuleGeometry*>(p.get())) {
            geometry->SetPosition({40, 30});
            geometry->SetSize({800, 600});
        }
    }
    void WriteData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SendData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}
    void UnsubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}
    const SModuleIdentity* GetModuleIdentity() const override { return &m_sIdentity; }
    RIraviObject* GetParent() const override { return nullptr; }
    void HandleToParentNotification(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void HandleToChildNotification(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void HandleUnsubscribers() override {}
    bool ForceSynchCommand(CPokerSharedPointer<RIraviShareCommunication>) override { return false; }
    bool HandleCustomChildModules(EPokerModules, CPokerSharedPointer<RIraviShareCommunication>) override { return false; }

    // Waits (generously) until at least n notifications arrived.
    bool WaitFor(size_t n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::milliseconds(kTestWaitMs), [&] { return m_ids.size() >= n; });
    }
    std::vector<int> Ids()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ids;
    }
    CPokerSharedPointer<RIraviShareCommunication> At(size_t i)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received.at(i);
    }
    std::thread::id ThreadAt(size_t i)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads.at(i);
    }
    std::vector<Clock::time_point> ReadyAsks()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_readyAsks;
    }

    // Forgets what arrived so far (what the handler's start delivered).
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ids.clear();
        m_received.clear();
        m_threads.clear();
    }

private:
    SModuleIdentity m_sIdentity;
    int m_iNotReadyAnswers;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<int> m_ids;
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> m_received;
    std::vector<std::thread::id> m_threads;
    std::vector<Clock::time_point> m_readyAsks;
};
