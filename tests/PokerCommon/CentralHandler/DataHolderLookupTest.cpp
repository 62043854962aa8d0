// Lookups of the central handler over the store, and delivery by container
// and session code.
#include "PokerCommon/DataStore/CCashTable.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"
#include "notifications/ModuleTree/CPokerShowModuleNotification.h"
#include "tournament/Model/CTournament.h"
#include "tournament/Model/CTournamentGridInfo.h"
#include "tournament/Model/CTournamentPlayerRegistrations.h"

namespace {

class DataHolderLookupTest : public CHandlerFixture
{
protected:
    CPokerSharedPointer<CCashTable> AddTable(long long code, long long group = -1, long long speedSession = -1)
    {
        CPokerSharedPointer<CCashTable> table(new CCashTable);
        table->SetTableCode(code);
        table->SetSpeedSessionCode(speedSession);
        if (group >= 0) {
            table->SetCashTableGridInfo(std::make_unique<CCashTableGridInfo>());
            table->GetCashTableGridInfo()->SetCommonGroup(group);
        }
        m_pHandler->GetDataHolder()->SetTable(code, table);
        return table;
    }
    CTournament& AddTournament(long long code, long long group)
    {
        CPokerSharedPointer<CTournament> tournament(new CTournament(code));
        tournament->CreateTournamentGridInfo();
        tournament->GetTournamentGridInfo()->SetCommonGroup(group);
        m_pHandler->GetDataHolder()->SetTournament(code, tournament);
        m_keep.push_back(tournament);
        return *tournament;
    }
    void AddEntry(long long tournamentCode, long long registrationCode, long long tableCode)
    {
        CTournamentPlayerRegistrations& registrations =
            m_pHandler->GetDataHolder()->GetTournamentSelfRegistrationsData();
        ITournamentSelfEntry* entry = registrations.CreateTournamentSelfRegistration(registrationCode);
        entry->SetContainerCode(tableCode);
        registrations.AddOrUpdateTournamentRegistration(tournamentCode, entry);
    }
    static CPokerSharedPointer<RIraviShareCommunication> Note()
    {
        return CPokerSharedPointer<RIraviShareCommunication>(
            CPokerShowModuleNotification::Construct(EPN_SHOW_MODULE, EPM_UNKNOWN, 0));
    }

    std::vector<CPokerSharedPointer<CTournament>> m_keep;
};

} // namespace

TEST_F(DataHolderLookupTest, TableOfContainerAndSession)
{
    AddTable(100);
    AddTable(200, -1, 77);
    AddTable(300);
    AddTournament(9000, 1);
    AddEntry(9000, 55, 300);
    AddEntry(9000, 56, 999);   // sits at a table the store does not know

    CPDataHolder holder = m_pHandler->GetDataHolder();
    struct Case { long long container, session, table; };
    for (const Case& c : {Case{100, 0, 100},     // the container is a table
                          Case{100, 77, 100},
                          Case{555, 0, -1},      // unknown, no session
                          Case{555, 77, 200},    // the fast-fold table of the session
                          Case{9000, 55, 300},   // the entry's table
                          Case{9000, 56, -1},
                          Case{9000, 57, -1},
                          Case{555, 55, -1}})    // an entry only counts within its tournament
        EXPECT_EQ(holder->GetTableByContainerAndSessionCodes(c.container, c.session), c.table)
            << c.container << "/" << c.session;
}

TEST_F(DataHolderLookupTest, CommonGroupOfCashTablesAndTournamentsOnly)
{
    AddTable(100, 31);
    AddTable(101);   // no grid record
    AddTournament(9000, 42);
    EXPECT_EQ(m_pHandler->GetGameCommonGroup(100, 5), 31);
    EXPECT_EQ(m_pHandler->GetGameCommonGroup(101, 5), -1);
    EXPECT_EQ(m_pHandler->GetGameCommonGroup(9000, 7), 42);
    EXPECT_EQ(m_pHandler->GetGameCommonGroup(9000, 5), -1);
    EXPECT_EQ(m_pHandler->GetGameCommonGroup(100, 7), -1);
    EXPECT_EQ(m_pHandler->GetGameCommonGroup(100, 0), -1);

    ASSERT_NE(m_pHandler->GetTableGridInfoFromDataHolder(-1, 100), nullptr);
    EXPECT_EQ(m_pHandler->GetTableGridInfoFromDataHolder(-1, 100)->GetCommonGroup(), 31);
    EXPECT_EQ(m_pHandler->GetTableGridInfoFromDataHolder(1, 100), nullptr);   // not a fast-fold pool
    EXPECT_EQ(m_pHandler->GetTableSideInfoFromDataHolder(-1, 100), nullptr);
    CTournamentTimesInfo* times = m_keep.back()->CreateTournamentTimesInfo();
    EXPECT_EQ(m_pHandler->GetTournamentTimesInfoFromDataHolder(-1, 9000), times);
    EXPECT_EQ(m_pHandler->GetTournamentTimesInfoFromDataHolder(2, 12345), nullptr);
    EXPECT_EQ(m_pHandler->GetTournamentPlayersInfoFromDataHolder(-1, 12345), nullptr);
}

TEST_F(DataHolderLookupTest, DeliveryByContainerAndSessionFallsBackToTheLobbyOnlyWhenAsked)
{
    auto* lobby = new CRecordingModule;
    auto* table = new CRecordingModule;
    m_pHandler->RegisterModule(EPM_LOBBY_WIDGET, 0, CPokerSharedPointer<RIraviObject>(lobby));
    m_pHandler->RegisterModule(EPM_CASH_TABLE, 300, CPokerSharedPointer<RIraviObject>(table));
    AddTable(300);
    AddTournament(9000, 1);
    AddEntry(9000, 55, 300);

    // Delivered queued: deliver through a handler running its client thread.
    InitiateAndSettle();
    lobby->Clear();   // the start's show and milestone
    m_pHandler->SendNotificationByContainerAndSessionCodes(Note(), 9000, 55, true);
    ASSERT_TRUE(table->WaitFor(1));
    m_pHandler->SendNotificationByContainerAndSessionCodes(Note(), 9000, 99, false);
    m_pHandler->SendNotificationByContainerAndSessionCodes(Note(), 9000, 99, true);
    ASSERT_TRUE(lobby->WaitFor(1));
    EXPECT_EQ(table->Count(), 1u);
    EXPECT_EQ(lobby->Count(), 1u);
}
