// The store's registries of tables and tournaments and what it parks
// between a join request and its answer.
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"

#include <gtest/gtest.h>

namespace {

CPokerSharedPointer<CCashTable> Table(long long code, bool speed = false)
{
    CPokerSharedPointer<CCashTable> table(new CCashTable(code));
    if (speed)
        table->SetSpeedMode(true);
    return table;
}

CPokerSharedPointer<CTournament> Tournament(long long code, long long mainEvent = 0)
{
    CPokerSharedPointer<CTournament> tournament(new CTournament(code));
    tournament->CreateTournamentGridInfo();
    tournament->GetTournamentGridInfo()->SetMainEventCode(mainEvent);
    return tournament;
}

} // namespace

TEST(RegistriesTest, TablesAreFoundCashFirstAndCreatedWithoutBeingRegistered)
{
    CPokerDataHolder store;
    const CPokerSharedPointer<CCashTable> created = store.CreateTable(5);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->GetTableCode(), 5);
    EXPECT_FALSE(store.GetTable(5));

    const CPokerSharedPointer<CCashTable> cash = Table(7);
    const CPokerSharedPointer<CCashTable> speed = Table(7, true);
    store.AddSpeedCashTable(speed);
    EXPECT_EQ(store.GetTable(7).get(), speed.get());
    store.AddCashTable(cash);
    store.AddCashTable(Table(7)); // the first record stays
    EXPECT_EQ(store.GetTable(7).get(), cash.get());
    EXPECT_EQ(store.CreateTable(7).get(), cash.get());
    EXPECT_EQ(store.GetTableSubType(7), 1);
    store.RemoveTable(7);
    EXPECT_FALSE(store.GetTable(7));
    EXPECT_EQ(store.GetTableType(7, true), -1);

    // A renumbered table keeps its object; the record still reports its old code.
    store.AddCashTable(cash);
    store.UpdateCashTableId(7, 70);
    EXPECT_FALSE(store.GetCashTable(7));
    EXPECT_EQ(store.GetCashTable(70).get(), cash.get());
    EXPECT_EQ(store.GetTableByOldTableCode(7).get(), cash.get());
}

TEST(RegistriesTest, RequestedWaitingTablesLeaveWithTheirLastAnswer)
{
    CPokerDataHolder store;
    store.AddRequestedWaitingTable("r", store.CreateRequestedWaitingTable(), 3);
    store.AddRequestedWaitingTable("r", store.CreateRequestedWaitingTable(), 9); // kept as it was
    store.RemoveRequestedWaitingTable("r");
    EXPECT_EQ(store.GetRequestedWaitingTableCount("r"), 2);
    store.UpdateRequestedWaitingTablesCoint("r", 1);
    store.RemoveRequestedWaitingTable("r");
    EXPECT_FALSE(store.GetRequestedWaitingTable("r"));

    store.AddWaitingTable(4, Table(4));
    const CPokerSharedPointer<CCashTable> first = store.GetWaitingTable(4);
    store.AddWaitingTable(4, Table(4));
    EXPECT_EQ(store.GetWaitingTable(4).get(), first.get());
}

TEST(RegistriesTest, TournamentLookupsPreferScheduledThenSitAndGoThenLottery)
{
    CPokerDataHolder store;
    const auto lottery = Tournament(9);
    const auto sng = Tournament(9);
    store.AddSRJTournament(lottery);
    EXPECT_EQ(store.GetTournament(9).get(), lottery.get());
    EXPECT_EQ(store.GetTournamentType(9, false), 4);
    store.RemoveTournament(9);
    store.AddSnGTournament(sng);
    EXPECT_EQ(store.GetTournamentType(9, false), 3);
    EXPECT_EQ(store.GetTournamentSubType(9), 2);
    store.RemoveSnGTournament(9);
    EXPECT_FALSE(store.GetTournament(9));

    // Satellite and flight request ids: the last erased id is reported.
    std::string requestId = "untouched";
    store.RemoveSatellitesRequestId(1, requestId);
    EXPECT_EQ(requestId, "untouched");
    store.AddSatellitesRequestId("a", 1);
    store.AddSatellitesRequestId("b", 1);
    store.AddFlightsRequestId("f", 2);
    EXPECT_EQ(store.GetMainTournamentCodeBySatellitesRequestId("a"), 1);
    store.RemoveSatellitesRequestId(1, requestId);
    EXPECT_EQ(requestId, "b");
    EXPECT_EQ(store.GetMainTournamentCodeBySatellitesRequestId("a"), -1);
    EXPECT_EQ(store.GetMainTournamentCodeByFlightsRequestId("f"), 2);
}

