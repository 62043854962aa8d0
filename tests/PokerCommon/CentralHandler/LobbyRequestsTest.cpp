// Tournament registration, satellites grid, favourites and quick join as the
// loopback game server receives them.
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/STicketData.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "lobby/Styles/CPokerStyles.h"
#include "notifications/LobbyContainers/EContainerType.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"

#include "channel/add_player_game_request.pb.h"
#include "channel/remove_player_game_request.pb.h"
#include "channel/subscribe_satellites_grid_request.pb.h"
#include "channel/tournament_register_request.pb.h"
#include "publisher/cash_grid.pb.h"
#include "publisher/table_quick_join_request.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

class LobbyRequestsTest : public CPeerHandlerFixture
{
protected:
    void TearDown() override
    {
        if (CPokerStyles* styles = getPokerStylesFunction())
            styles->premiumTablesFilter.clear();
        CPeerHandlerFixture::TearDown();
    }
    void AddCashTable(long long code, long long group)
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        CPokerSharedPointer<CCashTable> table = holder->CreateTable(code);
        gen::CashGrid grid;
        grid.set_common_group(group);
        table->FillCashTableGridInfo(grid);
        holder->AddCashTable(table);
    }
};

} // namespace

TEST_F(LobbyRequestsTest, TournamentRegistrationCarriesOnlyTheGivenParts)
{
    ASSERT_TRUE(StartConnected());
    EXPECT_TRUE(m_pHandler->SendTournamentRegisterRequest(501, {-1}, 0, "", 9));
    EXPECT_TRUE(m_pHandler->SendTournamentRegisterRequest(502, {0, 2}, 77, "pw", 10));
    // A method outside the schema is refused rather than sent.
    EXPECT_FALSE(m_pHandler->SendTournamentRegisterRequest(503, {42}, 0, "", 11));
    EXPECT_TRUE(m_pHandler->SendSubscribeSatellitesGridRequest(504));
    const auto sent = Await<gen::TournamentRegisterRequest>(20003, 2);
    ASSERT_EQ(sent.size(), 2u);

    EXPECT_EQ(sent[0].container_code(), 501);
    EXPECT_EQ(sent[0].client_tracking_event_id(), 9);
    ASSERT_EQ(sent[0].registrations_size(), 1);
    EXPECT_FALSE(sent[0].registrations(0).has_registration_method());
    EXPECT_FALSE(sent[0].has_password());
    EXPECT_FALSE(sent[0].has_token_code());

    EXPECT_EQ(sent[1].container_code(), 502);
    ASSERT_EQ(sent[1].registrations_size(), 2);
    EXPECT_EQ(sent[1].registrations(0).registration_method(), gen::RM_REAL_MONEY);
    EXPECT_EQ(sent[1].registrations(1).registration_method(), gen::RM_TOKEN);
    EXPECT_EQ(sent[1].password(), "pw");
    EXPECT_EQ(sent[1].token_code(), 77);
    for (const auto& request : sent) {
        EXPECT_FALSE(request.has_registration_method());
        EXPECT_FALSE(request.has_number_of_entries());
    }
    const auto satellites = Await<gen::SubscribeSatellitesGridRequest>(50071, 1);
    ASSERT_EQ(satellites.size(), 1u);
    EXPECT_EQ(satellites[0].container_code(), 504);
}

TEST_F(LobbyRequestsTest, FavouritesNameTheCommonGroupAndRecordTheRequest)
{
    ASSERT_TRUE(StartConnected());
    AddCashTable(700, 4242);
    const std::string before = m_pHandler->GetNextRequestId();
    // No group for these: nothing is sent and no request id is used up.
    EXPECT_FALSE(m_pHandler->SendAddFavoritesGameRequest(700, ECT_TOURNAMENTS));
    EXPECT_FALSE(m_pHandler->SendAddFavoritesGameRequest(701, EContainerType(5)));
    EXPECT_FALSE(m_pHandler->SendAddFavoritesGameRequest(702, EContainerType(7)));
    EXPECT_TRUE(m_pHandler->SendAddFavoritesGameRequest(700, EContainerType(5)));
    EXPECT_TRUE(m_pHandler->SendRemoveFavoritesGameRequest(700, EContainerType(5)));

    const auto added = Await<gen::AddPlayerGameRequest>(60166, 1);
    const auto removed = Await<gen::RemovePlayerGameRequest>(60168, 1);
    ASSERT_EQ(added.size(), 1u);
    ASSERT_EQ(removed.size(), 1u);
    const long long first = std::stoll(before.substr(2));
    EXPECT_EQ(added[0].request_id(), "CL" + std::to_string(first + 1));
    EXPECT_EQ(removed[0].request_id(), "CL" + std::to_string(first + 2));
    EXPECT_EQ(added[0].player_game().game_id(), "4242");
    EXPECT_EQ(added[0].player_game().game_type(), gen::CASH_TABLE_GROUP);
    EXPECT_FALSE(added[0].player_game().has_position());
    EXPECT_EQ(removed[0].player_game().game_id(), "4242");

    CPDataHolder holder = m_pHandler->GetDataHolder();
    SGamesData game;
    ASSERT_TRUE(holder->GetFavoritesData().GetAddRemoveFavouritesGame(added[0].request_id(), game));
    EXPECT_EQ(game.m_llCode, 700);
    EXPECT_EQ(game.m_llCommonGroup, 4242);
    EXPECT_EQ(game.m_eContainerType, EContainerType(5));
}

