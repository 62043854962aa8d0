#include "PokerCommon/Helpers/SessionTime.h"

#include <gtest/gtest.h>

TEST(SessionTime, TicksAndCountdown)
{
    SetConnectedTime(10);
    SetTimeLimitTimerEnabled(false);
    SetTimeLimitSpent(5);
    TickConnectedTime();
    EXPECT_EQ(GetConnectedTime(), 11);
    EXPECT_EQ(GetTimeLimitSpent(), 5); // clock off: only the connected time moves

    SetTimeLimitTimerEnabled(true);
    TickConnectedTime();
    EXPECT_EQ(GetConnectedTime(), 12);
    EXPECT_EQ(GetTimeLimitSpent(), 6);

    SetGameTimeLimit(3600);
    SetTimeLimitCountdownEnabled(true);
    EXPECT_EQ(GetTimeLimitSpent(), 3594);
    SetTimeLimitSpent(3700);
    EXPECT_EQ(GetTimeLimitSpent(), 0);

    // Logout clears the clock, the time used and the limit.
    SetTimeLimitCountdownEnabled(false);
    SetTimeLimitTimerEnabled(false);
    SetTimeLimitSpent(0);
    SetGameTimeLimit(0);
    EXPECT_FALSE(GetTimeLimitTimerEnabled());
    EXPECT_EQ(GetTimeLimitSpent(), 0);
    EXPECT_EQ(GetGameTimeLimit(), 0);

    SetLastPlayerActionTime(1700000000LL);
    EXPECT_EQ(GetLastPlayerActionTime(), 1700000000LL);
    SetTimeLimitExternalPageNavigation(true);
    EXPECT_TRUE(GetTimeLimitExternalPageNavigation());
    SetTimeLimitExternalPageNavigation(false);
}
