#include "tests/support/CTestTableDealer.h"

#include "tests/support/TestFrames.h"

#include "channel/action_event.pb.h"
#include "channel/action_request.pb.h"
#include "channel/action_response.pb.h"
#include "channel/bonuszone/bonus_zone_response.pb.h"
#include "channel/goldencoin/golden_coin_status_event.pb.h"
#include "channel/buy_chips_request.pb.h"
#include "channel/buy_chips_response.pb.h"
#include "channel/cards_event.pb.h"
#include "channel/end_hand_for_hand_event.pb.h"
#include "channel/external_jackpot_win_event.pb.h"
#include "channel/respin/kalvira_respin_status_event.pb.h"
#include "channel/tournament_srj_prize_event.pb.h"
#include "channel/finish_event.pb.h"
#include "channel/freeblinds/update_table_free_blinds_balance_event.pb.h"
#include "channel/freeblinds/used_free_blind_confirmed_event.pb.h"
#include "channel/input_event.pb.h"
#include "channel/kalviramysterybounty/kalvira_mystery_bounty_elimination_event.pb.h"
#include "channel/kalviramysterybounty/kalvira_mystery_bounty_info_event.pb.h"
#include "channel/mysterybounty/mystery_bounty_prize_event.pb.h"
#include "channel/join_table_request.pb.h"
#include "channel/join_table_response.pb.h"
#include "channel/leave_table_request.pb.h"
#include "channel/leave_table_response.pb.h"
#include "channel/next_round_event.pb.h"
#include "channel/preaction/available_preselected_actions_event.pb.h"
#include "channel/sit_down_request.pb.h"
#include "channel/sit_down_response.pb.h"
#include "channel/sit_in_request.pb.h"
#include "channel/sit_in_response.pb.h"
#include "channel/start_event.pb.h"
#include "channel/start_hand_for_hand_event.pb.h"
#include "channel/tournament_break_event.pb.h"
#include "channel/tournament_break_upcoming_event.pb.h"
#include "channel/tournament_break_waiting_for_tables_event.pb.h"
#include "channel/update_player_event.pb.h"
#include "publisher/register_client_response.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

enum : int
{
    kFold = 0,
    kSmallBlind = 1,
    kBigBlind = 2,
    kCall = 3,
    kCheck = 4,
    kBet = 5,
};

QByteArray Frame(int classId, const ::google::protobuf::Message& message)
{
    std::string bytes;
    message.SerializePartialToString(&bytes);
    return TestFrames::Frame(classId, QByteArray::fromStdString(bytes));
}

void SetAmount(gen::BigDecimal* target, long long hundredths)
{
    target->set_val(hundredths);
    target->set_scale(2);
}

template <class T>
bool Parse(const SReceivedFrame& frame, T& message)
{
    return message.ParseFromArray(frame.payload.constData(), int(frame.payload.size()));
}

void AddCard(gen::PlayerState* state, int suit, int rank, bool shown)
{
    gen::GameCard* card = state->add_game_cards();
    card->set_suit(static_cast<gen::Suit>(suit));
    card->set_rank(static_cast<gen::Rank>(rank));
    if (shown)
        card->set_is_show(true);
}

} // namespace

CTestTableDealer::CTestTableDealer(long long tableCode, std::string hero, long long sessionCode)
    : m_llTableCode(tableCode), m_sHero(std::move(hero)), m_llSessionCode(sessionCode)
{
}

std::string CTestTableDealer::Opponent(int seat)
{
    return "player" + std::to_string(seat);
}

QByteArray CTestTableDealer::RegisterClientResponse()
{
    gen::RegisterClientResponse response;
    response.set_error_code(0);
    response.set_session_id("table-session");
    return Frame(50003, response);
}

int CTestTableDealer::CountOf(const CTestGameServer& server, int classId)
{
    int count = 0;
    for (const SReceivedFrame& frame : server.Frames())
        count += frame.classId == classId ? 1 : 0;
    return count;
}

