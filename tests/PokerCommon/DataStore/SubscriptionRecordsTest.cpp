// Records of open server subscriptions, temporary-token requests, pending
// URLs and registered resources.
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"

#include <gtest/gtest.h>

namespace {

SActiveSubscription Subscription(int classId, EActiveSubscriptionType type = EAST_OTHER)
{
    SActiveSubscription s;
    s.m_pSubscribeRequest = CPokerSharedPointer<CProtoLayerCommon>(CProtoLayerFactory::GetObjectByClassId(classId));
    s.m_eType = type;
    return s;
}

} // namespace

TEST(SubscriptionRecordsTest, ServerClosedSubscriptionsAreForgottenByTheirClass)
{
    CPokerDataHolder store;
    CActiveSubscriptions& subscriptions = store.GetActiveSubscriptions();
    const int container = 50013; // container and filter subscriptions
    const int filter = 50017;
    ASSERT_TRUE(Subscription(container).m_pSubscribeRequest);
    subscriptions.AddActiveSubscription("a", Subscription(container));
    subscriptions.AddActiveSubscription("b", Subscription(container));
    subscriptions.AddActiveSubscription("c", Subscription(filter));
    subscriptions.AddActiveSubscription("c", Subscription(filter, EAST_RECOMMENDED_GAMES)); // second wins
    EXPECT_EQ(subscriptions.GetActiveSubscription().at("c").m_eType, EAST_RECOMMENDED_GAMES);
    EXPECT_EQ(subscriptions.RemoveSubscriptionsByProtoType(12345), 0);
    EXPECT_EQ(subscriptions.RemoveSubscriptionsByProtoType(container), 2);
    EXPECT_TRUE(subscriptions.IsSubscriptionExists("c"));
    subscriptions.MarkAllActiveSubsciptions(EAST_OTHER);
    EXPECT_EQ(subscriptions.GetActiveSubscription().at("c").m_eType, EAST_OTHER);
}

TEST(SubscriptionRecordsTest, TokenRequestsAreReadOnceAndResourcesByDownloader)
{
    CPokerDataHolder store;
    store.AddTemptokenRequestData("k", "v");
    EXPECT_EQ(store.GetTempTokenReuestData("k"), "v");
    EXPECT_EQ(store.GetTempTokenReuestData("k"), "");
    store.AddTemptokenResponseData("k", "t");
    EXPECT_EQ(store.GetTemptokenNewValueFromResponse("k"), "t");
    EXPECT_EQ(store.GetTemptokenNewValueFromResponse("k"), "");

    store.AddExternalResourceRegistered(EPokerServices(43), "avatars");
    store.AddExternalResourceRegistered(EPokerServices(12), "other");
    EXPECT_EQ(store.GetTypeResourcesRegistered(EPokerServices(43)), (std::set<std::string>{"avatars"}));
    store.RemoveExternalResourceRegistered(EPokerServices(43), "avatars");
    EXPECT_TRUE(store.GetTypeResourcesRegistered(EPokerServices(43)).empty());
    EXPECT_FALSE(store.IsExternalResourceRegistered(EPokerServices(43), "avatars"));
}
