#include "PokerCommon/Helpers/SessionTime.h"

#include <atomic>

namespace {
// Written from the exported entry on any thread and read on the GUI thread;
// an atomic keeps the 64-bit value whole.
std::atomic<long long> s_llLastPlayerActionTime{0};
std::atomic<long long> static_llConnected{0};
std::atomic<bool> static_bTimeLimitTimerEnabled{false};
std::atomic<int> static_iTimeLimitSpent{0};
std::atomic<int> static_iGameTimeLimit{0};
std::atomic<bool> static_bTimeLimitCountdownEnabled{false};
std::atomic<bool> static_bTimeLimitExternalPageNavigation{false};
} // namespace

void SetLastPlayerActionTime(long long seconds) { s_llLastPlayerActionTime = seconds; }
long long GetLastPlayerActionTime() { return s_llLastPlayerActionTime; }

void SetConnectedTime(long long seconds) { static_llConnected = seconds; }
long long GetConnectedTime() { return static_llConnected; }

void TickConnectedTime()
{
    ++static_llConnected;
    if (static_bTimeLimitTimerEnabled)
        ++static_iTimeLimitSpent;
}

void SetTimeLimitTimerEnabled(bool enabled) { static_bTimeLimitTimerEnabled = enabled; }
bool GetTimeLimitTimerEnabled() { return static_bTimeLimitTimerEnabled; }
void SetTimeLimitSpent(int seconds) { static_iTimeLimitSpent = seconds; }

int GetTimeLimitSpent()
{
    if (!static_bTimeLimitCountdownEnabled)
        return static_iTimeLimitSpent;
    const int remaining = static_iGameTimeLimit - static_iTimeLimitSpent;
    return remaining > 0 ? remaining : 0;
}

void SetGameTimeLimit(int seconds) { static_iGameTimeLimit = seconds; }
int GetGameTimeLimit() { return static_iGameTimeLimit; }
void SetTimeLimitCountdownEnabled(bool enabled) { static_bTimeLimitCountdownEnabled = enabled; }
bool GetTimeLimitCountdownEnabled() { return static_bTimeLimitCountdownEnabled; }
void SetTimeLimitExternalPageNavigation(bool enabled) { static_bTimeLimitExternalPageNavigation = enabled; }
bool GetTimeLimitExternalPageNavigation() { return static_bTimeLimitExternalPageNavigation; }