void CTestTableDealer::AnswerRequests(CTestGameServer& server)
{
    server.SetReplyScript([this](CTestGameServer& peer, const SReceivedFrame& frame) { Reply(peer, frame); });
}

void CTestTableDealer::Reply(CTestGameServer& server, const SReceivedFrame& frame)
{
    switch (frame.classId) {
    case 10040: { // JoinTableRequest
        gen::JoinTableRequest request;
        if (Parse(frame, request) && request.container_code() == m_llTableCode)
            server.Send(JoinTableResponse());
        break;
    }
    case 10036: { // SitDownRequest
        gen::SitDownRequest request;
        if (!Parse(frame, request) || request.container_code() != m_llTableCode)
            break;
        gen::SitDownResponse response;
        response.set_error_code(request.seat_number() == kHeroSeat ? 0 : 2006);
        response.set_container_code(m_llTableCode);
        SetAmount(response.mutable_min_buy_chips(), 2000);
        SetAmount(response.mutable_currency_rate(), 100);
        server.Send(Frame(10037, response) +
                    (request.seat_number() == kHeroSeat ? UpdatePlayer(kHeroSeat, m_sHero, 0, 6) : QByteArray()));
        break;
    }
    case 10006: { // BuyChipsRequest
        gen::BuyChipsRequest request;
        if (!Parse(frame, request) || request.container_code() != m_llTableCode)
            break;
        m_llHeroChips = request.chips().val();
        gen::BuyChipsResponse response;
        response.set_error_code(0);
        response.set_container_code(m_llTableCode);
        response.set_session_code(m_llSessionCode);
        response.set_is_player_playing(false);
        SetAmount(response.mutable_player_balance(), m_llHeroChips);
        server.Send(Frame(10007, response) + UpdatePlayer(kHeroSeat, m_sHero, m_llHeroChips, 6));
        break;
    }
    case 10038: { // SitInRequest
        gen::SitInRequest request;
        if (!Parse(frame, request) || request.container_code() != m_llTableCode)
            break;
        gen::SitInResponse response;
        response.set_error_code(0);
        response.set_container_code(m_llTableCode);
        server.Send(Frame(10039, response) + UpdatePlayer(kHeroSeat, m_sHero, m_llHeroChips, 14));
        break;
    }
    case 10023: { // ActionRequest
        gen::ActionRequest request;
        if (!Parse(frame, request) || request.container_code() != m_llTableCode)
            break;
        gen::ActionResponse response;
        response.set_error_code(0);
        response.set_container_code(m_llTableCode);
        const long long amount = request.action_amount().val();
        m_llHeroChips -= amount;
        server.Send(Frame(10024, response) +
                    Action(kHeroSeat, request.action_code(), amount, m_llHeroChips, request.action_sequence()));
        break;
    }
    case 10009: { // LeaveTableRequest
        gen::LeaveTableRequest request;
        if (!Parse(frame, request) || request.container_code() != m_llTableCode)
            break;
        gen::LeaveTableResponse response;
        response.set_error_code(0);
        response.set_container_code(m_llTableCode);
        server.Send(Frame(10042, response) + UpdatePlayer(0, m_sHero, m_llHeroChips, 0, kHeroSeat));
        break;
    }
    default:
        break;
    }
}

QByteArray CTestTableDealer::JoinTableResponse() const
{
    gen::JoinTableResponse response;
    response.set_error_code(0);
    response.set_container_code(m_llTableCode);
    response.set_max_players(kSeats);
    response.set_dealer_seat_index(6);
    response.set_turn_direction_clockwise(true);
    SetAmount(response.mutable_min_buy_chips(), 2000);
    SetAmount(response.mutable_currency_rate(), 100);
    for (int seat = 1; seat <= kSeats; ++seat) {
        if (seat == kHeroSeat)
            continue;
        gen::Player* player = response.add_players();
        player->set_nickname(Opponent(seat));
        player->set_seat_index(seat);
        player->set_status(14);
        player->set_player_code(500 + seat);
        player->set_avatar_code(seat);
        SetAmount(player->mutable_chips(), kOpponentChips);
    }
    return Frame(10041, response);
}

