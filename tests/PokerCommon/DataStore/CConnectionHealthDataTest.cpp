// Heart-beat and reconnect bookkeeping of the data store: the limits that
// decide whether an answer is bad, when entries expire and what is read once.
#include "PokerCommon/DataStore/CConnectionHealthData.h"

#include <gtest/gtest.h>

namespace {

struct SBadRequestCase
{
    int32_t roundTrip;
    bool staysBad;
};

class HeartBeatAnswerTest : public ::testing::TestWithParam<SBadRequestCase>
{
};

TEST_P(HeartBeatAnswerTest, SlowAnswerStaysBadFastOneClearsItsRequest)
{
    CConnectionHealthData health; // time limit 2000 ms by default
    health.AddHeartBeatBadRequest(1000);
    health.CheckHeartBeatBadRequest(1000, GetParam().roundTrip);
    EXPECT_EQ(health.GetHeartBeatBadRequestCount(), GetParam().staysBad ? 1 : 0);
    health.CopyHeartBeatBadRequestsDebugInfo();
    if (GetParam().staysBad)
        EXPECT_EQ(health.GetHeartBeatBadRequestDebugInfo().at(1000), GetParam().roundTrip);
}

INSTANTIATE_TEST_SUITE_P(TimeLimit, HeartBeatAnswerTest,
                         ::testing::Values(SBadRequestCase{1999, false}, SBadRequestCase{2000, true},
                                           SBadRequestCase{0, false}, SBadRequestCase{5000, true}));

} // namespace

TEST(ConnectionHealthData, AnswerToAnUnknownRequestChangesNothing)
{
    CConnectionHealthData health;
    health.AddHeartBeatBadRequest(10);
    health.CheckHeartBeatBadRequest(11, 5);
    EXPECT_EQ(health.GetHeartBeatBadRequestCount(), 1);
}

TEST(ConnectionHealthData, EntriesExactlyAtTheLimitStayOlderOnesGo)
{
    CConnectionHealthData health;
    const int64_t now = 1'000'000;
    health.AddHeartBeatBadRequest(now - 30000);
    health.AddHeartBeatBadRequest(now - 30001);
    health.RemoveExpiredHeartBeatBadRequest(now);
    EXPECT_EQ(health.GetHeartBeatBadRequestCount(), 1);

    health.AddHeartBeatReconnectRetry(now - 60000);
    health.AddHeartBeatReconnectRetry(now - 60001);
    health.AddHeartBeatReconnectRetry(now);
    health.RemoveExpiredHeartBeatReconnectRetry(now);
    EXPECT_EQ(health.GetHeartBeatReconnectRetriesCount(), 2);
}

TEST(ConnectionHealthData, RoundTripIsReadOnce)
{
    CConnectionHealthData health;
    health.SetHeartBeatRoundTripData(42);
    SHeartBeatRoundTripData first;
    SHeartBeatRoundTripData second;
    health.GetHeartBeatRoundTripData(first);
    health.GetHeartBeatRoundTripData(second);
    EXPECT_TRUE(first.m_bSet);
    EXPECT_EQ(first.m_iRoundTrip, 42);
    EXPECT_FALSE(second.m_bSet);
    EXPECT_EQ(second.m_iRoundTrip, 0);
}

TEST(ConnectionHealthData, OutageRecordKeepsFirstValuesUntilCleared)
{
    CConnectionHealthData health;
    health.SetClientDisconnectTime(0); // not a time
    EXPECT_FALSE(health.GetClientConnectionInfo().m_bDisconnectTimeSet);
    health.SetDisconnectFromHeartBeat(true);
    health.SetClientDisconnectTime(500);
    health.SetDisconnectFromHeartBeat(false);
    health.SetClientDisconnectTime(900);
    EXPECT_EQ(health.GetClientConnectionInfo().m_llDisconnectTime, 500);
    EXPECT_TRUE(health.GetClientConnectionInfo().m_bDisconnectFromHeartBeat);
    health.ClearClientConnectionInfo();
    health.SetClientDisconnectTime(900);
    EXPECT_EQ(health.GetClientConnectionInfo().m_llDisconnectTime, 900);
}