TEST(RegistriesTest, SatelliteRegistrationLooksAtTheContainerOfTheAskedKind)
{
    CPokerDataHolder store;
    store.AddScheduledTournament(Tournament(100));
    store.AddScheduledTournament(Tournament(101, 100)); // satellite of 100
    store.AddSnGTournament(Tournament(102, 100));       // sit-and-go satellite of 100
    store.AddScheduledTournament(Tournament(103, 103)); // names itself: no endless search
    auto& registrations = store.GetTournamentSelfRegistrationsData();

    EXPECT_FALSE(store.IsSatalliteRegistered(100, 2, false));
    EXPECT_FALSE(store.IsSatalliteRegistered(103, 2, false));
    registrations.AddOrUpdateTournamentRegistration(102, registrations.CreateTournamentSelfRegistration(1));
    const struct { int container; bool expected; } cases[] = {{2, false}, {3, true}};
    for (const auto& c : cases)
        EXPECT_EQ(store.IsSatalliteRegistered(100, c.container, false), c.expected) << c.container;
    // Registered in the main event itself: true once a satellite exists or when nested.
    registrations.AddOrUpdateTournamentRegistration(100, registrations.CreateTournamentSelfRegistration(2));
    EXPECT_TRUE(store.IsSatalliteRegistered(100, 2, false));
}

TEST(JoinBookkeepingTest, PendingJoinsAndTheirFirstValues)
{
    CPokerDataHolder store;
    int type = -5;
    store.AddJoinTable(3, "r1", 2);
    store.AddJoinTable(3, "r1", 4);
    EXPECT_FALSE(store.RemoveJoinTable(3, "r2", type));
    EXPECT_EQ(type, -5);
    EXPECT_TRUE(store.RemoveJoinTable(3, "r1", type));
    EXPECT_EQ(type, 4);
    EXPECT_EQ(store.JoinTablesSize(), 0);

    int first = 0;
    int second = 0;
    store.AddJoinSimilarTable(8, 1, 2);
    store.AddJoinSimilarTable(8, 5, 6);
    ASSERT_TRUE(store.RemoveJoinSimilarTable(8, first, second));
    EXPECT_EQ(std::make_pair(first, second), std::make_pair(1, 2));

    store.AddJoinTournament(12, true);
    store.AddJoinTournament(12, false);
    EXPECT_TRUE(store.GetOpenRegDialogTournament(12));

    store.AddTournamentJoinTable(12, 300, 1, "req", 3);
    ASSERT_NE(store.GetTournamentJoinTables(12, "req"), nullptr);
    EXPECT_EQ(store.GetTournamentJoinTables(12, "req")->at({300, 1}), 3);
    EXPECT_TRUE(store.RemoveTournamentJoinTable(12, "req"));
    EXPECT_FALSE(store.CheckTournamentPushRequestID(12, "req"));
}

TEST(JoinBookkeepingTest, TournamentAndRoomTableSetsReportTheirFirstAndLastTables)
{
    CPokerDataHolder store;
    EXPECT_TRUE(store.AddTournamentSubscriptionTable(1, 10));
    EXPECT_FALSE(store.AddTournamentSubscriptionTable(1, 11));
    EXPECT_FALSE(store.AddTournamentSubscriptionTable(1, 11));
    EXPECT_FALSE(store.RemoveTournamentSubscriptionTable(1, 10));
    EXPECT_TRUE(store.RemoveTournamentSubscriptionTable(1, 11));
    EXPECT_TRUE(store.RemoveTournamentSubscriptionTable(1, 11));

    store.AddRematchTournament(1, 2);
    store.AddRematchTournament(2, 3);
    EXPECT_EQ(store.GetOriginalTournamentByRematch(3), 1);
    EXPECT_EQ(store.GetOriginalTournamentByRematch(2), 0);

    EXPECT_TRUE(store.GetSpeedTableRestoreSession(5));
    store.SetSpeedTableRestoreSession(5, false);
    EXPECT_FALSE(store.GetSpeedTableRestoreSession(5));
}

