// The connected time is a duration: it keeps counting past a day.
#include "lobby/LobbyWindow/ConnectedTime.h"

#include <gtest/gtest.h>

namespace {

TEST(ConnectedTimeTest, HoursGoOnPastADay)
{
    struct SCase
    {
        long long seconds;
        const char* format;
        const char* expected;
    };
    for (const SCase& c : {SCase{0, "%H:%M:%S", "00:00:00"},
                           SCase{59, "%H:%M:%S", "00:00:59"},
                           SCase{3661, "%H:%M:%S", "01:01:01"},
                           SCase{86399, "%H:%M:%S", "23:59:59"},
                           SCase{86400, "%H:%M:%S", "24:00:00"},
                           SCase{90061, "%H:%M:%S", "25:01:01"},
                           SCase{360000, "%Hh %Mm", "100h 00m"},
                           SCase{-5, "%H:%M:%S", "00:00:00"},
                           SCase{61, "", "00:01:01"},
                           SCase{61, "%S%% %x %", "01% %x %"}})
        EXPECT_EQ(ConnectedTime::Format(c.seconds, c.format).toStdString(), c.expected) << c.seconds << " " << c.format;
}

} // namespace
