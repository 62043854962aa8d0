// Heartbeat and reconnect bookkeeping against a fixed "now".
#include "PokerCommon/DataStore/CConnectionHealthData.h"

#include <gtest/gtest.h>

namespace {

long long g_llNow = 0;

class ConnectionHealthTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_llNow = 1'000'000;
        SHeartBeatReconnectConfig config;
        config.m_iTimeLimit = 2000;
        config.m_iBadTimeExpiration = 30000;
        config.m_llHeartBeatReconnectMaxCountTime = 60;
        m_Data.SetHeartBeatReconnectConfig(config);
    }
    CConnectionHealthData m_Data;
};

} // namespace

TEST_F(ConnectionHealthTest, SlowAndUnansweredHeartbeatsCountUntilTheyExpire)
{
    const struct { long long stamp; int roundTrip; bool kept; } cases[] = {
        {g_llNow - 10, 2000, true}, {g_llNow - 20, 1999, false}, {g_llNow - 30, -2, false}};
    for (const auto& c : cases) {
        m_Data.AddHeartBeatBadRequest(c.stamp);
        m_Data.CheckHeartBeatBadRequest(c.stamp, c.roundTrip);
    }
    m_Data.CheckHeartBeatBadRequest(12345, 5000); // never sent: nothing
    m_Data.AddHeartBeatBadRequest(g_llNow - 30000);  // unanswered, at the limit
    m_Data.AddHeartBeatBadRequest(g_llNow - 30001);  // unanswered, expired
    EXPECT_EQ(m_Data.GetHeartBeatBadRequestCount(), 3);
    m_Data.RemoveExpiredHeartBeatBadRequest(g_llNow);
    EXPECT_EQ(m_Data.GetHeartBeatBadRequestCount(), 2);

    m_Data.CopyHeartBeatBadRequestsDebugInfo();
    m_Data.ClearHeartBeatBadRequests();
    EXPECT_EQ(m_Data.GetHeartBeatBadRequestDebugInfo().at(g_llNow - 10), 2000);
    EXPECT_EQ(m_Data.GetHeartBeatBadRequestDebugInfo().at(g_llNow - 30000), -1);
}

TEST_F(ConnectionHealthTest, ReconnectStampsLeaveTheWindowAndRoundTripsAreReadOnce)
{
    for (long long age : {60001, 60000, 10})
        m_Data.AddHeartBeatReconnectRetry(g_llNow - age);
    m_Data.RemoveExpiredHeartBeatReconnectRetry(g_llNow);
    EXPECT_EQ(m_Data.GetHeartBeatReconnectRetriesCount(), 2);

    m_Data.SetHeartBeatRoundTripData(150);
    SHeartBeatRoundTripData read;
    m_Data.GetHeartBeatRoundTripData(read);
    EXPECT_TRUE(read.m_bSet);
    EXPECT_EQ(read.m_iRoundTrip, 150);
    m_Data.GetHeartBeatRoundTripData(read);
    EXPECT_FALSE(read.m_bSet);
    EXPECT_EQ(read.m_iRoundTrip, 0);
}
