// A lottery sit-and-go table against the loopback game server: the respin
// vote and a jackpot won at the table travel through the central handler's
// routing; the drawn prize's routing row belongs to the tournament handlers,
// so its frame is handed to the window as the routing's envelope.
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "notifications/TableMessages/CTableMessageNotification.h"
#include "notifications/TableMessages/LotteryTableNotifications.h"
#include "tests/PokerCommon/TableFlow/TableWindowPeerFixture.h"

#include "channel/tournament_srj_prize_event.pb.h"

#include <ctime>

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

constexpr long long kTable = 9301;
constexpr long long kTournament = 7700;
constexpr int kHero = CTestTableDealer::kHeroSeat;
constexpr long long kHeroCode = 9003;

} // namespace

class LotteryTableAgainstServerTest : public CTableWindowPeerFixture
{
protected:
    LotteryTableAgainstServerTest() : CTableWindowPeerFixture(kTable, {492, 544, 730}) {}

    void SetUp() override
    {
        CTableWindowPeerFixture::SetUp();
        Store().SetTournamentCode(kTournament);
        Store().SetSRJType(1);
        for (int seat : {1, 2, kHero}) {
            SPlayer player;
            player.m_iSeatIndex = seat;
            player.m_sNickName = seat == kHero ? "hero" : CTestTableDealer::Opponent(seat);
            player.m_llPlayerCode = seat == kHero ? kHeroCode : 500 + seat;
            Store().AddTablePlayer(seat, player, 0);
        }
        Store().SetSelfSeatIndex(kHero);
    }
    bool AppliedTo(size_t count) { return WaitUntil([&] { return m_applied.Count() >= count; }, 10000); }
};

TEST_F(LotteryTableAgainstServerTest, JackpotWonAtTheTableReachesItsWindowOnlyWhenExternal)
{
    ASSERT_TRUE(Open());
    m_pHandler->GetDataHolder()->SetActiveLanguage("de");

    // Not the table's own jackpot kinds: the routing hands them to no table.
    server.Send(m_dealer.ExternalJackpotWin(kTournament, 6, 10000, true));
    server.Send(m_dealer.ExternalJackpotWin(kTournament, 8, 10000, false));
    // A table that is not open here.
    server.Send(m_dealer.ExternalJackpotWin(kTournament, 7, 10000, true, kTable + 1));
    // Another tournament's win reaches the window but builds nothing.
    server.Send(m_dealer.ExternalJackpotWin(kTournament + 1, 7, 10000, true));
    server.Send(m_dealer.ExternalJackpotWin(kTournament, 7, 123456, true));
    ASSERT_TRUE(AppliedTo(2));
    ASSERT_TRUE(WaitUntil([&] { return m_pArea->CountOf(730) == 1; }));
    EXPECT_EQ(m_applied.Ids(), (std::vector<int>{60300, 60300}));

    auto* won = As<CTableKalviraExternalJackpotWinNotification>(m_pArea->Last(730));
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->GetTournamentCode(), kTournament);
    EXPECT_EQ(won->GetTableCode(), kTable);
    EXPECT_DOUBLE_EQ(won->GetWinAmount(), 1234.56);
    EXPECT_EQ(won->GetJackpotAmount(), 123456);
    EXPECT_EQ(won->GetJackpotName(), "Zemra");
    EXPECT_EQ(won->GetJackpotCurrency(), "EUR");
    EXPECT_EQ(won->GetWinningPlayerNickname(), "hero");
    EXPECT_TRUE(won->GetIsWinningPlayer());
    EXPECT_EQ(won->GetGamePlayStartTime(), 1700000000);
    EXPECT_EQ(won->GetSrjType(), 3);
    EXPECT_EQ(won->GetActiveLanguage(), "DE"); // as the central handler names languages

    // A negative amount is no win of the player's: 0, the jackpot's own amount kept.
    server.Send(m_dealer.ExternalJackpotWin(kTournament, 7, -500, false));
    ASSERT_TRUE(WaitUntil([&] { return m_pArea->CountOf(730) == 2; }));
    auto* negative = As<CTableKalviraExternalJackpotWinNotification>(m_pArea->Last(730));
    ASSERT_NE(negative, nullptr);
    EXPECT_DOUBLE_EQ(negative->GetWinAmount(), 0.0);
    EXPECT_EQ(negative->GetJackpotAmount(), -500);
    EXPECT_FALSE(negative->GetIsWinningPlayer());
    EXPECT_EQ(negative->GetWinningPlayerNickname(), CTestTableDealer::Opponent(2));
}

