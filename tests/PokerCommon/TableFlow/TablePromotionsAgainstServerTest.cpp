// Golden coins and the bonus zone at a table against the loopback game
// server, through the central handler's routing to the table window.
#include "notifications/TableMessages/TablePromotionNotifications.h"
#include "tests/PokerCommon/TableFlow/TableWindowPeerFixture.h"

namespace {

constexpr long long kTable = 9604;
constexpr int kRealMoney = 11;

} // namespace

class TablePromotionsAgainstServerTest : public CTableWindowPeerFixture
{
protected:
    TablePromotionsAgainstServerTest() : CTableWindowPeerFixture(kTable, {585, 588}) {}
};

TEST_F(TablePromotionsAgainstServerTest, GoldenCoinStateMergesAndRemembersAChangeFromAKnownStatus)
{
    ASSERT_TRUE(Open());
    struct SStep
    {
        int status;
        int balance;
        int wonType;
        bool changed;
    };
    // 0 -> 2 is no change of a known status; 2 -> 1 is, and it stays marked.
    const SStep steps[] = {{2, 1, -1, false}, {1, 2, -1, true}, {1, 5, kRealMoney, true}};
    int count = 0;
    for (const SStep& step : steps) {
        server.Send(m_dealer.GoldenCoinStatus(step.status, step.balance, step.wonType));
        auto* coin = NextCommand<CGoldenCoinStatusEventNotification>(585, ++count);
        ASSERT_NE(coin, nullptr) << count;
        const SGoldenCoinData& data = coin->GetGoldenCoinData();
        EXPECT_EQ(data.m_iCoinStatus, step.status) << count;
        EXPECT_EQ(data.m_bStatusChanged, step.changed) << count;
        EXPECT_EQ(data.m_iCoinBalance, step.balance) << count;
        EXPECT_EQ(data.m_iCoinMaxCount, 5);
        EXPECT_EQ(data.m_sName, "Golden coins");
        EXPECT_EQ(Store().GetGoldenCoinData().m_iCoinBalance, step.balance) << count;
    }
    const SGoldenCoinData stored = Store().GetGoldenCoinData();
    EXPECT_EQ(stored.m_WonPrize.m_iType, kRealMoney);
    EXPECT_EQ(stored.m_WonPrize.m_iAmount, 500);
}

TEST_F(TablePromotionsAgainstServerTest, BonusZoneCardsOnlyFromAnAnswerWithoutError)
{
    ASSERT_TRUE(Open());
    const size_t before = m_applied.Count();
    server.Send(m_dealer.BonusZone(3, 2));
    server.Send(m_dealer.BonusZone(0, 3));
    ASSERT_TRUE(WaitUntil([&] { return m_applied.Count() >= before + 2; }, 10000));
    auto* zone = NextCommand<CBonusZoneDataNotification>(588, 1);
    ASSERT_NE(zone, nullptr);
    const SBonusZoneData& data = zone->GetBonusZoneData();
    EXPECT_EQ(data.m_llTransactionCode, 880);
    EXPECT_EQ(data.m_sDisplayName, "Bonus zone");
    EXPECT_EQ(data.m_llBonusZoneTimeout, 30);
    EXPECT_EQ(data.m_llEndBonusZoneTimeout, 0);
    ASSERT_EQ(data.m_vecCards.size(), 3u);
    EXPECT_TRUE(data.m_vecCards[0].m_bDrawnFromPool);
    EXPECT_FALSE(data.m_vecCards[2].m_bDrawnFromPool);
    EXPECT_EQ(data.m_vecCards[2].m_Reward.m_iAmount, 300);
    EXPECT_EQ(data.m_vecCards[1].m_sCardUrl, "https://example.test/card2.png");
    EXPECT_EQ(zone->GetModuleIdentity()->m_ullModuleCode, static_cast<unsigned long long>(kTable));
}
