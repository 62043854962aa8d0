// The tournament countdowns pushed to the open tournament tables and lobbies.
#include "PokerCommon/DataStore/CCashTable.h"
#include "notifications/Tournament/CTournamentTimingsNotification.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"
#include "tournament/Model/CTournament.h"

namespace {

constexpr long long kTournament = 77;
constexpr long long kTournamentTable = 5001;
constexpr long long kCashTable = 5002;

} // namespace

class TournamentTimingsTest : public CHandlerFixture
{
protected:
    void SetUp() override
    {
        CHandlerFixture::SetUp();
        InitiateAndSettle();
        CPokerSharedPointer<CTournament> tournament(new CTournament(kTournament));
        CTournamentTimesInfo* times = tournament->CreateTournamentTimesInfo();
        times->SetUntilBreakTime(-5);
        times->SetNextStakeChangeTime(120);
        times->SetUntilAddonTime(300);
        times->SetNextBreakDuration(60);
        auto tournamentTable = CPokerSharedPointer<CCashTable>(new CCashTable());
        tournamentTable->SetTableCode(kTournamentTable);
        tournamentTable->SetTournamentCode(kTournament);
        auto cashTable = CPokerSharedPointer<CCashTable>(new CCashTable());
        cashTable->SetTableCode(kCashTable);
        {
            CPDataHolder holder = m_pHandler->GetDataHolder();
            holder->SetTournament(kTournament, tournament);
            holder->SetTable(kTournamentTable, tournamentTable);
            holder->SetTable(kCashTable, cashTable);
            holder->SetTourTimingInterval(0);
        }
        for (auto [type, code, module] : {std::tuple{EPM_TOURNAMENT_LOBBY, kTournament, &lobby},
                                          std::tuple{EPM_CASH_TABLE, kTournamentTable, &table},
                                          std::tuple{EPM_CASH_TABLE, kCashTable, &cash}}) {
            *module = new CRecordingModule;
            m_pHandler->RegisterModule(type, code, CPokerSharedPointer<RIraviObject>(*module));
        }
    }
    void TearDown() override
    {
        m_pHandler->UnregisterModule(EPM_TOURNAMENT_LOBBY, kTournament);
        m_pHandler->UnregisterModule(EPM_CASH_TABLE, kTournamentTable);
        m_pHandler->UnregisterModule(EPM_CASH_TABLE, kCashTable);
        CHandlerFixture::TearDown();
    }

    static CTournamentTimingsNotification* Timings(CRecordingModule* module, size_t i)
    {
        return dynamic_cast<CTournamentTimingsNotification*>(module->At(i).get());
    }

    CRecordingModule* lobby = nullptr;
    CRecordingModule* table = nullptr;
    CRecordingModule* cash = nullptr;
};

TEST_F(TournamentTimingsTest, EveryTenthTickPushesTheCountdownsToTheTournamentsWindows)
{
    for (int tick = 0; tick < 10; ++tick)
        m_pHandler->ProcessTournamentTimingUpdate(false);
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        EXPECT_EQ(holder->GetTourTimingInterval(), 10);
    }
    m_pHandler->ProcessTournamentTimingUpdate(false);
    ASSERT_TRUE(lobby->WaitFor(1));
    ASSERT_TRUE(table->WaitFor(1));
    for (CRecordingModule* module : {lobby, table}) {
        CTournamentTimingsNotification* timings = Timings(module, 0);
        ASSERT_NE(timings, nullptr);
        EXPECT_EQ(timings->GetUntilBreak(), 0); // clamped
        EXPECT_EQ(timings->GetUntilStakeChange(), 120);
        EXPECT_EQ(timings->GetNextBreakDuration(), 60);
        EXPECT_TRUE(timings->IsTimerUpdate());
    }
    // Only the add-on countdown runs on by the seconds since the last push,
    // once for the tournament however many windows show it.
    EXPECT_EQ(Timings(lobby, 0)->GetUntilAddon(), 290);
    EXPECT_EQ(Timings(table, 0)->GetUntilAddon(), 290);
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        EXPECT_EQ(holder->GetTourTimingInterval(), 0);
    }
    // Fresh server timings push at once.
    m_pHandler->ProcessTournamentTimingUpdate(true);
    ASSERT_TRUE(lobby->WaitFor(2));
    EXPECT_EQ(Timings(lobby, 1)->GetUntilAddon(), 290);
    SettleClientQueue();
    EXPECT_EQ(cash->Count(), 0u);
}