QByteArray CTestTableDealer::UpdatePlayer(int seat, const std::string& nickname, long long chips, int status,
                                          int removeSeat) const
{
    gen::UpdatePlayerEvent event;
    event.set_container_code(m_llTableCode);
    gen::Player* player = event.mutable_player();
    player->set_nickname(nickname);
    player->set_seat_index(seat);
    player->set_status(status);
    if (removeSeat)
        player->set_remove_seat_index(removeSeat);
    SetAmount(player->mutable_chips(), chips);
    return Frame(10008, event);
}

QByteArray CTestTableDealer::Start(long long handId, int dealer) const
{
    gen::StartEvent start;
    start.set_container_code(m_llTableCode);
    start.set_game_code(handId);
    start.set_dealer(dealer);
    start.set_game_direction(1);
    start.set_sb_seat_index(2);
    start.set_bb_seat_index(3);
    return Frame(10010, start);
}

QByteArray CTestTableDealer::Action(int seat, int code, long long amount, long long chips, int sequence) const
{
    gen::ActionEvent action;
    action.set_container_code(m_llTableCode);
    action.set_seat_index(seat);
    action.set_action_code(code);
    if (amount)
        SetAmount(action.mutable_action_amount(), amount);
    SetAmount(action.mutable_chips(), chips);
    action.set_action_sequence(sequence);
    return Frame(10029, action);
}

QByteArray CTestTableDealer::Input(int seat, int sequence, bool canCheck) const
{
    gen::InputEvent input;
    input.set_container_code(m_llTableCode);
    input.set_seat_index(seat);
    input.set_action_sequence(sequence);
    input.set_timeout(15);
    input.set_time_bank_left(30);
    input.add_actions()->set_action_code(kFold);
    gen::Action* pass = input.add_actions();
    pass->set_action_code(canCheck ? kCheck : kCall);
    gen::Action* bet = input.add_actions();
    bet->set_action_code(kBet);
    SetAmount(bet->mutable_minimum_sum(), 100);
    SetAmount(bet->mutable_maximum_sum(), m_llHeroChips);
    return Frame(10017, input);
}

QByteArray CTestTableDealer::NextRound(int round, long long pot) const
{
    gen::NextRoundEvent next;
    next.set_container_code(m_llTableCode);
    next.set_round_no(round);
    gen::Pot* main = next.add_pots();
    main->set_pot(0);
    SetAmount(main->mutable_sum(), pot);
    return Frame(10022, next);
}

QByteArray CTestTableDealer::Community(const std::vector<std::pair<int, int>>& cards) const
{
    gen::CardsEvent event;
    event.set_container_code(m_llTableCode);
    event.set_reason_code(2);
    gen::PlayerState* board = event.add_player_states();
    board->set_player_seat(0);
    for (const auto& [suit, rank] : cards)
        AddCard(board, suit, rank, true);
    return Frame(10019, event);
}