TEST(JoinBookkeepingTest, InnerPoolEntriesCountUpAndTheLastRemoveDropsThePool)
{
    CPokerDataHolder store;
    store.IncrementSavedInnerPoolSettingsTableEntries("pool");
    EXPECT_EQ(store.GetSavedInnerTablePoolSetting("pool", "m_iTableInnerPoolEntries"), "1");
    store.SetSavedInnerTablePoolSettings("pool", {"chips", "500"}, false);
    store.IncrementSavedInnerPoolSettingsTableEntries("pool");
    EXPECT_EQ(store.GetSavedInnerTablePoolSetting("pool", "m_iTableInnerPoolEntries"), "2");
    store.RemoveSavedTableInnerPoolSettingEntry("pool");
    EXPECT_EQ(store.GetSavedInnerTablePoolSetting("pool", "chips"), "500");
    store.RemoveSavedTableInnerPoolSettingEntry("pool");
    EXPECT_EQ(store.GetSavedInnerTablePoolSetting("pool", "chips"), "");
}

// Faults of the parked values: a time-out beyond 32 bits is kept whole, and
// the waiting information is removed when it is taken.
TEST(JoinBookkeepingTest, ParkedValuesKeepTheirWidthAndWaitingInformationIsTakenOnce)
{
    CPokerDataHolder store;
    const long long wide = 5'000'000'000LL;
    store.SetManualRebuyBtnTimeOut(wide);
    EXPECT_EQ(store.GetManualRebuyBtnTimeOut(), wide);

    store.AddTournamentTableWaitingInfo(4, wide);
    EXPECT_EQ(store.RemoveTournamentTableWaitingInfo(4), wide);
    EXPECT_EQ(store.RemoveTournamentTableWaitingInfo(4), -1);

    store.SetActiveAutoTopUpSession(1, true);
    store.UpdateActiveAutoTopUpSession(1, 2);
    EXPECT_FALSE(store.CheckActiveAutoTopUpSession(1));
    EXPECT_TRUE(store.GetActiveAutoTopUpSessionState(2));

    store.AddTicketSelectedForTable(77, 9);
    EXPECT_EQ(store.GetTicketSavedForTable(9), 77);
    EXPECT_EQ(store.GetTicketSavedForTable(10), -1);
}

TEST(JoinBookkeepingTest, TablesFromRoomsAndTournamentsDoNotReplaceHeldRecords)
{
    CPokerDataHolder store;
    const CPokerSharedPointer<CCashTable> room = Table(900, true);
    store.CreateCashTableFromSpeedRoom(room, 901, 55, 1);
    const CPokerSharedPointer<CCashTable> table = store.GetCashTable(901);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetSpeedSessionCode(), 55);
    EXPECT_TRUE(table->IsSitoutSpeedTable());
    EXPECT_EQ(table->GetSpeedRoomCode(), 900);
    store.CreateCashTableFromSpeedRoom(room, 901, 66, 0);
    EXPECT_EQ(store.GetCashTable(901)->GetSpeedSessionCode(), 55);
    EXPECT_EQ(store.GetSpeedCashTableBySessionCode(55).get(), table.get());

    store.CreateCashTableFromTournament(Tournament(30), 902, 0);
    ASSERT_TRUE(store.GetCashTable(902));
    EXPECT_EQ(store.GetCashTable(902)->GetTournamentCode(), 30);
    store.CreateCashTableFromTournament(CPokerSharedPointer<CTournament>(), 903, 0);
    EXPECT_FALSE(store.GetCashTable(903));
}
