// The time-limit client service as the main lobby reads it.
#include "lobby/MainLobby/LobbyClientServices.h"

#include "PokerCommon/Helpers/SessionTime.h"

#include <gtest/gtest.h>

namespace {

using namespace LobbyClientServices;

TEST(LobbyClientServicesTest, TimeLimitFlagsReadJsonTrueAndTheTextTrue)
{
    struct SCase
    {
        const char* configuration;
        bool ok;
        bool countdown;
        bool navigation;
    };
    for (const SCase& c : {SCase{"", true, false, false},
                           SCase{"{}", true, false, false},
                           SCase{R"({"countdownEnabled":"true"})", true, true, false},
                           SCase{R"({"countdownEnabled":true,"enableExternalPageNavigation":"true"})", true, true, true},
                           SCase{R"({"countdownEnabled":"True","enableExternalPageNavigation":false})", true, false, false},
                           SCase{R"({"countdownEnabled":1})", true, false, false},
                           SCase{"{broken", false, true, true},
                           SCase{"[true]", false, true, true}}) {
        STimeLimitFlags flags{true, true};
        EXPECT_EQ(ReadTimeLimitFlags(c.configuration, flags), c.ok) << c.configuration;
        EXPECT_EQ(flags.m_bCountdownEnabled, c.countdown) << c.configuration;
        EXPECT_EQ(flags.m_bExternalPageNavigation, c.navigation) << c.configuration;
    }
}

TEST(LobbyClientServicesTest, OnlyAnEnabledWellFormedServiceChangesTheFlags)
{
    SetTimeLimitCountdownEnabled(false);
    SetTimeLimitExternalPageNavigation(false);
    ClientServicesMap services;
    services[EPS_ENABLE_TIME_LIMITS] = SServiceData{true, "22", R"({"countdownEnabled":true})", 0};
    EXPECT_TRUE(ApplyTimeLimitService(services));
    EXPECT_TRUE(GetTimeLimitCountdownEnabled());
    EXPECT_FALSE(GetTimeLimitExternalPageNavigation());

    services[EPS_ENABLE_TIME_LIMITS] = SServiceData{true, "22", "not json", 0};
    EXPECT_FALSE(ApplyTimeLimitService(services));
    EXPECT_TRUE(GetTimeLimitCountdownEnabled());

    services[EPS_ENABLE_TIME_LIMITS] = SServiceData{false, "22", "{}", 0};
    EXPECT_FALSE(ApplyTimeLimitService(services));
    EXPECT_TRUE(GetTimeLimitCountdownEnabled());
    EXPECT_FALSE(ApplyTimeLimitService({}));
    SetTimeLimitCountdownEnabled(false);
}

} // namespace
