#pragma once
// A plain mutex that knows its owner, so that a crash handler can try it
// without ever waiting on a lock its own thread holds.
#include <atomic>
#include <pthread.h>

class CSignalSafeMutex
{
public:
    constexpr CSignalSafeMutex() = default;
    CSignalSafeMutex(const CSignalSafeMutex&) = delete;
    CSignalSafeMutex& operator=(const CSignalSafeMutex&) = delete;

    void lock()
    {
        pthread_mutex_lock(&m_mutex);
        m_owner.store(pthread_self(), std::memory_order_relaxed);
    }
    void unlock()
    {
        m_owner.store(pthread_t(), std::memory_order_relaxed);
        pthread_mutex_unlock(&m_mutex);
    }
    bool try_lock()
    {
        if (pthread_mutex_trylock(&m_mutex) != 0)
            return false;
        m_owner.store(pthread_self(), std::memory_order_relaxed);
        return true;
    }
    // For signal handlers: fails at once when the calling thread holds the
    // lock, otherwise retries for up to maxWaitMs (async-signal-safe sleep).
    bool TryLockFromSignal(int maxWaitMs);

private:
    // Held for a few instructions by threads that log on busy paths: a
    // thread that finds it taken spins briefly before it sleeps, as a sleep
    // and wake-up cost far more than the wait.
#if defined(PTHREAD_ADAPTIVE_MUTEX_INITIALIZER_NP)
    pthread_mutex_t m_mutex = PTHREAD_ADAPTIVE_MUTEX_INITIALIZER_NP;
#else
    pthread_mutex_t m_mutex = PTHREAD_MUTEX_INITIALIZER;
#endif
    std::atomic<pthread_t> m_owner{};
};