std::vector<CTestTableDealer::SStep> CTestTableDealer::PreflopUntilHeroActs(long long handId)
{
    m_llHeroChips -= 100; // the big blind
    gen::CardsEvent hole;
    hole.set_container_code(m_llTableCode);
    hole.set_reason_code(1);
    gen::PlayerState* own = hole.add_player_states();
    own->set_player_seat(kHeroSeat);
    SetAmount(own->mutable_bet(), 100);
    AddCard(own, gen::HEART, gen::ACE, false);
    AddCard(own, gen::SPADE, gen::KING, false);
    return {
        {10010, Start(handId, 1), "start"},
        {10029, Action(2, kSmallBlind, 50, kOpponentChips - 50, 1), "small blind"},
        {10029, Action(kHeroSeat, kBigBlind, 100, m_llHeroChips, 2), "big blind"},
        {10019, Frame(10019, hole), "hole cards"},
        {10029, Action(4, kFold, 0, kOpponentChips, 3), "seat 4 folds"},
        {10029, Action(5, kCall, 100, kOpponentChips - 100, 4), "seat 5 calls"},
        {10029, Action(6, kFold, 0, kOpponentChips, 5), "seat 6 folds"},
        {10029, Action(1, kFold, 0, kOpponentChips, 6), "seat 1 folds"},
        {10029, Action(2, kCall, 50, kOpponentChips - 100, 7), "seat 2 completes"},
        {10017, Input(kHeroSeat, 8, true), "hero to act"},
    };
}

std::vector<CTestTableDealer::SStep> CTestTableDealer::FlopUntilHeroActs()
{
    return {
        {10022, NextRound(1, 300), "preflop closes"},
        {10019, Community({{gen::DIAMOND, gen::ACE}, {gen::CLUB, gen::SEVEN}, {gen::HEART, gen::DEUCE}}), "flop"},
        {10029, Action(2, kCheck, 0, kOpponentChips - 100, 9), "seat 2 checks"},
        {10017, Input(kHeroSeat, 10, true), "hero to act"},
    };
}

std::vector<CTestTableDealer::SStep> CTestTableDealer::TurnToFinish(long long handId)
{
    gen::CardsEvent showdown;
    showdown.set_container_code(m_llTableCode);
    showdown.set_reason_code(5);
    gen::PlayerState* five = showdown.add_player_states();
    five->set_player_seat(5);
    AddCard(five, gen::HEART, gen::QUEEN, true);
    AddCard(five, gen::HEART, gen::JACK, true);
    gen::PlayerState* own = showdown.add_player_states();
    own->set_player_seat(kHeroSeat);
    AddCard(own, gen::HEART, gen::ACE, true);
    AddCard(own, gen::SPADE, gen::KING, true);

    const long long won = m_llHeroChips + 700;
    gen::FinishEvent finish;
    finish.set_container_code(m_llTableCode);
    finish.set_session_code(m_llSessionCode);
    SetAmount(finish.mutable_rake(), 0);
    finish.set_show_down_length_ms(1500);
    gen::Winner* winner = finish.add_winners();
    winner->set_seat_index(kHeroSeat);
    SetAmount(winner->mutable_chips(), won);
    gen::Pot* pot = winner->add_pots();
    pot->set_pot(0);
    SetAmount(pot->mutable_sum(), 700);
    gen::WinningHand* hand = winner->add_winning_hands();
    SetAmount(hand->mutable_winning_amount(), 700);
    hand->mutable_hand_strength_event()->set_hand_type(2);
    (void)handId;
    m_llHeroChips = won;
    return {
        {10029, Action(5, kCall, 200, kOpponentChips - 300, 11), "seat 5 calls"},
        {10029, Action(2, kFold, 0, kOpponentChips - 100, 12), "seat 2 folds"},
        {10022, NextRound(2, 700), "flop closes"},
        {10019, Community({{gen::SPADE, gen::NINE}}), "turn"},
        {10029, Action(5, kCheck, 0, kOpponentChips - 300, 13), "seat 5 checks"},
        {10029, Action(kHeroSeat, kCheck, 0, won - 700, 14), "hero checks"},
        {10022, NextRound(3, 700), "turn closes"},
        {10019, Community({{gen::CLUB, gen::KING}}), "river"},
        {10029, Action(5, kCheck, 0, kOpponentChips - 300, 15), "seat 5 checks"},
        {10029, Action(kHeroSeat, kCheck, 0, won - 700, 16), "hero checks"},
        {10022, NextRound(4, 700), "river closes"},
        {10019, Frame(10019, showdown), "showdown"},
        {10011, Frame(10011, finish), "finish"},
    };
}