TEST_F(LotteryTableAgainstServerTest, RespinVotersAreListedOnlyForOpenVotesAndTheOwnSeatCountsOnce)
{
    ASSERT_TRUE(Open());
    using V = CTestTableDealer::SRespinVoter;
    const auto vote = [&](int status, const std::vector<V>& voters, int count) {
        server.Send(m_dealer.RespinStatus(status, voters));
        return WaitUntil([&] { return m_pArea->CountOf(544) == count; })
                   ? As<CKalviraRespinStatusEventNotification>(m_pArea->Last(544))
                   : nullptr;
    };
    // Seat 2's voter carries another player's code and is skipped; the
    // second entry for the own seat does not overturn the first.
    auto* open = vote(1, {V{kHeroCode, kHero, 1}, V{777, 2, 2}, V{501, 1, 2}, V{kHeroCode, kHero, 2}}, 1);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetRespinStatus(), 1);
    EXPECT_TRUE(open->GetSelfPlayerAccepted());
    ASSERT_EQ(open->GetRespinPlayers().size(), 3u);
    EXPECT_EQ(open->GetRespinPlayers()[0].m_iSeatIndex, kHero);
    EXPECT_EQ(open->GetRespinPlayers()[1].m_iSeatIndex, 1);
    EXPECT_EQ(open->GetRespinPlayers()[1].m_eChoice, 2);
    EXPECT_EQ(open->GetRespinPlayers()[2].m_eChoice, 2);

    auto* declined = vote(2, {V{kHeroCode, kHero, 1}}, 2);
    ASSERT_NE(declined, nullptr);
    EXPECT_EQ(declined->GetRespinStatus(), 2);
    EXPECT_TRUE(declined->GetRespinPlayers().empty());
    EXPECT_FALSE(declined->GetSelfPlayerAccepted());

    auto* none = vote(0, {V{kHeroCode, kHero, 2}}, 3);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetRespinStatus(), 0);
    ASSERT_EQ(none->GetRespinPlayers().size(), 1u);
    EXPECT_FALSE(none->GetSelfPlayerAccepted());
}

class LotteryPrizeTest : public LotteryTableAgainstServerTest
{
protected:
    // The dealer's frame, decoded as the connection does, to the window.
    void Deliver(const std::string& body)
    {
        gen::TournamentSRJPrizeEvent event;
        ASSERT_TRUE(event.ParseFromString(body));
        m_pWindow->Notify(TableEnvelope(20050, event), false);
    }
    CTableKalviraPrizeNotification* Prize(size_t applied)
    {
        if (!AppliedTo(applied) || !WaitUntil([&] { return m_pArea->CountOf(492) >= 1; }))
            return nullptr;
        return As<CTableKalviraPrizeNotification>(m_pArea->Last(492));
    }
};

