// Leaderboard requests against the loopback game server, with the store's
// count of listeners per leaderboard.
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/Leaderboards/CSendUnsubscribeLeaderboardsRequest.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"

#include "channel/leaderboards/get_leaderboards_request.pb.h"
#include "channel/leaderboards/get_table_leaderboard_request.pb.h"
#include "channel/leaderboards/optin_leaderboard_request.pb.h"
#include "channel/leaderboards/subscribe_leaderboards_request.pb.h"
#include "channel/leaderboards/unsubscribe_leaderboards_request.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

const SLeaderboardSubscriptionInfo kLobby{true, false, 0};
const SLeaderboardSubscriptionInfo kTable{false, true, 0};

class LeaderboardRequestsTest : public CPeerHandlerFixture
{
protected:
    bool Subscribe(const TLeaderboardSubscriptions& entries)
    {
        CPokerSharedPointer<CSendSubscribeLeaderboardsRequest> data(
            CSendSubscribeLeaderboardsRequest::Construct(EPM_UNKNOWN, 0));
        data->SetLeaderboardsSubscriptions(entries);
        return m_pHandler->SendSubscribeLeaderboardsRequest(data);
    }
    bool Unsubscribe(const TLeaderboardSubscriptions& entries)
    {
        CPokerSharedPointer<CSendUnsubscribeLeaderboardsRequest> data(
            CSendUnsubscribeLeaderboardsRequest::Construct(EPM_UNKNOWN, 0));
        data->SetLeaderboardsUnsubscriptions(entries);
        return m_pHandler->SendUnsubscribeLeaderboardsRequest(data);
    }
    static std::vector<long long> Codes(const google::protobuf::RepeatedPtrField<gen::LBSubscription>& list)
    {
        std::vector<long long> codes;
        for (const gen::LBSubscription& s : list) {
            EXPECT_EQ(s.subscription_type(), gen::LBST_TAB);
            codes.push_back(s.leaderboard_code());
        }
        return codes;
    }
    // A get-leaderboards request as a marker: what was queued before it has arrived.
    void Barrier(size_t markers)
    {
        CPokerSharedPointer<CSendGetLeaderboardsRequest> data(CSendGetLeaderboardsRequest::Construct(EPM_UNKNOWN, 0));
        m_pHandler->SendData(data);
        EXPECT_TRUE(WaitUntil([&] { return ReceivedByPeer<gen::GetLeaderboardsRequest>(60701).size() >= markers; }, 10000));
    }
};

} // namespace

TEST_F(LeaderboardRequestsTest, OnlyFirstAndLastListenersReachTheServer)
{
    ASSERT_TRUE(StartConnected());
    EXPECT_TRUE(Subscribe({{2, kTable}}));
    EXPECT_TRUE(Subscribe({{1, kLobby}, {2, kLobby}, {3, kTable}}));
    EXPECT_FALSE(Subscribe({{3, kTable}}));   // counted, nothing to tell
    EXPECT_FALSE(Subscribe({}));
    EXPECT_FALSE(Unsubscribe({{3, kTable}})); // one table still listens
    EXPECT_TRUE(Unsubscribe({{3, kTable}}));
    Barrier(1);
    const auto subscribes = ReceivedByPeer<gen::SubscribeLeaderboardsRequest>(60703);
    ASSERT_EQ(subscribes.size(), 2u);
    EXPECT_EQ(Codes(subscribes[0].subscriptions()), (std::vector<long long>{2}));
    EXPECT_EQ(Codes(subscribes[1].subscriptions()), (std::vector<long long>{1, 3}));
    const auto unsubscribes = ReceivedByPeer<gen::UnsubscribeLeaderboardsRequest>(60708);
    ASSERT_EQ(unsubscribes.size(), 1u);
    EXPECT_EQ(Codes(unsubscribes[0].subscriptions()), (std::vector<long long>{3}));
    CPDataHolder holder = m_pHandler->GetDataHolder();
    EXPECT_EQ(holder->GetLeaderboardSubscription().count(3), 0u);
    EXPECT_EQ(holder->GetLeaderboardSubscription().count(2), 1u);
}

// What the server could not be told is not counted: the next listener still
// reaches the server.
TEST_F(LeaderboardRequestsTest, ChangesTheServerWasNotToldOfAreNotCounted)
{
    ASSERT_TRUE(StartConnected());
    EXPECT_TRUE(Subscribe({{7, kLobby}}));
    Barrier(1);
    ASSERT_TRUE(TakeLinkDown());
    EXPECT_FALSE(Subscribe({{8, kTable}}));
    EXPECT_FALSE(Unsubscribe({{7, kLobby}}));
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        EXPECT_EQ(holder->GetLeaderboardSubscription().count(8), 0u);
        ASSERT_EQ(holder->GetLeaderboardSubscription().count(7), 1u);
        EXPECT_TRUE(holder->GetLeaderboardSubscription().at(7).m_bLobbyTab);
    }
    ASSERT_TRUE(BringLinkBack());
    server.ClearRecord();
    EXPECT_TRUE(Subscribe({{8, kTable}}));
    Barrier(1);
    const auto subscribes = ReceivedByPeer<gen::SubscribeLeaderboardsRequest>(60703);
    ASSERT_EQ(subscribes.size(), 1u);
    EXPECT_EQ(Codes(subscribes[0].subscriptions()), (std::vector<long long>{8}));
}

TEST_F(LeaderboardRequestsTest, OptInAndTableLeaderboardCarryTheirFields)
{
    ASSERT_TRUE(StartConnected());
    CPokerSharedPointer<CSendOptInLeaderboardRequest> optIn(CSendOptInLeaderboardRequest::Construct(EPM_UNKNOWN, 0));
    optIn->SetLeaderboardCode(4455);
    m_pHandler->SendData(optIn);
    CPokerSharedPointer<CSendGetTableLeaderboardRequest> table(
        CSendGetTableLeaderboardRequest::Construct(EPM_CASH_TABLE, 3));
    table->SetContainerCode(9876);
    table->SetLeaderboardContainerType(gen::LCT_SPEED_ROOM);
    m_pHandler->SendData(table);
    Barrier(1);
    const auto optIns = ReceivedByPeer<gen::OptInLeaderboardRequest>(60705);
    ASSERT_EQ(optIns.size(), 1u);
    EXPECT_EQ(optIns[0].leaderboard_id(), 4455);
    const auto tables = ReceivedByPeer<gen::GetTableLeaderboardRequest>(60710);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].container_code(), 9876);
    EXPECT_EQ(tables[0].container_type(), gen::LCT_SPEED_ROOM);
}
