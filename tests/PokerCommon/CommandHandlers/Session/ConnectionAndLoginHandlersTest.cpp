// The road from the handshake answer to a logged-in player, and its restart
// after a drop, driven by frames of the loopback game server.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "notifications/ConnectionTracking/CClientConnectionTrackingNotification.h"
#include "notifications/Dialogs/CForceCloseDialogNotification.h"
#include "notifications/Session/SessionMessages.h"
#include "tests/PokerCommon/CommandHandlers/Session/SessionHandlerFixture.h"

#include "channel/client_server_handshake_response.pb.h"
#include "channel/fun_balance_update_event.pb.h"
#include "channel/player_personal_details_event.pb.h"
#include "channel/poker_login_response.pb.h"
#include "channel/poker_reconnect_response.pb.h"
#include "publisher/register_client_response.pb.h"

class SessionConnectionTest : public CSessionHandlerFixture
{
protected:
    // The connection milestones the lobby heard, in order.
    std::vector<int> Milestones()
    {
        std::vector<int> steps;
        const std::vector<int> ids = lobby->Ids();
        for (size_t i = 0; i < ids.size(); ++i)
            if (auto* step = dynamic_cast<CClientConnectionTrackingNotification*>(lobby->At(i).get()))
                steps.push_back(int(step->GetClientConnectionTracking()));
        return steps;
    }
    // Only what the handshake answer added: the start's own milestones came before.
    std::vector<int> MilestonesFromHandshake()
    {
        std::vector<int> steps = Milestones();
        steps.erase(steps.begin(), std::find(steps.begin(), steps.end(), int(ECCT_HANDSHAKE_RECEIVED)));
        return steps;
    }
};

TEST_F(SessionConnectionTest, HandshakeAnswerReportsTheRoadAndAsksForTheRegistration)
{
    m_flow.SendRegisterClientRequest = [] { return true; };
    Install();
    ASSERT_TRUE(Start());
    Push(60201, gen::ClientServerHandshakeResponse());
    Settle();
    EXPECT_EQ(MilestonesFromHandshake(), (std::vector<int>{ECCT_HANDSHAKE_RECEIVED, ECCT_REGISTER_CLIENT_SENT}));
}

TEST_F(SessionConnectionTest, HandshakeAnswerWithoutAQueuedRegistrationStopsAtTheAnswer)
{
    m_flow.SendRegisterClientRequest = [] { return false; };
    Install();
    ASSERT_TRUE(Start());
    Push(60201, gen::ClientServerHandshakeResponse());
    Settle();
    EXPECT_EQ(MilestonesFromHandshake(), (std::vector<int>{ECCT_HANDSHAKE_RECEIVED}));
}

TEST_F(SessionConnectionTest, RegistrationStoresTheSessionAndGoesOnInOrder)
{
    ASSERT_TRUE(Start());
    LogIn();
    gen::RegisterClientResponse response;
    response.set_error_code(0);
    response.set_session_id("S-42");
    response.set_network_currency("EUR");
    Push(50003, response);
    ASSERT_TRUE(WaitUntil([&] { return m_pHandler->GetClientRegistered(); }));
    Settle();
    {
        CPDataHolder store = m_pHandler->GetDataHolder();
        EXPECT_EQ(store->GetSessionState().GetSessionID(), "S-42");
        EXPECT_EQ(store->GetNetworkCurrency(), "EUR");
    }
    // The logged-in registration goes before the steps of a registered client.
    const std::vector<std::string> expected = {"SendServerTimeRequest",      "SendPublisherDebugInfo",
                                               "SendRegisterLoggedInClientRequest", "OnPublisherConnect",
                                               "SendPendingRecommendedGamesSubscription", "StartTournamentTimingUpdate",
                                               "LoadUrlsHandlerCommonTags", "ProcessRequestUrlsNotification",
                                               "RequestUrlIds"};
    EXPECT_EQ(Calls(), expected);
    const std::vector<int> steps = Milestones();
    EXPECT_NE(std::find(steps.begin(), steps.end(), int(ECCT_REGISTER_CLIENT_ACCEPTED)), steps.end());
}

struct SReconnectCase
{
    const char* name;
    bool hasCode;
    int code;
    size_t restoredNotes; // 108 directly to the lobby and through Notify
    bool restarted;       // logged out and a new handshake on the link
    bool errorDialog;     // 621 for class id 60014
};

class SessionReconnectTest : public CSessionHandlerFixture, public ::testing::WithParamInterface<SReconnectCase>
{
};

