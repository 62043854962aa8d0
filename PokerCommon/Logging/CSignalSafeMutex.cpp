#include "PokerCommon/Logging/CSignalSafeMutex.h"

#include <time.h>

bool CSignalSafeMutex::TryLockFromSignal(int maxWaitMs)
{
    const pthread_t self = pthread_self();
    for (int i = 0;; ++i) {
        if (pthread_equal(m_owner.load(std::memory_order_relaxed), self))
            return false;
        if (try_lock())
            return true;
        if (i >= maxWaitMs)
            return false;
        struct timespec ts { 0, 1000000 };
        nanosleep(&ts, nullptr);
    }
}
