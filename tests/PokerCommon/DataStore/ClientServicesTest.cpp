// Client services across a new client configuration, and the usage-tracking
// actions the server turns off.
#include "PokerCommon/DataStore/CPokerDataHolder.h"

#include <gtest/gtest.h>

TEST(ClientServicesTest, ResetKeepsOnlyTheLotteryService)
{
    CPokerDataHolder store;
    SServiceData on;
    on.m_bEnabled = true;
    store.SetClientService(EPokerServices(16), on);
    store.SetClientService(EPokerServices(41), on);
    store.ResetClientServices();
    EXPECT_TRUE(store.IsServiceEnabled(EPokerServices(16)));
    EXPECT_FALSE(store.IsServiceExist(EPokerServices(41)));

    CPokerDataHolder other;
    other.SetClientService(EPokerServices(41), on);
    other.ResetClientServices();
    EXPECT_TRUE(other.GetClientServices().empty());
}

TEST(ClientServicesTest, TrackingActionsDisabledPerSource)
{
    CPokerDataHolder store;
    store.ProcessTrackabilityActionsDisabled(
        R"({"disableTracking":[{"sourceCode":2,"actionCodes":[5,7]},{"sourceCode":4,"actionCodes":[]},)"
        R"({"sourceCode":3},{"actionCodes":[1]},{"sourceCode":6,"actionCodes":[1]},{"sourceCode":6,"actionCodes":[2]}]})");
    const struct { int source; int action; bool enabled; } cases[] = {
        {2, 5, false}, {2, 6, true}, {4, 1, false}, {3, 9, false}, {6, 1, true}, {6, 2, false}, {9, 1, true}};
    for (const auto& c : cases)
        EXPECT_EQ(store.IsTrackabilityActionEnabled(c.source, c.action), c.enabled) << c.source << " " << c.action;

    // Not an object, or not JSON at all: nothing is disabled any more.
    for (const char* text : {"[1,2]", "{not json", "{}"}) {
        store.ProcessTrackabilityActionsDisabled(text);
        EXPECT_TRUE(store.IsTrackabilityActionEnabled(2, 5)) << text;
    }
}
