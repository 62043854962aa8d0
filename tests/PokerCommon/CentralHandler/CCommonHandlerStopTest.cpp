// The ordered stop against a real TLS game-server peer on loopback.
#include "PokerCommon/CentralHandler/CCommonHandlerNotifications.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CServerConfig.h"
#include "PokerCommon/Protocol/Socket/CSocket.h"
#include "channel/poker_logout_request.pb.h"
#include "channel/set_player_settings_request.pb.h"
#include "channel/leaderboards/unsubscribe_leaderboards_request.pb.h"
#include "channel/unsubscribe_table_promo_request.pb.h"
#include "publisher/unsubscribe_container_request.pb.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "tests/PokerCommon/CentralHandler/CTestTopModule.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"
#include "tests/support/CTestGameServer.h"
#include "tests/support/TestWait.h"

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

class StopTest : public CPeerHandlerFixture
{
};

} // namespace

TEST_F(StopTest, CloseTimeSettingsAndLogoutAreWrittenBeforeTheConnectionCloses)
{
    ASSERT_TRUE(server.Listen());
    CServerConfig config = m_pHandler->GetServerConfig();
    config.m_vecServers = {{"localhost", server.Port()}};
    m_pHandler->SetServerConfig(config);

    std::vector<CTestTopModule*> made;
    m_pHandler->SetModuleFactoryForTests(
        [&](EPokerModules type, long long code, RIraviObject*, CPokerSharedPointer<RIraviObject>& module) {
            made.push_back(new CTestTopModule(type, static_cast<unsigned long long>(code), 1000));
            module = CPokerSharedPointer<RIraviObject>(made.back());
        },
        [](RIraviObject*) {});
    m_pHandler->GetDataHolder()->SetMaxTablesCount(4);
    // The modules never say they are ready: the final wait runs out in short steps.
    m_pHandler->SetDestroyWaitStepMs(10);
    InitiateAndSettle();
    ASSERT_TRUE(WaitUntil([&] { return !server.Frames().empty() && server.HasClient(); }));
    // The start made the lobby and then the dialog manager.
    ASSERT_EQ(made.size(), 2u);
    m_pHandler->CreateModule(EPM_CASH_TABLE, 21);
    ASSERT_EQ(made.size(), 3u);
    CTestTopModule* lobby = made[0];
    CTestTopModule* table = made[2];
    EXPECT_EQ(made[1]->GetModuleIdentity()->m_eModuleType, EPM_DIALOG_MANAGER);
    ASSERT_TRUE(table->WaitFor(4));
    server.ClearRecord();

    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetSettingStoredOnClose("zoom", "2");
        holder->SetSettingStoredOnClose("avatar", "7");
        // Loyalty promo tags and a leaderboard the lobby listens to.
        holder->GetMissionDataHolder().AddLoyaltyMissionsPromoTag(11);
        holder->GetMissionDataHolder().AddLoyaltyMissionsPromoTag(12);
        SLeaderboardSubscriptionInfo lobbyTab;
        lobbyTab.m_bLobbyTab = true;
        holder->AddLeaderboardSubscription(5, lobbyTab);
    }
    // The stop notification's row runs the stop.
    EXPECT_TRUE(m_pHandler->HandleNotification(CPokerSharedPointer<RIraviShareCommunication>(
        new CPokerPlainNotification(EPN_STOP_COMMON_HANDLER, EPM_UNKNOWN, 0, "CStopCommonHandlerNotification"))));

    // Every module was hidden on the way.
    EXPECT_EQ(table->Ids().back(), EPN_HIDE_MODULE);
    EXPECT_EQ(lobby->Ids().back(), EPN_HIDE_MODULE);

    // The link is gone and the client thread has ended.
    ASSERT_TRUE(WaitUntil([&] { return !server.HasClient(); }));
    EXPECT_TRUE(WaitUntil([&] { return !m_pHandler->IsClientThreadRunning(); }));
    EXPECT_EQ(server.AcceptedCount(), 1);
    const std::vector<SReceivedFrame>& frames = server.Frames();
    ASSERT_GE(frames.size(), 3u);
    // Close-time settings in key order, then the table positions and the
    // remembered lobby screens, the logout last.
    std::vector<std::string> keys;
    std::map<std::string, std::string> values;
    for (const SReceivedFrame& frame : frames) {
        if (frame.classId != 60140)
            continue;
        generated::SetPlayerSettingsRequest request;
        ASSERT_TRUE(request.ParseFromArray(frame.payload.constData(), int(frame.payload.size())));
        for (const auto& pair : request.player_settings()) {
            keys.push_back(pair.key());
            values[pair.key()] = pair.value();
        }
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"avatar", "zoom", "modulesState", "positioner"}));
    std::string modulesState;
    m_pHandler->GetRememberModuleLastState().StoreSettings(modulesState);
    EXPECT_FALSE(modulesState.empty());
    EXPECT_EQ(values["modulesState"], modulesState);
    // The loyalty missions, leaderboards and lobby unsubscriptions go, in
    // this order, between the close-time settings and the stored positions.
    std::vector<int> order;
    for (const SReceivedFrame& frame : frames) {
        if (frame.classId == 50096 || frame.classId == 50099 || frame.classId == 60140 || frame.classId == 60112 ||
            frame.classId == 90021 || frame.classId == 60708)
            order.push_back(frame.classId);
    }
    EXPECT_EQ(order, (std::vector<int>{60140, 60140, 90021, 60708, 50096, 50099, 60140, 60112}));
    for (const SReceivedFrame& frame : frames) {
        if (frame.classId == 90021) {
            generated::UnsubscribeTablePromoRequest loyalty;
            ASSERT_TRUE(loyalty.ParseFromArray(frame.payload.constData(), int(frame.payload.size())));
            EXPECT_EQ(std::vector<int>(loyalty.tags_ids().begin(), loyalty.tags_ids().end()), (std::vector<int>{11, 12}));
        } else if (frame.classId == 60708) {
            generated::UnsubscribeLeaderboardsRequest leaderboards;
            ASSERT_TRUE(leaderboards.ParseFromArray(frame.payload.constData(), int(frame.payload.size())));
            ASSERT_EQ(leaderboards.subscriptions_size(), 1);
            EXPECT_EQ(leaderboards.subscriptions(0).leaderboard_code(), 5);
            EXPECT_EQ(leaderboards.subscriptions(0).subscription_type(), generated::LBST_TAB);
        }
    }
    EXPECT_TRUE(m_pHandler->GetDataHolder()->GetLeaderboardSubscription().empty());
    EXPECT_EQ(frames.back().classId, 60112);
    generated::PokerLogoutRequest logout;
    ASSERT_TRUE(logout.ParseFromArray(frames.back().payload.constData(), int(frames.back().payload.size())));
    EXPECT_EQ(logout.reason(), 0);
}

