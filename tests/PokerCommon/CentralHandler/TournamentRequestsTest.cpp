// Tournament send-data rows as the loopback game server receives them.
#include "notifications/DataObjects/SendDataClasses.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"

#include "channel/completed_tournaments_request.pb.h"
#include "channel/deals/deal_choice_request.pb.h"
#include "channel/rematch/tournament_rematch_request.pb.h"
#include "channel/subscribe_flights_grid_request.pb.h"
#include "channel/subscribe_satellites_grid_request.pb.h"
#include "channel/tournament_unregister_request.pb.h"
#include "publisher/tokens/tokens_tournament_lookout_request.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;

using TournamentRequestsTest = CPeerHandlerFixture;

TEST_F(TournamentRequestsTest, RematchAnswers)
{
    ASSERT_TRUE(StartConnected());
    struct Case
    {
        long long tournament;
        int action;
        int method;
        long long token;
    };
    const Case cases[] = {
        {9, 0, 2, 55},  // accept with a token
        {9, 1, 2, -1},  // decline: no buy-in, no token
        {9, 0, 0, 0},   // token code 0 still goes
        {9, -1, 0, 5},  // no answer: nothing
        {0, 0, 0, 5},   // no tournament: nothing
    };
    for (const Case& c : cases) {
        auto data = Data<CSendTourRematchRequestNotification>();
        data->SetTournamentCode(c.tournament);
        data->SetActionType(c.action);
        data->SetRegistrationMethod(c.method);
        data->SetRegisterTokenCode(c.token);
        m_pHandler->SendData(data);
    }
    m_pHandler->SendData(Data<CSendCompletedTourneysNotification>()); // marker: it goes out last
    Await<gen::CompletedTournamentsRequest>(60159, 1);
    const auto sent = ReceivedByPeer<gen::TournamentRematchRequest>(60128);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].player_action(), gen::RematchRequestPlayerAction(0));
    EXPECT_EQ(sent[0].buyin_type(), gen::RM_TOKEN);
    EXPECT_EQ(sent[0].token_code(), 55);
    EXPECT_EQ(sent[1].player_action(), gen::RematchRequestPlayerAction(1));
    EXPECT_FALSE(sent[1].has_buyin_type());
    EXPECT_FALSE(sent[1].has_token_code());
    EXPECT_TRUE(sent[2].has_token_code());
    EXPECT_EQ(sent[2].token_code(), 0);
}

TEST_F(TournamentRequestsTest, UnregistrationLookoutGridsAndDeals)
{
    ASSERT_TRUE(StartConnected());
    auto unregister = Data<CPokerTournamentUnregisterRequestSendData>();
    unregister->SetTournamentCode(77);
    unregister->SetRegistrationsList({0, -1, 2});
    m_pHandler->SendData(unregister);
    auto lookout = Data<CSendTokensTournamentLookoutRequest>();
    lookout->SetTokenCode(4040);
    m_pHandler->SendData(lookout);
    auto satellites = Data<CPokerSubscribeSatellitesGridRequest>();
    satellites->SetTournamentCode(78);
    m_pHandler->SendData(satellites);
    auto flights = Data<CPokerSubscribeFlightsGridRequest>();
    flights->SetTournamentCode(79);
    m_pHandler->SendData(flights);
    auto deal = Data<CSendDealChoiceRequestNotification>();
    deal->SetTournamentCode(80);
    deal->SetTableCode(81);
    deal->SetDealChecked(true);
    m_pHandler->SendData(deal);

    const auto unregs = Await<gen::TournamentUnregisterRequest>(20011, 1);
    ASSERT_EQ(unregs.size(), 1u);
    EXPECT_EQ(unregs[0].container_code(), 77);
    EXPECT_FALSE(unregs[0].has_password());
    ASSERT_EQ(unregs[0].registrations_size(), 3);
    EXPECT_EQ(unregs[0].registrations(0).registration_method(), gen::RM_REAL_MONEY);
    EXPECT_TRUE(unregs[0].registrations(0).has_registration_method());
    EXPECT_FALSE(unregs[0].registrations(1).has_registration_method());
    EXPECT_EQ(unregs[0].registrations(2).registration_method(), gen::RM_TOKEN);

    const auto lookouts = Await<gen::TokensTournamentLookoutRequest>(50046, 1);
    ASSERT_EQ(lookouts.size(), 1u);
    EXPECT_EQ(lookouts[0].request_id(), "lobbyTokensId");
    EXPECT_TRUE(lookouts[0].all_tournaments());
    ASSERT_EQ(lookouts[0].tokens_list_size(), 1);
    EXPECT_EQ(lookouts[0].tokens_list(0), 4040);
    EXPECT_EQ(lookouts[0].tournament_entry_list_size(), 0);

    const auto satelliteGrids = Await<gen::SubscribeSatellitesGridRequest>(50071, 1);
    ASSERT_EQ(satelliteGrids.size(), 1u);
    EXPECT_EQ(satelliteGrids[0].container_code(), 78);
    const auto flightGrids = Await<gen::SubscribeFlightsGridRequest>(50076, 1);
    ASSERT_EQ(flightGrids.size(), 1u);
    EXPECT_EQ(flightGrids[0].container_code(), 79);
    const auto deals = Await<gen::DealChoiceRequest>(97002, 1);
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_EQ(deals[0].container_code(), 80);
    EXPECT_EQ(deals[0].table_code(), 81);
    EXPECT_TRUE(deals[0].deal_choice());
}
