#include "tournament/Model/CTournament.h"
#include "tournament/Model/CTournamentPlayerRegistrations.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TournamentModel, RecordsExistOnlyForTheKindsAskedFor)
{
    CTournament plain(10);
    EXPECT_EQ(plain.GetTournamentCode(), 10);
    EXPECT_EQ(plain.GetTournamentGridInfo(), nullptr);
    EXPECT_EQ(plain.GetTournamentSideInfo(), nullptr);
    EXPECT_EQ(plain.GetTournamentLobbyInfo(), nullptr);
    EXPECT_EQ(plain.GetTournamentPrizeInfo(), nullptr);
    EXPECT_EQ(plain.GetTournamentPlayersInfo(), nullptr);
    ASSERT_NE(plain.GetTournamentTimesInfo(), nullptr);
    EXPECT_EQ(plain.GetTournamentTimesInfo()->GetUntilAddonTime(), 0);

    CTournament unknownKind(11, ETournamentInfo(7));
    EXPECT_EQ(unknownKind.GetTournamentGridInfo(), nullptr);
    EXPECT_NE(unknownKind.GetTournamentTimesInfo(), nullptr);

    CTournament two(12, std::vector<ETournamentInfo>{ETI_PRIZE, ETI_GRID});
    EXPECT_NE(two.GetTournamentGridInfo(), nullptr);
    EXPECT_NE(two.GetTournamentPrizeInfo(), nullptr);
    EXPECT_EQ(two.GetTournamentLobbyInfo(), nullptr);
    EXPECT_EQ(two.GetTournamentPlayersInfo(), nullptr);
}

TEST(TournamentModel, FlightsAndTablesKeepTheirOrderAndOwnership)
{
    CTournament tournament(1);
    tournament.AddFlightTournament(5);
    tournament.AddFlightTournament(5);
    EXPECT_EQ(tournament.GetFlightTournamentCode(2), -1);
    tournament.RemoveFlightTournament(5);
    EXPECT_EQ(tournament.GetFlightTournamentListCount(), 1u);

    EXPECT_EQ(tournament.GetTournamentTable(77), nullptr);
    CTournamentTableInfo* first = tournament.CreateTournamentTable(77);
    EXPECT_EQ(tournament.GetTournamentTablesCount(), 0u); // created, not stored
    tournament.AddTournamentTable(first);
    tournament.AddTournamentTable(first); // the stored object again: stays valid
    EXPECT_EQ(tournament.GetTournamentTable(77), first);
    CTournamentTableInfo* second = tournament.CreateTournamentTable(77);
    tournament.AddTournamentTable(second);
    EXPECT_EQ(tournament.GetTournamentTable(77), second);
    EXPECT_EQ(tournament.GetTournamentTablesCount(), 1u);

    second->AddPlayersNicknamesList("ann");
    second->AddPlayersNicknamesList("ann");
    second->AddPlayersList(3);
    EXPECT_EQ(second->GetPlayersNicknamesList().size(), 1u);
    EXPECT_EQ(second->GetPlayerByIndex(-1), -1);
    EXPECT_EQ(second->GetPlayerByIndex(1), -1);
    EXPECT_EQ(second->GetPlayerByIndex(0), 3);
}

TEST(TournamentGrid, NewRecordAndPredicatesByState)
{
    CTournamentGridInfo grid;
    EXPECT_EQ(grid.GetTournamentState(), -1);
    EXPECT_EQ(grid.GetSrjType(), -1);
    EXPECT_EQ(grid.GetStartType(), -1);
    EXPECT_EQ(grid.GetTournamentGameType(), -1);
    EXPECT_TRUE(grid.GetMode());
    EXPECT_TRUE(grid.IsFreeRoll());
    EXPECT_FALSE(grid.IsRunning() || grid.IsFinished() || grid.IsPKO() || grid.IsLateRegistration());

    struct Case
    {
        int state;
        bool running;
        bool finished;
    };
    for (const Case& c : {Case{0, false, false}, Case{2, true, false}, Case{3, false, true}, Case{6, false, true},
                          Case{7, true, false}, Case{8, false, true}, Case{9, false, false}}) {
        grid.SetTournamentState(c.state);
        EXPECT_EQ(grid.IsRunning(), c.running) << c.state;
        EXPECT_EQ(grid.IsFinished(), c.finished) << c.state;
    }
    grid.SetTournamentState(2);
    grid.SetLateRegistration(true);
    EXPECT_FALSE(grid.IsLateRegistration()); // configured, not open
    grid.SetLateRegistrationStatus(true);
    EXPECT_TRUE(grid.IsLateRegistration());

    grid.SetKnockOutFee(1);
    EXPECT_TRUE(grid.IsPKO());
    EXPECT_FALSE(grid.IsFreeRoll());
    EXPECT_EQ(grid.GetTournamentTokenCode(-1), 0);
    EXPECT_EQ(grid.GetTournamentTokenCode(0), 0);
    grid.AddJackpot(4, 3, "first");
    grid.AddJackpot(4, 6, "second");
    EXPECT_EQ(grid.GetJackpotData().at(4).GetJackpotName(), "first");
}