TEST_F(StopTest, ActiveSubscriptionIsClosedOnlyOnceItsUnsubscribeWasAccepted)
{
    CPokerSharedPointer<CProtoLayerCommon> unsubscribe(CProtoLayerCommon::CreateForClassId(50015));
    ASSERT_TRUE(unsubscribe);
    auto* body = dynamic_cast<generated::UnsubscribeContainerRequest*>(unsubscribe->GetCommonMsg());
    ASSERT_NE(body, nullptr);
    body->add_container_ids_list(5);
    body->set_container_type(1);
    body->set_request_id("CL7");
    SActiveSubscription subscription;
    subscription.m_pUnsubscribeRequest = unsubscribe;
    m_pHandler->GetDataHolder()->GetActiveSubscriptions().AddActiveSubscription("CL7", subscription);

    // No connection yet: the entry stays for a later attempt.
    m_pHandler->UnsubscribeActiveSubscribtionRequest("CL7");
    m_pHandler->UnsubscribeActiveSubscribtionRequest("CL8"); // unknown: nothing
    EXPECT_EQ(m_pHandler->GetDataHolder()->GetActiveSubscriptions().Size(), 1u);

    ASSERT_TRUE(StartConnected());

    m_pHandler->UnsubscribeActiveSubscribtionRequest("CL7");
    EXPECT_EQ(m_pHandler->GetDataHolder()->GetActiveSubscriptions().Size(), 0u);
    ASSERT_TRUE(WaitUntil([&] { return server.Frames().back().classId == 50015; }));
    generated::UnsubscribeContainerRequest sent;
    ASSERT_TRUE(sent.ParseFromArray(server.Frames().back().payload.constData(), int(server.Frames().back().payload.size())));
    EXPECT_EQ(sent.request_id(), "CL7");
}