QByteArray CTestTableDealer::StartHandForHand(long long tournamentCode, bool withChat) const
{
    gen::StartHandForHandEvent event;
    event.set_container_code(m_llTableCode);
    event.set_hh_with_chat(withChat);
    (void)tournamentCode;
    return Frame(10059, event);
}

QByteArray CTestTableDealer::EndHandForHand(long long tournamentCode) const
{
    gen::EndHandForHandEvent event;
    event.set_container_code(m_llTableCode);
    (void)tournamentCode;
    return Frame(10058, event);
}

QByteArray CTestTableDealer::BreakUpcoming(long long tournamentCode, long long secondsToStart, int duration) const
{
    gen::TournamentBreakUpcomingEvent event;
    event.set_container_code(tournamentCode);
    event.set_table_code(m_llTableCode);
    event.set_seconds_to_start(secondsToStart);
    event.set_break_duration(duration);
    return Frame(20023, event);
}

QByteArray CTestTableDealer::Break(long long tournamentCode, int seconds, bool technical,
                                   const std::string& message) const
{
    gen::TournamentBreakEvent event;
    event.set_container_code(tournamentCode);
    event.set_table_code(m_llTableCode);
    event.set_time(seconds);
    event.set_technical(technical);
    if (!message.empty())
        event.set_message(message);
    return Frame(20014, event);
}

QByteArray CTestTableDealer::BreakWaitingForTables(long long tournamentCode, bool waitingForHands) const
{
    gen::TournamentBreakWaitingForTablesEvent event;
    event.set_container_code(tournamentCode);
    event.add_table_codes(m_llTableCode);
    event.set_waiting_other_tables_to_finish_hand(waitingForHands);
    return Frame(20032, event);
}

namespace {

void SetPrize(gen::PrizeItem* item, const std::string& text, const std::string& shortText, long long hundredths,
              int type)
{
    item->set_string_value(text);
    item->set_string_short_value(shortText);
    if (hundredths >= 0) {
        SetAmount(item->mutable_numeric_value(), hundredths);
        item->set_currency("EUR");
    }
    item->set_prize_type(type);
}

} // namespace

QByteArray CTestTableDealer::KalviraPrize(long long tournamentCode, long long createdMs, long long thinkEndMs) const
{
    return TestFrames::Frame(20050, QByteArray::fromStdString(KalviraPrizeBody(tournamentCode, createdMs, thinkEndMs)));
}

std::string CTestTableDealer::KalviraPrizeBody(long long tournamentCode, long long createdMs, long long thinkEndMs) const
{
    gen::TournamentSRJPrizeEvent event;
    event.set_container_code(tournamentCode);
    event.set_table_code(m_llTableCode);
    SetAmount(event.mutable_win_amount(), 50000);
    event.set_currency("USD");
    event.set_show_animation(true);
    SetAmount(event.add_split_prize_config(), 30000);
    SetAmount(event.add_split_prize_config(), 20000);
    SetPrize(event.add_prize_items(), "10 EUR", "10", 1000, 1);
    SetPrize(event.add_prize_items(), "500 EUR", "500", 50000, 1);
    SetPrize(event.add_prize_items(), "Ticket", "T", -1, 5);
    SetPrize(event.mutable_winning_prize(), "500 EUR", "500", 50000, 1);
    if (createdMs >= 0)
        event.set_create_time_stamp(createdMs);
    event.set_is_respin_available(true);
    if (thinkEndMs >= 0)
        event.set_time_to_think_end_timestamp(thinkEndMs);
    SetPrize(event.add_drawn_prizes(), "10 EUR", "10", 1000, 1);
    gen::PrizesForPlace* first = event.add_split_prizes_by_place();
    first->set_place(1);
    SetPrize(first->add_prizes(), "300 EUR", "300", 30000, 1);
    gen::PrizesForPlace* none = event.add_split_prizes_by_place();
    none->set_place(0);
    SetPrize(none->add_prizes(), "0 EUR", "0", 0, 1);
    event.set_multiply_stack_on_respin(true);
    SetAmount(event.mutable_chips_to_multiply_stack_with(), 150000);
    std::string bytes;
    event.SerializePartialToString(&bytes);
    return bytes;
}