TEST(TournamentGrid, NamesFallBackToEnglishThenToTheDefault)
{
    CTournamentGridInfo grid;
    grid.SetDefaultTournamentName("Default");
    EXPECT_EQ(grid.GetTournamentName("de"), "Default");
    grid.AddTournamentName("EN", "Sunday");
    EXPECT_EQ(grid.GetTournamentName("de"), "Sunday");
    EXPECT_EQ(grid.GetTournamentName(""), "Default");
    grid.AddTournamentName("CH", "Zhou");
    EXPECT_EQ(grid.GetTournamentName("ZH-CHT"), "Zhou");
    grid.AddTournamentName("de", "Sonntag");
    EXPECT_TRUE(grid.CheckTournamentNameExist("de"));
    EXPECT_EQ(grid.GetTournamentName("de"), "Sunday"); // lookups go through the upper-cased code
    EXPECT_EQ(grid.GetRegisterConfirmPopupTranslation("FR"), "confirm_register_tournament_txt");
}

CTournamentPlayer* Player(long long code, long long chips, bool inGame = true, int place = 0)
{
    auto* player = new CTournamentPlayer();
    player->SetRegistrationCode(code);
    player->SetChips(chips);
    player->SetInGame(inGame);
    player->SetPlace(place);
    return player;
}

std::vector<int> Places(const CTournamentPlayersInfo& players)
{
    std::vector<int> places;
    for (const ITournamentPlayer* player : players.GetPlayersList())
        places.push_back(player->GetPlace());
    return places;
}

TEST(TournamentPlayers, EqualStacksShareAPlaceAndEliminatedPlacesAreSkipped)
{
    CTournamentPlayersInfo regular;
    regular.AddPlayer(Player(1, 300));
    regular.AddPlayer(Player(2, 100));
    regular.AddPlayer(Player(3, 9999, false, 7)); // out: sorts last, keeps its place
    regular.AddPlayer(Player(4, 500));
    regular.AddPlayer(Player(5, 300));
    regular.SortPlayers(ETGT_REGULAR);
    EXPECT_EQ(Places(regular), (std::vector<int>{1, 2, 2, 4, 7}));
    EXPECT_EQ(regular.GetPlayersList().front()->GetRegistrationCode(), 4);

    CTournamentPlayersInfo kalvira;
    kalvira.AddPlayer(Player(1, 0, false, 2));
    kalvira.AddPlayer(Player(2, 0, false, 3));
    kalvira.AddPlayer(Player(3, 400));
    kalvira.AddPlayer(Player(4, 900));
    kalvira.SortPlayers(ETGT_KALVIRA_MTT);
    EXPECT_EQ(Places(kalvira), (std::vector<int>{1, 4, 2, 3}));

    // Same registration code replaces the player.
    kalvira.AddPlayer(Player(3, 1));
    EXPECT_EQ(kalvira.GetPlayersList().size(), 4u);
    ASSERT_NE(kalvira.GetPlayerByRegistrationCode(3), nullptr);
    EXPECT_EQ(kalvira.GetPlayerByRegistrationCode(3)->GetChips(), 1);
    EXPECT_EQ(kalvira.GetPlayerByRegistrationCode(42), nullptr);
}