TEST_P(SessionReconnectTest, SessionRestoredOnlyWhenTheReconnectAnswerSaysSo)
{
    const SReconnectCase& c = GetParam();
    ASSERT_TRUE(Start());
    Subscribe({108, 621});
    LogIn();
    m_pHandler->SetLoggedIn(true);
    server.ClearRecord();
    gen::PokerReconnectResponse response;
    if (c.hasCode)
        response.set_error_code(c.code);
    Push(60014, response);
    Settle();
    EXPECT_EQ(CountOf(lobby, 108), c.restoredNotes);
    EXPECT_TRUE(Called("HandleReconnectDebugInfo"));
    EXPECT_EQ(Called("SendMessagesToServerOnTimerAfterLogin"), c.restoredNotes > 0);
    {
        CPDataHolder store = m_pHandler->GetDataHolder();
        EXPECT_EQ(store->IsLoggedIn(), !c.restarted);
    }
    EXPECT_EQ(m_pHandler->IsLoggedIn(), !c.restarted);
    EXPECT_EQ(Called("HandleLogOut"), c.restarted);
    EXPECT_EQ(Called("OnDisconnect"), c.restarted);
    if (c.restarted) {
        EXPECT_TRUE(WaitUntil([&] {
            const auto ids = server.ClassIds();
            return std::find(ids.begin(), ids.end(), 60200) != ids.end();
        }));
    }
    auto* error = Find<CPokerShowErrorSpecificDialogNotification>(lobby, 621);
    EXPECT_EQ(error != nullptr, c.errorDialog);
    if (error) {
        EXPECT_EQ(error->GetClassId(), 60014);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, SessionReconnectTest,
                         ::testing::Values(SReconnectCase{"resumed", true, 0, 2, false, false},
                                           SReconnectCase{"sessionLost", true, 7, 0, true, false},
                                           SReconnectCase{"noErrorCode", false, 0, 0, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionConnectionTest, LoginAnswerStoresTheAccountAndTellsTheModules)
{
    ASSERT_TRUE(Start());
    Subscribe({160, 106});
    gen::PokerLoginResponse response;
    response.set_error_code(0);
    response.set_username("alice");
    response.set_nickname("Ace");
    response.set_token("secret-token");
    response.set_real_mode(true);
    response.set_is_beginner(true);
    Push(60109, response);
    auto* login = Received<CPokerLoginNotification>(lobby, 160);
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->IsLoggedIn());
    EXPECT_EQ(login->GetErrorCode(), 0);
    EXPECT_EQ(login->GetPlayerUsername(), "alice");
    EXPECT_EQ(login->GetPlayerNickname(), "Ace");
    EXPECT_TRUE(login->GetIsRealPlayer());
    EXPECT_TRUE(login->GetIsBeginnerPlayer());
    EXPECT_TRUE(m_pHandler->IsLoggedIn());
    {
        CPDataHolder store = m_pHandler->GetDataHolder();
        EXPECT_TRUE(store->IsLoggedIn());
        EXPECT_EQ(store->GetAccountInfo().m_sUserName, "alice");
        EXPECT_EQ(store->GetAccountInfo().m_sLoginToken, "secret-token");
    }
    EXPECT_TRUE(Called("OnLoginComplete"));
    // A leftover inactivity dialog is closed in the lobby.
    auto* close = Received<CForceCloseDialogNotification>(lobby, 178);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetDialogIDs(), std::vector<int>{2055});

    // The personal details that follow keep the login's fields.
    gen::PlayerPersonalDetailsEvent details;
    details.set_city("Valletta");
    details.set_vip_level(3);
    details.set_avatar_id(-4);
    details.mutable_promo_avatar()->set_stage(gen::PromoAvatarStage(1));
    Push(60107, details);
    auto* player = Received<CPlayerDetailsNotification>(lobby, 106);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetCity(), "Valletta");
    EXPECT_EQ(player->GetVIPLevel(), 3);
    EXPECT_EQ(player->GetAvatarID(), 0);
    EXPECT_EQ(player->GetPromoAvatarStage(), -1); // a stage without a key counts as none
    CPDataHolder store = m_pHandler->GetDataHolder();
    EXPECT_EQ(store->GetAccountInfo().m_sNickname, "Ace");
}

TEST_F(SessionConnectionTest, RefusedLoginCarriesTheErrorAndStoresNothing)
{
    ASSERT_TRUE(Start());
    Subscribe({160});
    for (int code : {9501, 2027, 77}) {
        SCOPED_TRACE(code);
        const size_t before = CountOf(lobby, 160);
        gen::PokerLoginResponse response;
        response.set_error_code(code);
        response.set_username("mallory");
        Push(60109, response);
        auto* login = Received<CPokerLoginNotification>(lobby, 160, before);
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(login->GetErrorCode(), code);
        EXPECT_FALSE(login->IsLoggedIn());
        EXPECT_EQ(login->GetPlayerUsername(), "");
    }
    CPDataHolder store = m_pHandler->GetDataHolder();
    EXPECT_FALSE(store->IsLoggedIn());
    EXPECT_EQ(store->GetAccountInfo().m_sUserName, "");
}

TEST_F(SessionConnectionTest, PlayMoneyUpdatesAddUp)
{
    ASSERT_TRUE(Start());
    Subscribe({28});
    gen::FunBalanceUpdateEvent update;
    update.mutable_balance()->set_val(500);
    update.mutable_balance()->set_scale(2);
    Push(60031, update);
    Push(60031, update);
    Settle();
    CPDataHolder store = m_pHandler->GetDataHolder();
    EXPECT_EQ(store->GetFunBalance(), 1000);
}
