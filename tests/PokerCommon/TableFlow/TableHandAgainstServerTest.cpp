// A whole hand at a six-seat table against the loopback game server, from the
// join to the leave: every server message travels through the central
// handler's routing to the table window, whose store is checked after each.
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/TableMessages/TableCommandNotifications.h"
#include "tests/PokerCommon/TableFlow/TableWindowPeerFixture.h"

#include "channel/action_request.pb.h"
#include "channel/enum_rank.pb.h"
#include "channel/join_table_request.pb.h"

#include <functional>
#include <map>

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

constexpr long long kTable = 4711;
constexpr int kHero = CTestTableDealer::kHeroSeat;
constexpr long long kOpp = CTestTableDealer::kOpponentChips;

} // namespace

class TableHandAgainstServerTest : public CTableWindowPeerFixture
{
protected:
    TableHandAgainstServerTest() : CTableWindowPeerFixture(kTable, {448, 449, 450, 451, 454, 456, 457, 459, 460, 469, 470, 592}) {}

    void SetUp() override
    {
        CTableWindowPeerFixture::SetUp();
        Store().SetTableGameType(1);
        Store().SetCurrency("EUR");
        Store().SetSmallBlind(50);
        Store().SetBigBlind(100);
        Store().SetMaxPlayers(6);
    }

    // Waits until the window has applied `more` further messages and returns
    // their class ids.
    std::vector<int> Applied(size_t before, size_t more)
    {
        WaitUntil([&] { return m_applied.Count() >= before + more; }, 10000);
        std::vector<int> ids = m_applied.Ids();
        return std::vector<int>(ids.begin() + std::min(before, ids.size()), ids.end());
    }

    // Sends one server message and waits until the table applied it.
    void Play(const CTestTableDealer::SStep& step)
    {
        for (int id : {448, 451, 457, 469})
            m_areaCounts[id] = m_pArea->CountOf(id);
        const size_t before = m_applied.Count();
        server.Send(step.frame);
        ASSERT_EQ(Applied(before, 1), std::vector<int>{step.classId}) << step.what;
    }

    // The area hears of a message after the store applied it: the newest
    // command of this id that came since the last step was sent.
    CPokerSharedPointer<RIraviShareCommunication> AreaGot(int id)
    {
        const auto it = m_areaCounts.find(id);
        const int before = it == m_areaCounts.end() ? 0 : it->second;
        WaitUntil([&] { return m_pArea->CountOf(id) > before; });
        return m_pArea->Last(id);
    }
    std::map<int, int> m_areaCounts;

    template <class TData>
    TData* NewSendData()
    {
        return TData::Construct(EPM_CASH_TABLE, kTable);
    }
    void SendAsWindow(RIraviShareCommunication* data)
    {
        m_pWindow->SendData(CPokerSharedPointer<RIraviShareCommunication>(data));
    }

    SPlayer Seat(int seat)
    {
        const TTablePlayers players = Store().GetTablePlayers();
        const auto it = players.find(seat);
        return it == players.end() ? SPlayer() : it->second;
    }

};

