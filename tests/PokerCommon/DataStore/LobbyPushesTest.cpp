// Lobby pushes of cash tables, tournaments and tournament players, and the
// player's registrations, merged into the store's registries.
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "notifications/LobbyContainers/CPokerUpdateContainer.h"
#include "notifications/Tournament/CPokerUpdateTournamentPlayers.h"
#include "tests/PokerCommon/DataStore/StorePushTestSupport.h"

#include "channel/registration_entry.pb.h"
#include "channel/tournament_entry.pb.h"
#include "channel/tournament_player_registrations_event.pb.h"
#include "publisher/tournament_player.pb.h"
#include "publisher/tournament_players_push.pb.h"

#include <gtest/gtest.h>

using namespace StorePush;

namespace {

class LobbyPushesTest : public ::testing::Test
{
protected:
    void ApplyCash(const gen::CashGamesPush& push)
    {
        const auto decoded = OverTheWire(30001, push);
        ASSERT_NE(decoded->As<gen::CashGamesPush>(), nullptr);
        m_pUpdate = CPokerSharedPointer<CPokerUpdateContainer>(new CPokerUpdateContainer);
        m_Store.ParseCashGamesPush(decoded->As<gen::CashGamesPush>(), m_pUpdate);
    }
    void ApplyTournaments(const gen::TournamentPush& push)
    {
        const auto decoded = OverTheWire(40001, push);
        ASSERT_NE(decoded->As<gen::TournamentPush>(), nullptr);
        m_pUpdate = CPokerSharedPointer<CPokerUpdateContainer>(new CPokerUpdateContainer);
        m_Store.ParseTournamentsPush(decoded->As<gen::TournamentPush>(), m_pUpdate);
    }
    CPokerSharedPointer<CPokerUpdateTournamentPlayers> ApplyPlayers(const gen::TournamentPlayersPush& push)
    {
        const auto decoded = OverTheWire(40002, push);
        EXPECT_NE(decoded->As<gen::TournamentPlayersPush>(), nullptr);
        CPokerSharedPointer<CPokerUpdateTournamentPlayers> update(new CPokerUpdateTournamentPlayers);
        m_Store.ParseTournamentPlayersPush(decoded->As<gen::TournamentPlayersPush>(), update);
        return update;
    }

    CPokerDataHolder m_Store;
    CPokerSharedPointer<CPokerUpdateContainer> m_pUpdate;
};

gen::TournamentPlayer* AddPlayer(gen::TournamentPlayersPush& push, long long registration, const std::string& nick)
{
    gen::TournamentPlayer* player = push.add_tournament_players_list();
    player->set_registration_code(registration);
    if (!nick.empty())
        player->set_nick_name(nick);
    return player;
}

} // namespace

TEST_F(LobbyPushesTest, CashPushRegistersTablesByModeAndUpdatesHeldTablesInPlace)
{
    gen::CashGamesPush push;
    push.set_request_id("sub-1");
    AddCashTable(push, 11, false, 200);
    AddCashTable(push, 12, true, 50);
    push.add_cash_tables_list()->set_container_id(13); // no grid: not registered
    ApplyCash(push);

    EXPECT_EQ(m_pUpdate->GetContainerList(), (std::vector<long long>{11, 12, 13}));
    const struct { long long code; int type; int grouped; } cases[] = {{11, 0, 5}, {12, 1, 6}, {13, -1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(m_Store.GetTableType(c.code, false), c.type) << c.code;
        EXPECT_EQ(m_Store.GetTableType(c.code, true), c.grouped) << c.code;
    }
    CPokerSharedPointer<CCashTable> held = m_Store.GetTable(11);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->GetCashTableGridInfo()->GetBigBlind(), 200);
    EXPECT_EQ(held->GetCashTableGridInfo()->GetTableName(), "Table 11");

    // A later push changes only what it carries; a holder of the record
    // sees it, and a table turned fast-fold is also filed as such.
    gen::CashGamesPush second;
    second.set_request_id("sub-1");
    gen::CashTable* item = second.add_cash_tables_list();
    item->set_container_id(11);
    item->mutable_cash_grid()->set_players_count(4);
    item->mutable_cash_grid()->set_sp_room(true);
    ApplyCash(second);
    EXPECT_EQ(held->GetCashTableGridInfo()->GetPlayersCount(), 4);
    EXPECT_EQ(held->GetCashTableGridInfo()->GetBigBlind(), 200);
    EXPECT_EQ(m_Store.GetSpeedCashTable(11).get(), held.get());
    EXPECT_EQ(m_Store.GetTable(11).get(), held.get());
    EXPECT_EQ(m_Store.GetTableType(11, false), 0); // the cash tables are asked first
}