TEST(TournamentLobby, LevelsByNumberAndPosition)
{
    CTournamentLobbyInfo lobby;
    for (int level : {3, 1, 2})
        lobby.AddOrUpdateStakesInfo(new CStakesInfo(level, level * 10, level * 20, 0, 0, 0, 600, 0, 0));
    ASSERT_NE(lobby.GetStakesInfoByIndex(0), nullptr);
    EXPECT_EQ(lobby.GetStakesInfoByIndex(0)->GetStakeNumber(), 1);
    EXPECT_EQ(lobby.GetStakesInfoByIndex(2)->GetStakeNumber(), 3);
    EXPECT_EQ(lobby.GetStakesInfoByIndex(5), nullptr);
    EXPECT_EQ(lobby.GetStakesInfo(4), nullptr);
    lobby.AddOrUpdateStakesInfo(new CStakesInfo(2, 1, 2, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(lobby.GetStakesInfoSize(), 3u);
    EXPECT_EQ(lobby.GetStakesInfo(2)->GetMaxBet(), 2);
    EXPECT_EQ(lobby.GetMTTPrizesData().m_iPrizeType, 3);
    EXPECT_FALSE(lobby.GetMTTPayoutData().m_bDataReceived);
}

TEST(TournamentLobby, PrizeRowsByPrizeKind)
{
    CTournamentLobbyInfo lobby;
    lobby.SetMainEventCode(9);
    struct Case
    {
        EPrizeType type;
        bool realMoney;
        long long amount;
        const char* currency;
        const char* text;
    };
    const std::vector<Case> cases = {
        {EPT_TICKET, true, 500, "EUR", "Ticket"},
        {EPT_CASH_3, false, 500, "Play", ""},
        {EPT_POINTS, true, 500, "LP", ""},
        {EPT_POINTS, false, 500, "LP", ""},
        {EPT_PHYSICAL_8, true, 0, "", ""},
        {EPrizeType(12), true, 0, "", ""},
    };
    for (const Case& c : cases)
        lobby.CreatePrizeItem("Ticket", "T", 500, "EUR", 1, "ann", c.type, {});
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto rows = lobby.GeneratePrizePlayersList(cases[i].realMoney, "LP");
        ASSERT_EQ(rows.size(), cases.size());
        EXPECT_EQ(rows[i].m_iNumericValue, cases[i].amount) << i;
        EXPECT_EQ(rows[i].m_sCurrency, cases[i].currency) << i;
        EXPECT_EQ(rows[i].m_sStringValue, cases[i].text) << i;
        EXPECT_EQ(rows[i].m_sNickname, "ann");
        EXPECT_EQ(rows[i].m_llMainEventCode, 9);
    }
    EXPECT_EQ(lobby.GetPrizeItem(-1), nullptr);
    EXPECT_EQ(lobby.GetPrizeItem(int(cases.size())), nullptr);
}

ITournamentSelfEntry* Entry(CTournamentPlayerRegistrations& registrations, long long tournament, long long code,
                            int method = ERM_CASH)
{
    ITournamentSelfEntry* entry =
        registrations.AddOrUpdateTournamentRegistration(tournament, registrations.CreateTournamentSelfRegistration(code));
    entry->SetSelfEntryRegMethod(method);
    return entry;
}

TEST(TournamentRegistrations, EntriesPerTournament)
{
    CTournamentPlayerRegistrations registrations;
    ITournamentSelfEntry* first = Entry(registrations, 100, 7);
    EXPECT_EQ(Entry(registrations, 100, 7), first); // the duplicate is not adopted
    EXPECT_EQ(registrations.GetTournamentSelfRegistrationsCount(100), 1);

    Entry(registrations, 5, 1, ERM_CASH);
    Entry(registrations, 5, 2, ERM_TICKET);
    Entry(registrations, 5, 3, ERM_CASH)->SetDroppedOut(true);
    EXPECT_EQ(registrations.GetAllCashRegisteredTournamentsCodes(),
              (std::map<long long, std::vector<long long>>{{5, {1, 3}}, {100, {7}}}));
    EXPECT_EQ(registrations.GetTournamentRegistrationEntriesCodes(5), (std::vector<long long>{1, 2, 3}));
    EXPECT_EQ(registrations.GetTournamentSelfRegistrationsCount(5), 3);
    EXPECT_EQ(registrations.GetTournamentSelfActiveRegistrationsCount(5), 2);

    EXPECT_FALSE(registrations.HasClosedTables(5)); // never counted
    registrations.IncrOpenedTablesCount(5);
    EXPECT_TRUE(registrations.HasClosedTables(5));
    registrations.IncrOpenedTablesCount(5);
    EXPECT_FALSE(registrations.HasClosedTables(5));
    registrations.DecrOpenedTablesCount(100);
    EXPECT_EQ(registrations.GetOpenedTablesCount(100), 0);

    registrations.RemoveTournamentSelfEntry(100, 7);
    EXPECT_EQ(registrations.GetAllRegisteredTournamentsCodes(), (std::vector<long long>{5}));
    registrations.ClearAllRegistrations();
    EXPECT_EQ(registrations.GetAllTournamentSelfRegistrationsCount(), 0);
    EXPECT_EQ(registrations.GetOpenedTablesCount(5), 0);
}

} // namespace