TEST_F(TableHandAgainstServerTest, WholeHandFromJoinToLeaveKeepsTheStoreInStep)
{
    ASSERT_TRUE(Open());

    // Join: the server's snapshot of the table, five opponents seated.
    size_t before = m_applied.Count();
    auto* join = NewSendData<CSendJoinTableRequestNotification>();
    join->SetTableCode(kTable);
    SendAsWindow(join);
    ASSERT_EQ(Applied(before, 1), std::vector<int>{10041});
    EXPECT_EQ(Store().GetSitDownPlayers(), 5);
    EXPECT_EQ(Seat(4).m_sNickName, "player4");
    EXPECT_EQ(Seat(4).m_llChips, kOpp);
    EXPECT_EQ(Store().GetSelfSeatIndex(), 0);
    EXPECT_EQ(Store().GetMinBuyChips(), 2000);
    EXPECT_DOUBLE_EQ(Store().GetCurrencyRate(), 1.0);
    auto* joined = As<CJoinTableCommandNotification>(AreaGot(448));
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->GetPlayers().size(), 5u);
    EXPECT_EQ(joined->GetBigBlind(), 100);
    EXPECT_EQ(joined->GetDealerSeatIndex(), 6);

    // Seat 3: the answer, then the player's own seat, sitting out.
    before = m_applied.Count();
    auto* sit = NewSendData<CSendSitDownRequestNotification>();
    sit->SetTableCode(kTable);
    sit->SetSeatIndex(kHero);
    SendAsWindow(sit);
    ASSERT_EQ(Applied(before, 2), (std::vector<int>{10037, 10008}));
    EXPECT_EQ(Store().GetSelfSeatIndex(), kHero);
    EXPECT_EQ(Store().GetSelfStatus(), 6);
    EXPECT_EQ(Store().GetMinBuyIn(), 2000);
    EXPECT_EQ(Store().GetMaxBuyIn(), 2000);
    EXPECT_TRUE(Seat(kHero).m_bIsSelf);
    EXPECT_FALSE(m_pWindow->IsPlayerPlaying());

    // Buy-in: chips and session; not playing yet, so the window asks to sit
    // in, and the server's yes (error code 0) brings the player into play
    // without any error dialog.
    before = m_applied.Count();
    auto* buy = NewSendData<CSendBuyInChipsRequestNotification>();
    buy->SetTableCode(kTable);
    buy->SetChips(CTestTableDealer::kBuyIn);
    SendAsWindow(buy);
    ASSERT_EQ(Applied(before, 3), (std::vector<int>{10007, 10008, 10008}));
    EXPECT_EQ(Store().GetSessionCode(), 7001);
    EXPECT_EQ(Store().GetPlayerChips(), CTestTableDealer::kBuyIn);
    EXPECT_EQ(Store().GetSelfStatus(), 14);
    EXPECT_TRUE(m_pWindow->IsPlayerPlaying());
    EXPECT_EQ(CTestTableDealer::CountOf(server, 10038), 1);
    PumpEvents(50);
    EXPECT_EQ(m_pArea->CountOf(592), 0);

    // Preflop, message by message.
    const std::map<std::string, std::function<void()>> preflop = {
        {"start", [&] {
             EXPECT_EQ(Store().GetCurrentHand().m_llHandId, 9001);
             EXPECT_EQ(Store().GetDealerSeatIndex(), 1);
             EXPECT_TRUE(Store().GetIsGamePlayRunning());
             EXPECT_EQ(Store().GetPotAmount(), 0);
             EXPECT_EQ(Store().GetCurrentPlayerBet(), 0);
         }},
        {"small blind", [&] { EXPECT_EQ(Store().GetPlayersPots().at(2), 50); }},
        {"big blind", [&] {
             EXPECT_EQ(Store().GetCurrentRoundBet(), 100);
             EXPECT_EQ(Store().GetPlayerChips(), 4900);
             EXPECT_EQ(Seat(kHero).m_llChips, 4900);
         }},
        {"hole cards", [&] {
             auto* cards = As<CCardsEventCommandNotification>(AreaGot(451));
             ASSERT_NE(cards, nullptr);
             ASSERT_EQ(cards->GetPlayersState().size(), 1u);
             EXPECT_EQ(cards->GetPlayersState()[0].m_vecCards.size(), 2u);
             EXPECT_EQ(cards->GetPlayersState()[0].m_vecCards[0].m_iRank, int(gen::ACE));
         }},
        {"seat 5 calls", [&] {
             EXPECT_EQ(Store().GetPlayersPots().at(5), 100);
             EXPECT_EQ(Seat(5).m_llChips, kOpp - 100);
         }},
        {"seat 2 completes", [&] { EXPECT_EQ(Store().GetPlayersPots().at(2), 100); }},
        {"hero to act", [&] {
             EXPECT_EQ(Store().GetCurrentHand().m_iSequenceCode, 8);
             EXPECT_EQ(Store().GetTimeOutLeft(), 15);
             EXPECT_TRUE(Store().IsSendActionTimeOUtEnabled());
             EXPECT_TRUE(Store().GetIsCheckAvailable());
             auto* input = As<CInputEventNotification>(AreaGot(469));
             ASSERT_NE(input, nullptr);
             EXPECT_TRUE(input->IsSelfEntry());
             // Hold'em: fold, check and bet; the pot of the other seats' bets.
             std::vector<int> codes;
             for (const auto& [code, list] : input->GetActionCodes())
                 codes.push_back(code);
             EXPECT_EQ(codes, (std::vector<int>{0, 4, 5}));
             EXPECT_EQ(input->GetSliderMin(), 100);
             EXPECT_EQ(input->GetSliderMax(), 4900);
             EXPECT_EQ(input->GetCalcedTempPotAmount(), 3 * 100 + 100);
         }},
    };
    for (const CTestTableDealer::SStep& step : m_dealer.PreflopUntilHeroActs(9001)) {
        Play(step);
        if (const auto check = preflop.find(step.what); check != preflop.end())
            check->second();
        ASSERT_FALSE(HasFatalFailure()) << step.what;
    }

    // The player checks: the server's answer and his action come back.
    before = m_applied.Count();
    auto* check = NewSendData<CSendActionRequestNotification>();
    check->SetTableCode(kTable);
    check->SetActionCode(4);
    check->SetActionSequence(8);
    check->SetActionAmount(0);
    SendAsWindow(check);
    ASSERT_EQ(Applied(before, 2), (std::vector<int>{10024, 10029}));
    EXPECT_EQ(Store().GetCurrentRoundBet(), 100);

    // Flop: the round closes into one pot, three community cards.
    const std::map<std::string, std::function<void()>> flop = {
        {"preflop closes", [&] {
             EXPECT_EQ(Store().GetPotAmount(), 300);
             EXPECT_EQ(Store().GetCurrentRound(), 1);
             EXPECT_TRUE(Store().GetPlayersPots().empty());
             EXPECT_EQ(Store().GetCurrentRoundBet(), 0);
             EXPECT_EQ(Store().GetCurrentPlayerBet(), 100);
         }},
        {"flop", [&] {
             auto* cards = As<CCardsEventCommandNotification>(AreaGot(451));
             ASSERT_NE(cards, nullptr);
             ASSERT_EQ(cards->GetPlayersState().size(), 1u);
             EXPECT_EQ(cards->GetPlayersState()[0].m_vecCards.size(), 3u);
             EXPECT_TRUE(cards->GetPlayersState()[0].m_vecCards[0].m_bCommunityCard);
         }},
        {"hero to act", [&] { EXPECT_EQ(Store().GetCurrentHand().m_iSequenceCode, 10); }},
    };
    for (const CTestTableDealer::SStep& step : m_dealer.FlopUntilHeroActs()) {
        Play(step);
        if (const auto found = flop.find(step.what); found != flop.end())
            found->second();
        ASSERT_FALSE(HasFatalFailure()) << step.what;
    }

    // The player bets 2.00.
    before = m_applied.Count();
    auto* bet = NewSendData<CSendActionRequestNotification>();
    bet->SetTableCode(kTable);
    bet->SetActionCode(5);
    bet->SetActionSequence(10);
    bet->SetActionAmount(200);
    SendAsWindow(bet);
    ASSERT_EQ(Applied(before, 2), (std::vector<int>{10024, 10029}));
    EXPECT_EQ(Store().GetCurrentRoundBet(), 200);
    EXPECT_EQ(Store().GetPlayerChips(), 4700);
    EXPECT_EQ(Store().GetCurrentPlayerBet(), 300);
    const std::vector<gen::ActionRequest> actions = ReceivedByPeer<gen::ActionRequest>(10023);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[1].action_amount().val(), 200);
    EXPECT_EQ(actions[1].action_amount().scale(), 2);

    // Turn, river, showdown and the finish with the player winning the pot.
    const std::map<std::string, std::function<void()>> rest = {
        {"seat 5 calls", [&] { EXPECT_EQ(Store().GetPlayersPots().at(5), 200); }},
        {"flop closes", [&] {
             EXPECT_EQ(Store().GetPotAmount(), 700);
             EXPECT_EQ(Store().GetCurrentRound(), 2);
         }},
        {"river closes", [&] { EXPECT_EQ(Store().GetCurrentRound(), 4); }},
        {"showdown", [&] {
             auto* cards = As<CCardsEventCommandNotification>(AreaGot(451));
             ASSERT_NE(cards, nullptr);
             EXPECT_EQ(cards->GetReasonCode(), 5);
             EXPECT_EQ(cards->GetPlayersState().size(), 2u);
         }},
        {"finish", [&] {
             EXPECT_EQ(Store().GetPlayerChips(), 5400);
             EXPECT_EQ(Seat(kHero).m_llChips, 5400);
             EXPECT_FALSE(Store().GetIsGamePlayRunning());
             EXPECT_EQ(Store().GetCurrentHand().m_llPrevHandId, 9001);
             auto* finish = As<CFinishEventCommandNotification>(AreaGot(457));
             ASSERT_NE(finish, nullptr);
             ASSERT_EQ(finish->GetWinners().size(), 1u);
             EXPECT_EQ(finish->GetWinners()[0].m_iSeat, kHero);
             EXPECT_EQ(finish->GetWinners()[0].m_vecPots.at(0).m_llSum, 700);
             EXPECT_DOUBLE_EQ(finish->GetFinishAnimationCoef(), 0.5);
             EXPECT_TRUE(finish->GetHasHHReplayer());
         }},
    };
    for (const CTestTableDealer::SStep& step : m_dealer.TurnToFinish(9001)) {
        Play(step);
        if (const auto found = rest.find(step.what); found != rest.end())
            found->second();
        ASSERT_FALSE(HasFatalFailure()) << step.what;
    }

    // Leave: the server clears the player's seat.
    before = m_applied.Count();
    auto* leave = NewSendData<CSendLeaveTableNotification>();
    leave->SetTableCode(kTable);
    SendAsWindow(leave);
    ASSERT_EQ(Applied(before, 1), std::vector<int>{10008});
    EXPECT_EQ(Store().GetSitDownPlayers(), 5);
    EXPECT_FALSE(Store().IsSeatIndexExists(kHero));
    EXPECT_EQ(Store().GetPlayerNickName(kHero), "");
    const std::vector<gen::JoinTableRequest> joins = ReceivedByPeer<gen::JoinTableRequest>(10040);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].version(), "5.0");
    EXPECT_FALSE(joins[0].has_password());
    EXPECT_EQ(CTestTableDealer::CountOf(server, 10009), 1);
}
