// A tournament table's hand-for-hand and break messages: what the loopback
// server sends travels through the central handler's routing; the breaks'
// own routing rows belong to the tournament handlers, so those are handed
// to the window as the routing's envelopes.
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "notifications/Table/TableSideNotifications.h"
#include "notifications/TableMessages/TableCommandNotifications.h"
#include "tests/PokerCommon/TableFlow/TableWindowPeerFixture.h"
#include "tournament/Model/CTournament.h"

#include "channel/tournament_break_event.pb.h"
#include "channel/tournament_break_upcoming_event.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {
constexpr long long kTable = 8801;
constexpr long long kTournament = 3300;
} // namespace

class TournamentTableAgainstServerTest : public CTableWindowPeerFixture
{
protected:
    TournamentTableAgainstServerTest() : CTableWindowPeerFixture(kTable, {39, 483, 484, 485, 490, 491}) {}

    void SetUp() override
    {
        CTableWindowPeerFixture::SetUp();
        Store().SetTournamentCode(kTournament);
    }
    bool AppliedTo(size_t count) { return WaitUntil([&] { return m_applied.Count() >= count; }, 10000); }
};

TEST_F(TournamentTableAgainstServerTest, HandForHandSetsAndRestoresChatRequests)
{
    ASSERT_TRUE(Open());
    CTableDataHolder& store = m_pWindow->GetDataHolder();

    // Without chat and without emojis the chat requests stop...
    store.SetEnableEmojis(false);
    server.Send(m_dealer.StartHandForHand(kTournament, false));
    ASSERT_TRUE(AppliedTo(1));
    EXPECT_FALSE(store.GetChatRequestsAllowed());
    // ...and the end of hand-for-hand play allows them again.
    server.Send(m_dealer.EndHandForHand(kTournament));
    ASSERT_TRUE(AppliedTo(2));
    EXPECT_TRUE(store.GetChatRequestsAllowed());
    // Emojis on keep chat requests allowed even without chat.
    store.SetEnableEmojis(true);
    server.Send(m_dealer.StartHandForHand(kTournament, false));
    ASSERT_TRUE(AppliedTo(3));
    EXPECT_TRUE(store.GetChatRequestsAllowed());
    ASSERT_TRUE(WaitUntil([&] { return m_pArea->CountOf(490) == 2 && m_pArea->CountOf(491) == 1; }));
}

TEST_F(TournamentTableAgainstServerTest, BreakWaitingForTablesReachesTheTablesOfAKnownTournament)
{
    ASSERT_TRUE(Open());
    // Unknown tournament: the message goes to no table.
    server.Send(m_dealer.BreakWaitingForTables(kTournament, true));
    PumpEvents(200);
    EXPECT_EQ(m_applied.Count(), 0u);

    CPokerSharedPointer<CTournament> tournament(new CTournament());
    m_pHandler->GetDataHolder()->SetTournament(kTournament, tournament);
    server.Send(m_dealer.BreakWaitingForTables(kTournament, true));
    ASSERT_TRUE(AppliedTo(1));
    ASSERT_TRUE(WaitUntil([&] { return m_pArea->CountOf(485) == 1; }));
    auto* waiting = As<CTableBreakWaitForTablesNotification>(m_pArea->Last(485));
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->GetWaitingForOtherTablesToFinishHand());
}

TEST(TournamentTableBreaksTest, BreaksOfTheTablesTournamentOnly)
{
    CMainTableWindow window(nullptr, kTable);
    window.StartWorker();
    auto* area = new CRecordingAreaModule(&window, kTable);
    window.AttachChildModule(EPokerModules(301), CPokerSharedPointer<RIraviModule>(area));
    for (int id : {39, 483, 484})
        window.SubscribeChild(EPokerNotifications(id), EPokerModules(301));
    CAppliedMessages applied;
    applied.Attach(window);
    CTableDataHolder& store = window.GetDataHolder();
    store.SetTournamentCode(kTournament);
    SPlayer alone;
    alone.m_iSeatIndex = 4;
    alone.m_sNickName = "hero";
    store.AddTablePlayer(4, alone, 0);
    const auto waitFor = [&](size_t n) { return WaitUntil([&] { return applied.Count() >= n; }); };

    gen::TournamentBreakUpcomingEvent upcoming;
    upcoming.set_container_code(kTournament);
    upcoming.set_seconds_to_start(120);
    upcoming.set_break_duration(300);
    window.Notify(TableEnvelope(20023, upcoming), false);
    gen::TournamentBreakEvent technical;
    technical.set_container_code(kTournament);
    technical.set_technical(true);
    technical.set_message("<b>pause</b>");
    window.Notify(TableEnvelope(20014, technical), false);
    ASSERT_TRUE(waitFor(2));
    EXPECT_TRUE(store.IsTournyPaused());

    // Another tournament's break changes nothing and reaches no part.
    gen::TournamentBreakEvent foreign;
    foreign.set_container_code(kTournament + 1);
    foreign.set_is_addon(true);
    window.Notify(TableEnvelope(20014, foreign), false);
    // A later add-on break without the technical flag resumes and stops rebuys.
    gen::TournamentBreakEvent addon;
    addon.set_container_code(kTournament);
    addon.set_time(60);
    addon.set_is_addon(true);
    window.Notify(TableEnvelope(20014, addon), false);
    ASSERT_TRUE(waitFor(4));
    ASSERT_TRUE(WaitUntil([&] { return area->CountOf(39) == 1; }));
    window.StopWorker();

    auto* soon = As<CTableBreakUpcomingNotification>(area->Last(483));
    ASSERT_NE(soon, nullptr);
    EXPECT_EQ(soon->GetSecondsToStart(), 120);
    EXPECT_EQ(soon->GetBreakDuration(), 300);
    EXPECT_EQ(area->CountOf(484), 2);
    auto* last = As<CTableBreakNotification>(area->Last(484));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->GetAddon());
    EXPECT_FALSE(last->GetTechnical());
    EXPECT_EQ(last->GetBreakTime(), 60);
    EXPECT_TRUE(last->GetPlayerAlone());
    EXPECT_FALSE(store.IsTournyPaused());
}
