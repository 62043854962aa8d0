#pragma once
// A plain mutex that knows its owner, so that a crash handler can try it
// without ever waiting on a lock its own thread holds.
#include <atomic>
#include <mutex>
#include <pthread.h>

class CSignalSafeMutex
{
public:
    void lock()
    {
        m_mutex.lock();
        m_owner.store(pthread_self(), std::memory_order_relaxed);
    }
    void unlock()
    {
        m_owner.store(pthread_t(), std::memory_order_relaxed);
        m_mutex.unlock();
    }
    bool try_lock()
    {
        if (!m_mutex.try_lock())
            return false;
        m_owner.store(pthread_self(), std::memory_order_relaxed);
        return true;
    }
    // For signal handlers: fails at once when the calling thread holds the
    // lock, otherwise retries for up to maxWaitMs (async-signal-safe sleep).
    bool TryLockFromSignal(int maxWaitMs);

private:
    std::mutex m_mutex;
    std::atomic<pthread_t> m_owner{};
};
