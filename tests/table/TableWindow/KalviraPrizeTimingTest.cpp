// The reveal's timing against the server clock, with the local time given.
#include "table/TableWindow/KalviraPrizeTiming.h"

#include <gtest/gtest.h>

#include <limits>

TEST(KalviraPrizeTimingTest, OffsetAndRespinTimeFollowTheServerClock)
{
    struct SCase
    {
        long long local;
        long long diff;
        long long createdMs;
        int offset;
    };
    const SCase cases[] = {
        {1000, 0, 997500, 2500},                 // created 2.5 s ago
        {1000, 60, 1057500, 2500},               // server a minute ahead
        {1000, -60, 937500, 2500},               // server a minute behind
        {1000, 0, 1003000, -3000},               // created "in the future": the clocks disagree
        {4'000'000'000LL, 0, 0, std::numeric_limits<int>::max()}, // kept in 32 bits
    };
    for (const SCase& c : cases)
        EXPECT_EQ(KalviraPrizeTiming::AnimationTimeOffsetMs(c.local, c.diff, c.createdMs), c.offset)
            << c.local << " " << c.diff << " " << c.createdMs;

    EXPECT_EQ(KalviraPrizeTiming::RespinSecondsLeft(1010, 1000, 0), 10);
    EXPECT_EQ(KalviraPrizeTiming::RespinSecondsLeft(1010, 1000, 10), 0);
    EXPECT_EQ(KalviraPrizeTiming::RespinSecondsLeft(1010, 1000, 20), -10);
}