TEST_F(LobbyPushesTest, TournamentPushFilesByKindAndNeverMovesARegisteredTournament)
{
    gen::TournamentPush push;
    push.set_request_id("sub-2");
    AddTournament(push, 21, 1, 1);
    AddTournament(push, 22, 0, 1);
    AddTournament(push, 23, 0, 1)->mutable_tournament_grid()->set_srj_type(gen::CLASSIC_KALVIRA);
    push.add_tournaments_list()->set_container_id(24);
    ApplyTournaments(push);

    const struct { long long code; int type; } cases[] = {{21, 2}, {22, 3}, {23, 4}, {24, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(m_Store.GetTournamentType(c.code, false), c.type) << c.code;
    EXPECT_EQ(m_pUpdate->GetContainerList(), (std::vector<long long>{21, 22, 23, 24}));
    EXPECT_EQ(m_Store.GetTournamentSubType(23), 0);
    EXPECT_EQ(m_Store.GetTournamentSubType(21), 4);

    gen::TournamentPush change;
    change.set_request_id("sub-2");
    AddTournament(change, 21, 0, 1);
    ApplyTournaments(change);
    EXPECT_TRUE(m_Store.GetScheduledTournament(21));
    EXPECT_EQ(m_Store.GetTournamentType(21, true), 7);
}

TEST_F(LobbyPushesTest, GatheringTournamentBringsDroppedOutOwnEntriesBackAndEntriesCountRemaining)
{
    const long long code = 31;
    auto& registrations = m_Store.GetTournamentSelfRegistrationsData();
    ITournamentSelfEntry* entry =
        registrations.AddOrUpdateTournamentRegistration(code, registrations.CreateTournamentSelfRegistration(501));
    entry->SetDroppedOut(true);
    m_Store.SelfTournamentRegistrationUpdate(code, true, 501, true);
    m_Store.SelfTournamentRegistrationUpdate(code, true, 501, true); // counted once

    gen::TournamentPush push;
    push.set_request_id("sub-3");
    gen::Tournament* item = AddTournament(push, code, 1, 7);
    item->mutable_tournament_grid()->set_multi_entry_enabled(true);
    item->mutable_tournament_side()->set_max_multi_entries_allowed(3);
    ApplyTournaments(push);

    EXPECT_TRUE(entry->GetInGame());
    EXPECT_FALSE(entry->IsDroppedOut());
    SSelfTournament self;
    ASSERT_TRUE(m_Store.GetSelfTournament(code, self));
    EXPECT_EQ(self.m_iRegisteredEntriesCount, 1);
    EXPECT_EQ(self.m_iRemainingEntries, 2);
    EXPECT_TRUE(self.m_bUnregDisallowed);

    // Unregistering an unknown entry keeps the count and clears the mark.
    m_Store.SelfTournamentRegistrationUpdate(code, false, 999, true);
    ASSERT_TRUE(m_Store.GetSelfTournament(code, self));
    EXPECT_EQ(self.m_iRegisteredEntriesCount, 1);
    EXPECT_FALSE(self.m_bUnregDisallowed);

    SSelfTournament untouched;
    untouched.m_iRemainingEntries = 42;
    EXPECT_FALSE(m_Store.GetSelfTournament(777, untouched));
    EXPECT_EQ(untouched.m_iRemainingEntries, 42);
}

TEST_F(LobbyPushesTest, PlayersPushMergesPlayersAndFollowsTheOwnEntries)
{
    m_Store.SetNickname("Me");
    gen::TournamentPush tournaments;
    tournaments.set_request_id("sub-4");
    AddTournament(tournaments, 41, 1, 2);
    ApplyTournaments(tournaments);
    m_Store.AddRequestIdToClearTourPlayers("players-1");

    gen::TournamentPlayersPush push;
    push.set_container_id(41);
    push.set_request_id("players-1");
    AddPlayer(push, 601, "Other")->set_container_id(0);
    gen::TournamentPlayer* me = AddPlayer(push, 602, "Me");
    me->set_in_game(true);
    me->set_container_id(9001);
    AddPlayer(push, 603, "me")->set_in_game(true); // not the player: case differs
    SetAmount(push.mutable_max_stack(), 150000);
    push.set_hide_next_payout(true);
    auto update = ApplyPlayers(push);

    const CPokerSharedPointer<CTournament> tournament = m_Store.GetTournament(41);
    ASSERT_TRUE(tournament && tournament->GetTournamentPlayersInfo());
    EXPECT_EQ(tournament->GetTournamentPlayersInfo()->GetPlayersList().size(), 3u);
    EXPECT_EQ(tournament->GetTournamentPlayersInfo()->GetLargestStack(), 150000);
    EXPECT_EQ(update->GetLargestStack(), 150000);
    EXPECT_TRUE(update->GetIsSelfPlayerPlaying());
    EXPECT_EQ(update->GetContainerList(), (std::vector<long long>{41}));
    EXPECT_FALSE(m_Store.IsRequestIdToClearTourPlayers("players-1"));
    ASSERT_NE(m_Store.GetTournamentSelfRegistrationsData().GetTournamentSelfEntry(41, 602), nullptr);
    EXPECT_TRUE(m_Store.GetTournamentSelfRegistrationsData().GetTournamentSelfEntry(41, 602)->GetInGame());
    EXPECT_EQ(m_Store.GetTournamentSelfRegistrationsData().GetTournamentSelfEntry(41, 603), nullptr);
    EXPECT_TRUE(tournament->GetTournamentTable(9001));

    // The same request id again merges; action 1 removes the own entry.
    gen::TournamentPlayersPush second;
    second.set_container_id(41);
    second.set_request_id("players-1");
    AddPlayer(second, 602, "Me")->set_action(1);
    ApplyPlayers(second);
    EXPECT_EQ(tournament->GetTournamentPlayersInfo()->GetPlayersList().size(), 3u);
    EXPECT_EQ(m_Store.GetTournamentSelfRegistrationsData().GetTournamentSelfEntry(41, 602), nullptr);

    // A renewed subscription starts the list again.
    m_Store.AddRequestIdToClearTourPlayers("players-2");
    gen::TournamentPlayersPush renewed;
    renewed.set_container_id(41);
    renewed.set_request_id("players-2");
    ApplyPlayers(renewed);
    EXPECT_TRUE(tournament->GetTournamentPlayersInfo()->GetPlayersList().empty());
}

TEST_F(LobbyPushesTest, PlayersPushForAnUnknownTournamentOnlyNamesTheContainer)
{
    gen::TournamentPlayersPush push;
    push.set_container_id(4242);
    push.set_request_id("x");
    AddPlayer(push, 1, "Me");
    m_Store.SetNickname("Me");
    auto update = ApplyPlayers(push);
    EXPECT_EQ(update->GetContainerList(), (std::vector<long long>{4242}));
    EXPECT_EQ(m_Store.GetTournamentSelfRegistrationsData().GetAllTournamentSelfRegistrationsCount(), 0);
}

TEST_F(LobbyPushesTest, RegistrationsEventFilesOwnEntriesAndAsksForTokensOnlyOnTheTokensScreen)
{
    gen::TournamentPlayerRegistrationsEvent event;
    gen::TournamentEntry* tournament = event.add_tournaments();
    tournament->set_code(51);
    gen::RegistrationEntry* registration = tournament->add_registrations();
    registration->set_registration_code(701);
    registration->set_unreg_disallowed(true);
    registration->set_satellite(true);
    SetAmount(registration->mutable_currency_rate(), 125);
    event.add_tournaments()->set_code(52); // no registrations: skipped

    const auto decoded = OverTheWire(20033, event);
    const auto* message = decoded->As<gen::TournamentPlayerRegistrationsEvent>();
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(m_Store.ParseTournamentPlayerRegistrationsEvent(message, 3));
    EXPECT_TRUE(m_Store.ParseTournamentPlayerRegistrationsEvent(message, 118));

    const ITournamentSelfEntry* entry = m_Store.GetTournamentSelfRegistrationsData().GetTournamentSelfEntry(51, 701);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->GetFromSatellite());
    EXPECT_DOUBLE_EQ(entry->GetCurrencyRate(), 1.25);
    SSelfTournament self;
    ASSERT_TRUE(m_Store.GetSelfTournament(51, self));
    EXPECT_EQ(self.m_iRegisteredEntriesCount, 1); // the second event counted nothing twice
    EXPECT_TRUE(self.m_bUnregDisallowed);
    EXPECT_FALSE(m_Store.GetSelfTournament(52, self));
}