TEST_F(LotteryPrizeTest, DrawnPrizeFillsTheRevealFromTheWinnerTheReelAndTheServerClock)
{
    ASSERT_TRUE(Open());
    // The server's clock runs an hour ahead of ours.
    SServerTime time;
    time.m_llTimeDiff = 3600;
    m_pHandler->GetDataHolder()->SetServerTime(time);
    const long long serverNowMs = (static_cast<long long>(std::time(nullptr)) + 3600) * 1000;

    // Another tournament's prize builds nothing.
    Deliver(m_dealer.KalviraPrizeBody(kTournament + 1, -1, -1));
    Deliver(m_dealer.KalviraPrizeBody(kTournament, serverNowMs - 2500, serverNowMs + 600000));
    auto* prize = Prize(2);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(m_pArea->CountOf(492), 1);

    EXPECT_EQ(prize->GetTournamentCode(), kTournament);
    EXPECT_EQ(prize->GetWinAmount(), 50000);
    EXPECT_EQ(prize->GetCurrency(), "EUR"); // the winning prize's currency wins over the event's
    EXPECT_EQ(prize->GetPrizeString(), "500 EUR");
    EXPECT_EQ(prize->GetPrizeType(), EPT_CASH);
    EXPECT_TRUE(prize->GetShowAnimation());
    EXPECT_EQ(prize->GetSrjType(), 1);
    EXPECT_EQ(prize->GetAnimationTimeout(), kDefaultKalviraAnimationTimeoutMs);
    EXPECT_EQ(prize->GetTimeStamp(), (serverNowMs - 2500) / 1000);
    // At least the 2.5 s it was created before the test's own reading of the clock.
    EXPECT_GE(prize->GetAnimationTimeOffset(), 2500);
    EXPECT_LT(prize->GetAnimationTimeOffset(), 2500 + 600000);
    EXPECT_EQ(prize->GetSplitPrize(), (std::vector<long long>{30000, 20000}));

    // The winner is the reel's second prize; the ticket has no amount and
    // stays out of the reel but not out of the full list.
    EXPECT_EQ(prize->GetWinningFullPrizeInfo().GetIndex(), 1);
    ASSERT_EQ(prize->GetAnimationFullPrizesInfo().size(), 3u);
    EXPECT_EQ(prize->GetAnimationFullPrizesInfo()[2].GetPrizeType(), EPT_TICKET);
    EXPECT_EQ(prize->GetAnimationFullPrizesInfo()[2].GetCurrency(), "");
    EXPECT_EQ(prize->GetAnimationFullPrizesInfo()[2].GetIndex(), 2);
    const TKalviraAnimationPrizes& reel = prize->GetAnimationPrizes();
    ASSERT_EQ(reel.size(), 28u);
    EXPECT_EQ(reel[1].second, prize->GetWinningPrizeValue());
    EXPECT_FALSE(prize->GetWinningPrizeValue().empty());
    EXPECT_EQ(reel[2], reel[4]); // two values repeated in turn
    EXPECT_NE(reel[2], reel[3]);

    const SKalviraPrizeEventData& data = prize->GetKalviraPrizeEventData();
    EXPECT_TRUE(data.m_bRespinAvailable);
    EXPECT_EQ(data.m_llServerTimeDiff, 3600);
    EXPECT_EQ(data.m_llTimeToThinkEnd, serverNowMs / 1000 + 600);
    EXPECT_TRUE(data.m_bMultiplyStackOnRespin);
    EXPECT_FALSE(data.m_sChipsToMultiplyStackWith.empty());
    ASSERT_EQ(data.m_vDrawnPrizes.size(), 2u); // the drawn one, then the winner
    EXPECT_EQ(data.m_vDrawnPrizes[0].m_llAmount, 1000);
    EXPECT_EQ(data.m_vDrawnPrizes[1].m_llAmount, 50000);
    // Place 0 is no place.
    ASSERT_EQ(data.m_mSplitPrizesByPlace.size(), 1u);
    EXPECT_EQ(data.m_mSplitPrizesByPlace.at(1).at(0).m_llAmount, 30000);
    EXPECT_EQ(data.m_vAnimationPrizes, reel);
}

TEST_F(LotteryPrizeTest, RespinDeadlineAlreadyPassedAndAPlayedHandHideTheOffers)
{
    ASSERT_TRUE(Open());
    Store().UpdateHand(12);
    const long long nowMs = static_cast<long long>(std::time(nullptr)) * 1000;
    Deliver(m_dealer.KalviraPrizeBody(kTournament, -1, nowMs - 1000));
    auto* prize = Prize(1);
    ASSERT_NE(prize, nullptr);
    // Outside the multi-table format a hand already played hides the reel.
    EXPECT_FALSE(prize->GetShowAnimation());
    EXPECT_FALSE(prize->GetKalviraPrizeEventData().m_bRespinAvailable);
    // Without a creation time there is no time stamp and no offset.
    EXPECT_EQ(prize->GetTimeStamp(), 0);
    EXPECT_EQ(prize->GetAnimationTimeOffset(), 0);
}