QByteArray CTestTableDealer::RespinStatus(int status, const std::vector<SRespinVoter>& voters) const
{
    gen::KalviraRespinStatusEvent event;
    event.set_container_code(m_llTableCode);
    event.set_status(static_cast<gen::KalviraRespinStatus>(status));
    for (const SRespinVoter& voter : voters) {
        gen::KalviraRespinPlayer* player = event.add_respin_players();
        player->set_player_code(voter.playerCode);
        player->set_seat_index(voter.seat);
        player->set_player_choice(static_cast<gen::KalviraRespinPlayerChoiceType>(voter.choice));
    }
    return Frame(10095, event);
}

QByteArray CTestTableDealer::ExternalJackpotWin(long long tournamentCode, int jackpotType, long long hundredths,
                                                bool isWinner, long long tableCode) const
{
    gen::ExternalJackpotWinEvent event;
    event.set_container_code(tournamentCode);
    event.set_table_code(tableCode < 0 ? m_llTableCode : tableCode);
    gen::JackpotDetailedInfo* details = event.mutable_jackpot_details();
    details->set_order(1);
    SetAmount(details->mutable_amount(), hundredths);
    details->set_name("Zemra");
    details->set_currency("EUR");
    details->set_jackpot_type(static_cast<gen::JackpotType>(jackpotType));
    event.set_winning_player(isWinner ? m_sHero : Opponent(2));
    event.set_game_play_start_time(1700000000);
    event.set_is_winner(isWinner);
    return Frame(60300, event);
}

namespace {

void SetFreeBlind(gen::FreeBlind* target, const CTestTableDealer::SFreeBlind& blind)
{
    target->set_id(blind.id);
    target->set_type(static_cast<gen::FreeBlindsType>(blind.type));
    target->set_status(static_cast<gen::FreeBlindsStatus>(blind.status));
    SetAmount(target->mutable_value(), blind.value);
    target->set_currency("EUR");
    target->set_min_players(blind.minPlayers);
}

} // namespace

QByteArray CTestTableDealer::FreeBlindsUpdate(const std::vector<SFreeBlind>& blinds) const
{
    gen::UpdateTableFreeBlindsBalanceEvent event;
    event.set_container_code(m_llTableCode);
    for (const SFreeBlind& blind : blinds)
        SetFreeBlind(event.add_free_blinds(), blind);
    return Frame(93005, event);
}

QByteArray CTestTableDealer::UsedFreeBlindsConfirmed(const std::vector<SFreeBlind>& used, long long balance) const
{
    gen::UsedFreeBlindConfirmedEvent event;
    event.set_container_code(m_llTableCode);
    for (const SFreeBlind& blind : used)
        SetFreeBlind(event.add_used_free_blinds(), blind);
    if (balance >= 0)
        SetAmount(event.mutable_balance(), balance);
    return Frame(93006, event);
}

namespace {

void SetTier(gen::MysteryBountyPrizeTier* target, const CTestTableDealer::STier& tier)
{
    target->set_id(tier.id);
    if (tier.value >= 0)
        SetAmount(target->mutable_prize_value(), tier.value);
    target->set_currency("EUR");
    target->set_prize_type(1);
    target->set_total_players(10);
    if (tier.left >= 0)
        target->set_players_left(tier.left);
}

} // namespace