TEST_F(LobbyRequestsTest, QuickJoinFields)
{
    ASSERT_TRUE(StartConnected());
    getPokerStylesFunction()->premiumTablesFilter = {"Gold", "x' or '1'='1", "VIP"};
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetRealBalance(1000);
        holder->SetFunBalance(50000);
        CPokerSharedPointer<STicketData> ticket = holder->CreateTicket(1);
        ticket->m_llCurrentAmount = 1234;
        ticket->m_dCurrencyRate = 0; // counts as 1
    }
    SQuickJoinRequestData plain;
    plain.sRequestId = "Q1";
    plain.iChips = 500;
    EXPECT_TRUE(m_pHandler->SendTableQuickJoinRequest(plain, 2, false));

    SQuickJoinRequestData full;
    full.sRequestId = "Q2";
    full.sFilter = "@common_group@=4242";
    full.sTrackingId = "T-9";
    full.iGameType = 3;
    full.iBetType = 1;
    full.iNumberOfTables = 2;
    full.iFreeBlindsTemplate = 88;
    full.iTicketId = 5;
    full.sPassword = "secret";
    EXPECT_TRUE(m_pHandler->SendTableQuickJoinRequest(full, 3, true));

    SQuickJoinRequestData fun = plain;
    fun.sRequestId = "Q3";
    fun.bFun = true;
    EXPECT_TRUE(m_pHandler->SendTableQuickJoinRequest(fun, 1, true));

    const auto sent = Await<gen::TableQuickJoinRequest>(50054, 3);
    ASSERT_EQ(sent.size(), 3u);
    const std::string premium = "@table_name@ like '%Gold%' or @table_name@ like '%VIP%'";

    EXPECT_EQ(sent[0].request_id(), "Q1");
    EXPECT_FALSE(sent[0].has_sub_container_type());
    EXPECT_FALSE(sent[0].has_player_metadata());
    EXPECT_FALSE(sent[0].has_game_type());
    EXPECT_FALSE(sent[0].has_bet_type());
    EXPECT_FALSE(sent[0].fun());
    EXPECT_TRUE(sent[0].has_fun());
    EXPECT_FALSE(sent[0].has_filter());
    EXPECT_EQ(sent[0].order_by_statement().value(), premium);
    EXPECT_FALSE(sent[0].has_player_balance());
    EXPECT_FALSE(sent[0].has_player_currency());
    EXPECT_FALSE(sent[0].has_number_of_tables());
    EXPECT_TRUE(sent[0].has_ticket_id());
    EXPECT_EQ(sent[0].ticket_id(), 0);
    EXPECT_FALSE(sent[0].has_fb_template_code());
    EXPECT_FALSE(sent[0].has_password());
    EXPECT_EQ(CProtoLayerFactory::BigDecToI64(sent[0].chips(), 2), 500);
    for (const auto& request : sent) {
        EXPECT_FALSE(request.has_currency());
        EXPECT_FALSE(request.has_action());
        EXPECT_EQ(request.first_size() + request.second_size() + request.players_size(), 0);
    }

    EXPECT_EQ(sent[1].sub_container_type(), 3);
    EXPECT_EQ(sent[1].player_metadata(), "{\"clientTrackingID\":\"T-9\"}");
    EXPECT_EQ(sent[1].game_type(), 3);
    EXPECT_EQ(sent[1].bet_type(), 1);
    EXPECT_EQ(sent[1].filter().value(), "@common_group@=4242");
    // The real balance is below the largest ticket: the ticket counts.
    EXPECT_EQ(CProtoLayerFactory::BigDecToI64(sent[1].player_balance(), 2), 1234);
    EXPECT_EQ(sent[1].number_of_tables(), 2);
    EXPECT_EQ(sent[1].fb_template_code(), 88);
    EXPECT_FALSE(sent[1].has_ticket_id());
    EXPECT_EQ(sent[1].password(), "secret");

    EXPECT_EQ(sent[2].sub_container_type(), 1);
    EXPECT_TRUE(sent[2].fun());
    EXPECT_EQ(CProtoLayerFactory::BigDecToI64(sent[2].player_balance(), 2), 50000);
}
