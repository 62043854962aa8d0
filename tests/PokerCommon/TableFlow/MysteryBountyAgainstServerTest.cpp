// The mystery-bounty panel of a table against the loopback game server: the
// prize pool, the lottery sit-and-go bounty and its winners travel through
// the central handler's routing to the table window.
#include "notifications/TableMessages/MysteryBountyTableNotifications.h"
#include "tests/PokerCommon/TableFlow/TableWindowPeerFixture.h"

namespace {

constexpr long long kTable = 9503;
using T = CTestTableDealer::STier;

} // namespace

class MysteryBountyAgainstServerTest : public CTableWindowPeerFixture
{
protected:
    MysteryBountyAgainstServerTest() : CTableWindowPeerFixture(kTable, {809, 811, 812}) {}
    bool AppliedTo(size_t count) { return WaitUntil([&] { return m_applied.Count() >= count; }, 10000); }
};

TEST_F(MysteryBountyAgainstServerTest, PanelShowsEveryStoredTierMarksTheLatestAndCountsOnlyKnownValues)
{
    ASSERT_TRUE(Open());
    Store().SetTournamentGameType(2);
    // Nothing stored and nothing sent: no panel.
    server.Send(m_dealer.MysteryBountyPrizes({}, false, false));
    ASSERT_TRUE(AppliedTo(1));
    EXPECT_TRUE(Store().GetMysteryBountyPhaseStarted());

    server.Send(m_dealer.MysteryBountyPrizes({T{1, 1000, 3}, T{2, 500, 2}}, true, true));
    auto* first = NextCommand<CMysteryBountyDataNotification>(809, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetModuleIdentity()->m_ullModuleCode, static_cast<unsigned long long>(kTable));
    const SMysteryBountyData& pool = first->GetMysteryBountyData();
    EXPECT_TRUE(pool.m_bValid);
    EXPECT_TRUE(pool.m_bPlayAnimation);
    EXPECT_EQ(pool.m_llTotalValue, 4000);
    EXPECT_EQ(pool.m_sCurrency, "EUR");
    ASSERT_EQ(pool.m_vecPrizes.size(), 2u);
    EXPECT_TRUE(pool.m_vecPrizes[0].m_bMainPrize);
    EXPECT_FALSE(pool.m_vecPrizes[1].m_bMainPrize);
    EXPECT_TRUE(pool.m_vecPrizes[0].m_bLatest && pool.m_vecPrizes[1].m_bLatest);

    // One tier again with one prize fewer, and a tier with no known value:
    // all tiers shown, only those of this message marked, the unknown adds nothing.
    server.Send(m_dealer.MysteryBountyPrizes({T{2, 500, 1}, T{3, -1, -1}}, false, false));
    auto* second = NextCommand<CMysteryBountyDataNotification>(809, 2);
    ASSERT_NE(second, nullptr);
    const SMysteryBountyData& after = second->GetMysteryBountyData();
    ASSERT_EQ(after.m_vecPrizes.size(), 3u);
    EXPECT_FALSE(after.m_vecPrizes[0].m_bLatest);
    EXPECT_TRUE(after.m_vecPrizes[1].m_bLatest);
    EXPECT_TRUE(after.m_vecPrizes[2].m_bLatest);
    EXPECT_EQ(after.m_vecPrizes[2].m_iPrizeValue, -1);
    EXPECT_EQ(after.m_llTotalValue, 3000 + 500);
    EXPECT_FALSE(after.m_bPlayAnimation);

    // Nothing new: the stored tiers, none marked.
    server.Send(m_dealer.MysteryBountyPrizes({}, false, false));
    auto* third = NextCommand<CMysteryBountyDataNotification>(809, 3);
    ASSERT_NE(third, nullptr);
    for (const SMysteryBountyPrizeData& tier : third->GetMysteryBountyData().m_vecPrizes)
        EXPECT_FALSE(tier.m_bLatest) << tier.m_iId;
}

TEST_F(MysteryBountyAgainstServerTest, LotteryBountyTermsAndWinnersArePassedOn)
{
    ASSERT_TRUE(Open());
    server.Send(m_dealer.KalviraMysteryBountyInfo(true, false));
    auto* bare = NextCommand<CKalviraMysteryBountyDataNotification>(811, 1);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->GetMysteryBountyData().m_bOptedIn);
    EXPECT_FALSE(bare->GetMysteryBountyData().m_Info.m_bValid);

    server.Send(m_dealer.KalviraMysteryBountyInfo(false, true));
    auto* info = NextCommand<CKalviraMysteryBountyDataNotification>(811, 2);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->GetMysteryBountyData().m_bOptedIn);
    EXPECT_TRUE(info->GetMysteryBountyData().m_Info.m_bPlayForMysteryBounty);
    EXPECT_EQ(info->GetMysteryBountyData().m_Info.m_iFee, 150);

    server.Send(m_dealer.KalviraMysteryBountyElimination({2, CTestTableDealer::kHeroSeat}));
    auto* winners = NextCommand<CKalviraMysteryBountyEliminationNotification>(812, 1);
    ASSERT_NE(winners, nullptr);
    ASSERT_EQ(winners->GetWinners().size(), 2u);
    EXPECT_EQ(winners->GetWinners()[0].m_sNickname, CTestTableDealer::Opponent(2));
    EXPECT_EQ(winners->GetWinners()[1].m_iSeatIndex, CTestTableDealer::kHeroSeat);
    ASSERT_EQ(winners->GetWinners()[1].m_vecPrizes.size(), 1u);

    // No winners still tells the panel.
    server.Send(m_dealer.KalviraMysteryBountyElimination({}));
    auto* none = NextCommand<CKalviraMysteryBountyEliminationNotification>(812, 2);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->GetWinners().empty());
}
