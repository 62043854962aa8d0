#pragma once

// Timing of a lottery prize reveal against the server clock. The local time
// is a parameter so that callers pass the clock they run on.

#include <cstdint>
#include <limits>

namespace KalviraPrizeTiming {

// The server's "now" in seconds: local seconds corrected by the server's
// time difference.
inline long long ServerNowSeconds(long long localSeconds, long long diffSeconds)
{
    return localSeconds + diffSeconds;
}

// Milliseconds since the server created the event, kept in 32 bits.
inline int AnimationTimeOffsetMs(long long localSeconds, long long diffSeconds, long long createdMs)
{
    const long long offset = ServerNowSeconds(localSeconds, diffSeconds) * 1000 - createdMs;
    if (offset > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (offset < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(offset);
}

// Seconds left to decide on a respin whose deadline is endSeconds on the
// server clock.
inline long long RespinSecondsLeft(long long endSeconds, long long localSeconds, long long diffSeconds)
{
    return endSeconds - ServerNowSeconds(localSeconds, diffSeconds);
}

} // namespace KalviraPrizeTiming
