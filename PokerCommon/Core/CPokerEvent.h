#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// Result codes of event and bundle waits (operating-system convention).
constexpr int POKER_WAIT_OBJECT_0 = 0;
constexpr int POKER_WAIT_ABANDONED = 128;
constexpr int POKER_WAIT_TIMEOUT = 258;
constexpr int POKER_WAIT_FAILED = -1;
// Largest limit; callers use it to mean "no limit".
constexpr unsigned int POKER_INFINITE = 0xFFFFFFFFu;

// A thread sleeping in a bundle wait. Every event the bundle holds wakes it
// when set, so the bundle never has to poll. Events keep shared references
// to it: a setter may wake it after the wait it served has ended.
class CPokerEventWaiter
{
public:
    void Wake()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_generation;
        }
        // Outside the lock: the woken thread does not wake into a held mutex.
        m_condition.notify_all();
    }
    uint64_t Generation()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_generation;
    }
    // Sleeps until a wake after `seen` or until the deadline.
    template <class TimePoint>
    void SleepUntil(uint64_t seen, const TimePoint& deadline)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_condition.wait_until(lock, deadline, [&] { return m_generation != seen; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    uint64_t m_generation = 0;
};

// Waiters to wake, gathered by Set while a caller's lock is held and woken
// when the list goes (declare it before that lock): a thread woken while the
// setter still holds the lock would only wait on it.
class CPokerEventWakeList
{
public:
    CPokerEventWakeList() = default;
    CPokerEventWakeList(const CPokerEventWakeList&) = delete;
    CPokerEventWakeList& operator=(const CPokerEventWakeList&) = delete;
    ~CPokerEventWakeList() { WakeAll(); }

    void Add(const std::shared_ptr<CPokerEventWaiter>& waiter)
    {
        if (m_count < kInline)
            m_inline[m_count++] = waiter;
        else
            m_more.push_back(waiter);
    }
    void WakeAll()
    {
        for (size_t i = 0; i < m_count; ++i) {
            m_inline[i]->Wake();
            m_inline[i].reset();
        }
        m_count = 0;
        for (const auto& waiter : m_more)
            waiter->Wake();
        m_more.clear();
    }

private:
    static constexpr size_t kInline = 4;
    std::shared_ptr<CPokerEventWaiter> m_inline[kInline];
    size_t m_count = 0;
    std::vector<std::shared_ptr<CPokerEventWaiter>> m_more;
};

struct SPokerEventState
{
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_bManualReset = false;
    bool m_bInitialState = false;
    // Written under m_mutex when set; read and consumed without it.
    std::atomic<bool> m_bSignalled{false};
    // Threads inside Wait (the only users of m_condition).
    int m_iWaiting = 0;
    std::vector<std::shared_ptr<CPokerEventWaiter>> m_waiters;
};

class CPokerEventImpl
{
public:
    CPokerEventImpl(bool manualReset, bool initialState);
    virtual ~CPokerEventImpl();
    virtual bool Set();
    virtual bool Reset();
    virtual int Wait(unsigned int milliseconds);
    // Sets the event now; its bundle waiters are woken by `wakes`.
    bool Set(CPokerEventWakeList& wakes);

    void* getHandle() const { return m_pState; }
    explicit operator void*() const { return m_pState; }

    // Consumes the state when set (as a zero-length wait would), without
    // sleeping or locking.
    bool TryConsume();
    void AddWaiter(const std::shared_ptr<CPokerEventWaiter>& waiter);
    void RemoveWaiter(CPokerEventWaiter* waiter);

private:
    CPokerEventImpl(const CPokerEventImpl&) = delete;
    CPokerEventImpl& operator=(const CPokerEventImpl&) = delete;

    SPokerEventState* m_pState;
};

class CPokerEvent
{
public:
    CPokerEvent(bool manualReset, bool initialState);
    virtual ~CPokerEvent();
    virtual bool Set();
    virtual bool Reset();
    virtual int Wait(unsigned int milliseconds);
    // Sets the event now; its bundle waiters are woken by `wakes`.
    bool Set(CPokerEventWakeList& wakes);

    CPokerEventImpl* GetImpl() const { return m_pImpl; }

private:
    CPokerEvent(const CPokerEvent&) = delete;
    CPokerEvent& operator=(const CPokerEvent&) = delete;

    CPokerEventImpl* m_pImpl;
};