QByteArray CTestTableDealer::MysteryBountyPrizes(const std::vector<STier>& tiers, bool withMainPrize,
                                                 bool playAnimation) const
{
    gen::MysteryBountyPrizeEvent event;
    event.set_container_code(m_llTableCode);
    for (size_t i = 0; i < tiers.size(); ++i) {
        if (i == 0 && withMainPrize)
            SetTier(event.mutable_main_prize(), tiers[i]);
        else
            SetTier(event.add_tiers(), tiers[i]);
    }
    event.set_play_animation(playAnimation);
    return Frame(97100, event);
}

QByteArray CTestTableDealer::KalviraMysteryBountyInfo(bool optedIn, bool withInfo) const
{
    gen::KalviraMysteryBountyInfoEvent event;
    event.set_container_code(m_llTableCode);
    event.set_is_opted_in(optedIn);
    if (withInfo) {
        gen::KalviraMysteryBountyInfo* info = event.mutable_kalvira_mystery_bounty_info();
        info->set_play_for_mystery_bounty(true);
        info->set_terms_and_conditions_url("https://example.test/terms");
        SetAmount(info->mutable_kmb_fee(), 150);
    }
    return Frame(20070, event);
}

QByteArray CTestTableDealer::KalviraMysteryBountyElimination(const std::vector<int>& seats) const
{
    gen::KalviraMysteryBountyEliminationEvent event;
    event.set_container_code(m_llTableCode);
    for (int seat : seats) {
        gen::KalviraMysteryBountyWinner* winner = event.add_bounty_winners();
        winner->set_player_code(500 + seat);
        winner->set_seat_index(seat);
        winner->set_nickname(seat == kHeroSeat ? m_sHero : Opponent(seat));
        SetPrize(winner->add_prize_items(), "25 EUR", "25", 2500, 1);
    }
    return Frame(20071, event);
}

namespace {

void SetReward(gen::GrantedRewardDetails* reward, int type, long long hundredths)
{
    reward->set_type(static_cast<gen::RewardType>(type));
    SetAmount(reward->mutable_amount(), hundredths);
    reward->set_currency("EUR");
    reward->set_name("reward");
}

} // namespace

QByteArray CTestTableDealer::GoldenCoinStatus(int status, int balance, int wonType) const
{
    gen::GoldenCoinStatusEvent event;
    event.set_container_code(m_llTableCode);
    event.set_name("Golden coins");
    event.set_coin_status(static_cast<gen::GoldenCoinStatus>(status));
    event.set_coin_balance(balance);
    event.set_coin_max_count(5);
    if (wonType >= 0)
        SetReward(event.mutable_won_prize(), wonType, 500);
    return Frame(97200, event);
}

QByteArray CTestTableDealer::BonusZone(int errorCode, int cards) const
{
    gen::BonusZoneResponse response;
    response.set_container_code(m_llTableCode);
    response.set_error_code(errorCode);
    response.set_transaction_code(880);
    response.set_display_name("Bonus zone");
    response.set_bonus_zone_timeout(30);
    for (int i = 1; i <= cards; ++i) {
        gen::BonusZoneCard* card = response.add_bonus_zone_cards();
        card->set_card_url("https://example.test/card" + std::to_string(i) + ".png");
        card->set_is_drawn_from_pool(i == 1);
        SetReward(card->mutable_reward(), 11, 100 * i);
    }
    return Frame(94101, response);
}

QByteArray CTestTableDealer::PreselectedActions(int sequence, long long toCall) const
{
    gen::AvailablePreselectedActionsEvent event;
    event.set_container_code(m_llTableCode);
    event.set_action_sequence(sequence);
    auto offer = [&](int code, long long amount) {
        gen::PreselectedAction* action = event.add_actions();
        action->set_action_code(code);
        SetAmount(action->mutable_minimum_sum(), amount);
        SetAmount(action->mutable_maximum_sum(), amount);
        action->set_selector_state(0);
    };
    if (toCall == 0) {
        offer(10, 0); // check/fold
        offer(kCheck, 0);
    } else {
        offer(kFold, 0);
        offer(kCall, toCall);
    }
    offer(11, 0); // call any
    return Frame(60152, event);
}
