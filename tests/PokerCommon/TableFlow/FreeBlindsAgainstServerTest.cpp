// The player's free blinds at a table against the loopback game server: the
// server's pushes and confirmations travel through the central handler's
// routing to the table window.
#include "notifications/TableMessages/FreeBlindsTableNotifications.h"
#include "tests/PokerCommon/TableFlow/TableWindowPeerFixture.h"

namespace {

constexpr long long kTable = 9402;
constexpr int kHero = CTestTableDealer::kHeroSeat;
using FB = CTestTableDealer::SFreeBlind;
enum : int
{
    kBig = 0,
    kSmall = 1,
    kBoth = 2,
    kInUse = 2,
    kWaiting = 3,
    kCancelled = 5,
};

} // namespace

class FreeBlindsAgainstServerTest : public CTableWindowPeerFixture
{
protected:
    FreeBlindsAgainstServerTest() : CTableWindowPeerFixture(kTable, {534, 535}) {}

    // Sends one frame and waits until the window applied it.
    void Play(const QByteArray& frame)
    {
        const size_t before = m_applied.Count();
        server.Send(frame);
        ASSERT_TRUE(WaitUntil([&] { return m_applied.Count() > before; }, 10000));
    }
    CTableUpdateFreeBlindsNotification* Update(int count)
    {
        return NextCommand<CTableUpdateFreeBlindsNotification>(534, count);
    }
};

TEST_F(FreeBlindsAgainstServerTest, UpdatesStoreEveryFreeBlindAndAnnounceOnlyNewOnesOnceTheTableIsInitialised)
{
    ASSERT_TRUE(Open());
    // Without a seat the update is stored but nobody is told.
    Play(m_dealer.FreeBlindsUpdate({FB{9, kSmall, kCancelled, 50, 0}}));
    SFreeBlindsData cancelled;
    ASSERT_TRUE(Store().GetFreeBlindId(9, cancelled));
    EXPECT_EQ(cancelled.m_iStatus, kCancelled);

    // Before initialising nothing is new; the changed flags follow the counts.
    Store().SetSelfSeatIndex(kHero);
    Play(m_dealer.FreeBlindsUpdate({FB{1, kSmall, kInUse, 50, 4}, FB{2, kBig, kWaiting, 100, 6}}));
    auto* first = Update(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSelfPlayerIndex(), kHero);
    EXPECT_EQ(first->GetCountFreeSmallBlinds(), 1);
    EXPECT_EQ(first->GetCountFreeBigBlinds(), 1);
    EXPECT_EQ(first->GetCountNewFreeSmallBlinds(), 0);
    EXPECT_EQ(first->GetCountNewFreeBigBlinds(), 0);
    EXPECT_TRUE(first->GetSmallBlindsChanged());
    EXPECT_TRUE(first->GetBigBlindsChanged());
    EXPECT_TRUE(first->GetInUseSBAvailable());
    EXPECT_FALSE(first->GetInUseBBAvailable()); // waiting is not in use
    EXPECT_EQ(first->GetMinPlayers(), 4);       // the lowest id in use or waiting
    EXPECT_FALSE(first->GetInitialising());

    // Initialised: a known id taking a new status is not news, a new small
    // blind is, and one for both blinds is stored but never counted.
    Store().SetFreeBlindsInitialised(true);
    Play(m_dealer.FreeBlindsUpdate({FB{2, kBig, kInUse, 100, 6}, FB{3, kSmall, kInUse, 50, 2}, FB{4, kBoth, kInUse, 150, 2}}));
    auto* second = Update(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetCountFreeSmallBlinds(), 2);
    EXPECT_EQ(second->GetCountFreeBigBlinds(), 1);
    EXPECT_EQ(second->GetCountNewFreeSmallBlinds(), 1);
    EXPECT_EQ(second->GetCountNewFreeBigBlinds(), 0);
    EXPECT_TRUE(second->GetSmallBlindsChanged());
    EXPECT_FALSE(second->GetBigBlindsChanged());
    EXPECT_TRUE(second->GetInUseBBAvailable());
    SFreeBlindsData both;
    ASSERT_TRUE(Store().GetFreeBlindId(4, both));
    EXPECT_EQ(both.m_iType, kBoth);

    // An empty update tells nobody.
    Play(m_dealer.FreeBlindsUpdate({}));
    EXPECT_EQ(m_pArea->CountOf(534), 2);
}

TEST_F(FreeBlindsAgainstServerTest, UsedFreeBlindsShowTheLaterValueOfEachKindAndTheBalanceOnlyWhenThereIsOne)
{
    ASSERT_TRUE(Open());
    Store().SetPlayerCurrency("EUR");
    Play(m_dealer.UsedFreeBlindsConfirmed({FB{1, kBig, 1, 100, 0}, FB{2, kBig, 1, 200, 0}, FB{3, kBoth, 1, 300, 0}},
                                          -1));
    ASSERT_TRUE(WaitUntil([&] { return m_pArea->CountOf(535) == 1; }));
    auto* used = As<CTableFreeBlindsBalanceUpdateNotification>(m_pArea->Last(535));
    ASSERT_NE(used, nullptr);
    EXPECT_NE(used->GetBigFreeBlind().find('2'), std::string::npos) << used->GetBigFreeBlind();
    EXPECT_EQ(used->GetBigFreeBlind().find('1'), std::string::npos) << used->GetBigFreeBlind();
    EXPECT_EQ(used->GetSmallFreeBlind(), "");
    EXPECT_EQ(used->GetBalanceUpdateData().m_sBalance, "");
    EXPECT_EQ(used->GetBalanceUpdateData().m_sNickname, "hero");

    Play(m_dealer.UsedFreeBlindsConfirmed({FB{4, kSmall, 1, 50, 0}}, 1234));
    ASSERT_TRUE(WaitUntil([&] { return m_pArea->CountOf(535) == 2; }));
    auto* withBalance = As<CTableFreeBlindsBalanceUpdateNotification>(m_pArea->Last(535));
    ASSERT_NE(withBalance, nullptr);
    EXPECT_FALSE(withBalance->GetSmallFreeBlind().empty());
    EXPECT_EQ(withBalance->GetBigFreeBlind(), "");
    EXPECT_NE(withBalance->GetBalanceUpdateData().m_sBalance.find("12"), std::string::npos)
        << withBalance->GetBalanceUpdateData().m_sBalance;
}
