// Per-tag subscriber bookkeeping of the missions store and the listener
// counts of leaderboards in the data store.
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/DataStore/Missions/CMissionsDataHolder.h"

#include <gtest/gtest.h>

TEST(MissionsDataHolderTest, ATagIsNewForItsFirstSubscriberAndFreedWithItsLast)
{
    CMissionsDataHolder missions;
    EXPECT_TRUE(missions.AddTableSubscription(7, 71));
    EXPECT_FALSE(missions.AddTableSubscription(7, 72));
    EXPECT_FALSE(missions.AddTableSubscription(7, 72)); // already there
    EXPECT_FALSE(missions.AddSpeedTableSubscription(7, 500));
    EXPECT_FALSE(missions.RemoveTableSubscription(7, 71));
    EXPECT_FALSE(missions.RemoveTableSubscription(7, 72));
    EXPECT_FALSE(missions.RemoveTableSubscription(7, 999)); // never added: no change
    EXPECT_TRUE(missions.RemoveSpeedTableSubscription(7, 500));
    SMissionsTableSubscribeData out;
    EXPECT_FALSE(missions.GetSubscribedDataByTag(7, out));
    EXPECT_FALSE(missions.RemoveTableSubscription(7, 72)); // no entry any more
    EXPECT_FALSE(missions.RemoveLobbySubscription(7));

    // A tag of a table and the lobby is freed only by the last of them.
    EXPECT_TRUE(missions.AddTournamentTableSubscription(3, 900));
    EXPECT_FALSE(missions.AddLobbySubscription(3));
    EXPECT_FALSE(missions.RemoveLobbySubscription(3));
    ASSERT_TRUE(missions.GetSubscribedDataByTag(3, out));
    EXPECT_EQ(out.m_iTag, 3);
    EXPECT_FALSE(out.m_bLobby);
    EXPECT_EQ(out.m_setTournamentCodes, (std::set<long long>{900}));
    EXPECT_TRUE(missions.RemoveTournamentTableSubscription(3, 900));
    EXPECT_TRUE(missions.AddLobbySubscription(4));
    EXPECT_FALSE(missions.RemoveTableSubscription(4, 1)); // the lobby still holds it
    EXPECT_TRUE(missions.RemoveLobbySubscription(4));
}

TEST(MissionsDataHolderTest, SubscribersOfSeveralTagsAreUnitedAndLogOutForgetsOnlySubscriptions)
{
    CMissionsDataHolder missions;
    missions.AddLobbySubscription(3);
    missions.AddTableSubscription(7, 71);
    missions.AddSpeedTableSubscription(7, 500);
    missions.AddTableSubscription(8, 72);
    SMissionsTableSubscribeData out;
    out.m_iTag = 42;
    missions.GetSubscribedModulesByTags({3, 7, 99}, out);
    EXPECT_EQ(out.m_iTag, 42);
    EXPECT_TRUE(out.m_bLobby);
    EXPECT_EQ(out.m_setTableCodes, (std::set<long long>{71}));
    EXPECT_EQ(out.m_setSpeedRoomCodes, (std::set<long long>{500}));
    SMissionsTableSubscribeData nothing;
    missions.GetSubscribedModulesByTags({99}, nothing);
    EXPECT_FALSE(nothing.m_bLobby);
    EXPECT_TRUE(nothing.m_setTableCodes.empty());

    missions.AddMissionsLobbyPromoTag(3);
    missions.AddLoyaltyMissionsPromoTag(11);
    missions.AddLoyaltyMissionsPromoTag(11);
    missions.SetReceivedPromoTags(true);
    missions.ClearMissionsOnLogOut();
    EXPECT_FALSE(missions.GetSubscribedDataByTag(7, out));
    EXPECT_EQ(missions.GetMissionsLobbyPromoTags(), (std::vector<int32_t>{3}));
    EXPECT_EQ(missions.GetLoyaltyMissionsPromoTags(), (std::vector<int32_t>{11, 11}));
    EXPECT_TRUE(missions.GetReceivedPromoTags());
    // After the log-out the next table is again the first subscriber.
    EXPECT_TRUE(missions.AddTableSubscription(7, 71));
}

TEST(LeaderboardSubscriptionsTest, TheServerIsToldOnlyOfTheFirstAndTheLastListener)
{
    CPokerDataHolder store;
    SLeaderboardSubscriptionInfo table;
    table.m_bTable = true;
    SLeaderboardSubscriptionInfo lobby;
    lobby.m_bLobbyTab = true;

    EXPECT_TRUE(store.AddLeaderboardSubscription(5, table));
    EXPECT_FALSE(store.AddLeaderboardSubscription(5, table));
    EXPECT_EQ(store.GetLeaderboardSubscription().at(5).m_iCount, 2);
    EXPECT_FALSE(store.RemoveLeaderboardSubscription(5, table));
    EXPECT_TRUE(store.RemoveLeaderboardSubscription(5, table));
    EXPECT_TRUE(store.GetLeaderboardSubscription().empty());
    EXPECT_FALSE(store.RemoveLeaderboardSubscription(5, table));

    EXPECT_TRUE(store.AddLeaderboardSubscription(6, lobby));
    EXPECT_FALSE(store.AddLeaderboardSubscription(6, table));
    EXPECT_FALSE(store.RemoveLeaderboardSubscription(6, lobby)); // a table still listens
    EXPECT_TRUE(store.RemoveLeaderboardSubscription(6, table));
}

TEST(NotificationGroupsTest, AGroupIsCopiedOutOnlyWhenStored)
{
    CPokerDataHolder store;
    SNotificationData bingo;
    bingo.m_llIdentifier = 5;
    store.SetNotifications({{NGT_BINGO, {NGT_BINGO, {bingo}}}});
    std::vector<SNotificationData> out;
    EXPECT_FALSE(store.GetNotificationsByType(NGT_MISSIONS, out));
    EXPECT_TRUE(out.empty());
    ASSERT_TRUE(store.GetNotificationsByType(NGT_BINGO, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].m_llIdentifier, 5);
}
