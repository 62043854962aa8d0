// The course of a hand: start, actions, cards, rounds, showdown and finish.
#include "table/TableWindow/CMainTableWindow.h"

#include "PokerCommon/Logging/Log.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/Table/TableSideNotifications.h"
#include "notifications/TableMessages/TableCommandNotifications.h"
#include "table/TableWindow/TableWindowHelpers.h"

#include "channel/action_event.pb.h"
#include "channel/all_in_odds_event.pb.h"
#include "channel/cards_event.pb.h"
#include "channel/draw5cards/game_round_phase_event.pb.h"
#include "channel/finish_event.pb.h"
#include "channel/fold_and_show_cards_event.pb.h"
#include "channel/next_round_event.pb.h"
#include "channel/show_or_muck_event.pb.h"
#include "channel/start_event.pb.h"
#include "channel/start_rabbit_hunt_event.pb.h"

#include <algorithm>

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace TableWindowHelpers;

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleStartEvent(TMessagePtr message)
{
    auto command = NewCommand<CStartEventCommandNotification>(TableCommandIds::StartEvent);
    const auto* start = ProtoMessageAs<gen::StartEvent>(message);
    if (start && start->has_game_code()) {
        command->SetDummyStartEventFlag(false);
        command->SetStartEventFromServer(true);
        m_DataHolder.ClearAutomationGameplayData();
        m_DataHolder.SetShowSitOutNotEnoughMoney(true);
        m_DataHolder.SetCurrentRound(0);
        m_DataHolder.ResetPlayersPots();
        m_DataHolder.UpdateHand(start->game_code());
        command->SetHandId(start->game_code());
        if (start->has_dealer()) {
            command->SetDealerSeatIndex(start->dealer());
            m_DataHolder.SetDealerSeatIndex(start->dealer());
            for (const auto& [seat, player] : m_DataHolder.GetTablePlayers())
                if (player.m_iSeatIndex == start->dealer())
                    m_DataHolder.PrepareAutomationGameplayData(-1, player.m_sNickName);
        }
        if (start->has_game_direction())
            command->SetTurnDirectionClockwise(start->game_direction() == 1);
        m_DataHolder.SetPlayerPendingChips(0);
        m_DataHolder.SetIsGamePlayRunning(true);
        m_DataHolder.SetPotAmount(0);
        m_DataHolder.SetIsTournyPaused(false);
        m_DataHolder.SetIsFolded(false);
        m_DataHolder.SetAutoEarlyRebuySent(false);
        if (m_DataHolder.GetStoreAuditFile() && IsPlayerPlaying()) {
            auto* audit = CPokerTableAuditFileStartEvent::Construct(TableSideIds::AuditFileStartEvent, EPokerModules(0), 0);
            audit->SetTableCode(static_cast<long long>(GetModuleIdentity()->m_ullModuleCode));
            audit->SetSessionCode(m_DataHolder.GetSessionCode());
            audit->SetHandId(start->game_code());
            audit->SetTournamentTable(m_DataHolder.GetTournamentCode() > 0);
            std::vector<SAuditFilePlayer> players;
            const int dealer = m_DataHolder.GetDealerSeatIndex();
            for (const auto& [seat, player] : m_DataHolder.GetTablePlayers())
                players.push_back({player.m_iSeatIndex, player.m_iSeatIndex == dealer, player.m_llChips,
                                   player.m_sNickName});
            audit->SetPlayers(players);
            NotifyParent(CPokerSharedPointer<RIraviShareCommunication>(audit));
        }
    }
    if (m_DataHolder.GetHasTableSplashPotPromotion())
        m_DataHolder.SetHasTableSplashPotPromotion(false);
    m_DataHolder.ResetCurrentBets();
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleActionEvent(TMessagePtr message)
{
    auto command = NewCommand<CActionEventCommandNotification>(TableCommandIds::ActionEvent);
    const auto* action = ProtoMessageAs<gen::ActionEvent>(message);
    if (!action || !action->has_action_sequence())
        return command;
    const int code = action->has_action_code() ? action->action_code() : -1;
    command->SetActionSequence(action->action_sequence());
    const int seat = action->has_seat_index() ? action->seat_index() : 0;
    const bool own = seat == m_DataHolder.GetSelfSeatIndex();
    if (action->has_seat_index()) {
        command->SetSeatIndex(seat);
        if (own) {
            command->SetSelfEntry(true);
            m_DataHolder.UpdateSequenceCode(action->action_sequence());
        }
        if (code == 1 || code == 2)
            for (const auto& [key, player] : m_DataHolder.GetTablePlayers())
                if (player.m_iSeatIndex == seat)
                    m_DataHolder.PrepareAutomationGameplayData(code, player.m_sNickName);
        // Once the big blind is in, the automation text of the hand is complete.
        if (code == 2)
            SendAutomationGameplayData();
    }
    if (action->has_action_code()) {
        command->SetActionCode(code);
        if (IsPlayerPlaying() && own && (code == 0 || code == 10 || code == 25 || code == 27))
            m_DataHolder.SetIsFolded(true);
    }
    long long amount = 0;
    if (action->has_action_amount()) {
        amount = Amount(action->action_amount());
        command->SetActionAmount(amount);
        if (command->IsSelfEntry()) {
            const bool adds = code == 0 || code == 3 || code == 4 || code == 5 || code == 7;
            m_DataHolder.SetCurrentRoundBet(adds ? m_DataHolder.GetCurrentRoundBet() + amount : amount);
        }
    }
    if (action->has_chips()) {
        command->SetChips(Amount(action->chips()));
        if (command->IsSelfEntry())
            m_DataHolder.SetPlayerChips(command->GetChips());
        m_DataHolder.UpdatePlayerChips(seat, command->GetChips());
    }
    command->SetCards({action->cards().begin(), action->cards().end()});
    if (action->has_use_free_blind())
        command->SetPostedFreeBlindType(static_cast<int>(action->use_free_blind()));
    if (action->has_is_aggressor())
        command->SetIsAggressor(action->is_aggressor());
    if (action->has_aggressor_type())
        command->SetAggressorType(static_cast<int>(action->aggressor_type()));
    command->SetPlayerActionData(
        {m_DataHolder.GetTableGametype(), action->has_number_of_discarded_cards() ? action->number_of_discarded_cards() : 0});
    m_DataHolder.AddPlayersPot(seat, amount, code);
    if (m_DataHolder.GetStoreAuditFile() && IsPlayerPlaying() && (code == 1 || code == 2 || code == 15)) {
        auto* audit = CPokerTableAuditFileActionEvent::Construct(TableSideIds::AuditFileActionEvent, EPokerModules(0), 0);
        audit->SetTableCode(static_cast<long long>(GetModuleIdentity()->m_ullModuleCode));
        audit->SetSessionCode(m_DataHolder.GetSessionCode());
        audit->SetActionAmount(amount);
        audit->SetActionCode(code);
        audit->SetHandId(m_DataHolder.GetCurrentHand().m_llHandId);
        audit->SetCurrency(m_DataHolder.GetCurrency());
        audit->SetTournamentTable(m_DataHolder.GetTournamentCode() > 0);
        for (const auto& [key, player] : m_DataHolder.GetTablePlayers())
            if (player.m_iSeatIndex == seat) {
                audit->SetPlayerName(player.m_sNickName);
                break;
            }
        NotifyParent(CPokerSharedPointer<RIraviShareCommunication>(audit));
    }
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleCardsEvent(TMessagePtr message)
{
    auto command = NewCommand<CCardsEventCommandNotification>(TableCommandIds::CardsEvent);
    const auto* cards = ProtoMessageAs<gen::CardsEvent>(message);
    if (!cards)
        return command;
    const int reason = cards->has_reason_code() ? cards->reason_code() : 12;
    if (cards->has_reason_code())
        command->SetReasonCode(reason);
    const bool showMuck = m_DataHolder.GetEnableShowMuck();
    std::vector<SPlayerState> states;
    for (const gen::PlayerState& entry : cards->player_states()) {
        SPlayerState state;
        state.m_iSeat = entry.has_player_seat() ? entry.player_seat() : 0;
        state.m_llBet = entry.has_bet() ? Amount(entry.bet()) : 0;
        bool oneShown = false;
        for (const gen::GameCard& card : entry.game_cards()) {
            SGameCard converted = Card(card);
            converted.m_bCommunityCard = state.m_iSeat == 0;
            converted.m_bShown = card.has_is_show() ? card.is_show() : (card.has_is_discard() && card.is_discard());
            converted.m_bCashOutCard = card.has_is_cashout() && card.is_cashout();
            oneShown = oneShown || (reason == 5 && card.has_is_show() && card.is_show());
            state.m_vecCards.push_back(converted);
        }
        if (oneShown && showMuck)
            for (SGameCard& card : state.m_vecCards)
                card.m_bSelectable = !card.m_bShown;
        states.push_back(state);
    }
    command->SetPlayersState(states);
    if (cards->has_hand_strength_event()) {
        const gen::HandStrengthEvent& event = cards->hand_strength_event();
        SHandStrength strength;
        strength.m_iHandType = event.has_hand_type() ? event.hand_type() : -1;
        strength.m_vecCards.assign(event.cards().begin(), event.cards().end());
        strength.m_iBoardType = event.has_board_type() ? static_cast<int>(event.board_type()) : -1;
        strength.m_bHighlightDuringHand = m_DataHolder.GetEnableHighlightDuringHand();
        for (const gen::GameCard& card : event.hand_strength_cards()) {
            if (card.has_board_type() && card.board_type() == 2)
                strength.m_iLowerBoard = 1;
            strength.m_vecGameCards.push_back(Card(card));
        }
        command->SetHandStrength(strength);
    }
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleGamePhaseRoundEvent(TMessagePtr message)
{
    auto command = NewCommand<CGameRoundPhaseEventCommandNotification>(TableCommandIds::GameRoundPhase);
    if (const auto* phase = ProtoMessageAs<gen::GameRoundPhaseEvent>(message))
        command->SetGameRoundPhaseData({phase->has_round_phase() ? static_cast<int>(phase->round_phase()) : 0,
                                        phase->has_current_round() ? phase->current_round() : 0,
                                        phase->has_total_rounds() ? phase->total_rounds() : 0});
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleFoldAndShowCardsEvent(TMessagePtr message)
{
    auto command = NewCommand<CFoldAndShowCardsEventCommandNotification>(TableCommandIds::FoldAndShow);
    const auto* event = ProtoMessageAs<gen::FoldAndShowCardsEvent>(message);
    if (!event)
        return command;
    if (event->has_show_cards())
        command->SetShowCards(event->show_cards());
    const bool showCards = event->has_show_cards() && event->show_cards();
    std::vector<SPlayerState> states;
    for (const gen::PlayerState& entry : event->player_states()) {
        SPlayerState state;
        state.m_iSeat = entry.has_player_seat() ? entry.player_seat() : 0;
        for (const gen::GameCard& card : entry.game_cards()) {
            SGameCard converted = Card(card);
            converted.m_bCommunityCard = state.m_iSeat == 0;
            converted.m_bSelectable = showCards && card.has_is_show() && !card.is_show();
            converted.m_bDimmed = true;
            state.m_vecCards.push_back(converted);
        }
        states.push_back(state);
    }
    command->SetPlayersState(states);
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleStartRabbitHuntEvent(TMessagePtr message)
{
    const int type = m_DataHolder.GetSettingsRabbitHuntType();
    if (!m_DataHolder.GetRabbitHuntEnabled() || type == 0)
        return {};
    auto command = NewCommand<CStartRabbitHuntEventCommandNotification>(TableCommandIds::RabbitHunt);
    std::vector<SGameCard> cards;
    if (const auto* event = ProtoMessageAs<gen::StartRabbitHuntEvent>(message))
        for (const gen::GameCard& card : event->cards()) {
            SGameCard converted = Card(card);
            converted.m_iBoardType = 3;
            converted.m_bShown = type == 1;
            converted.m_bSelectable = type == 2;
            cards.push_back(converted);
        }
    command->SetRabbitHuntCards(cards);
    command->SetAutoRevealed(type == 1 && !m_DataHolder.GetHHReplayerFlag());
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleNextRoundEvent(TMessagePtr message)
{
    auto command = NewCommand<CNextRoundEventCommandNotification>(TableCommandIds::NextRound);
    if (const auto* round = ProtoMessageAs<gen::NextRoundEvent>(message)) {
        if (round->has_round_no()) {
            command->SetRoundNo(round->round_no());
            if (!(round->has_dummy_round() && round->dummy_round()))
                m_DataHolder.SetCurrentRound(round->round_no());
        }
        std::vector<SPot> pots;
        long long total = 0;
        for (const gen::Pot& pot : round->pots()) {
            if (IsReturnedToPlayer(pot))
                continue;
            pots.push_back(RoundPot(pot));
            total += pots.back().m_llSum;
        }
        command->SetPots(pots);
        TSeatAmounts uncalled;
        for (const gen::UncalledBet& bet : round->uncalled_bets())
            uncalled[bet.has_seat_index() ? bet.seat_index() : 0] = Amount(bet.amount());
        command->SetUncalledBets(uncalled);
        m_DataHolder.SetPotAmount(total);
        m_DataHolder.ResetPlayersPots();
        if (round->has_rake())
            command->SetRake(Amount(round->rake()));
        std::vector<SWinner> winners;
        for (const gen::Winner& entry : round->winners_of_pots()) {
            SWinner winner;
            winner.m_iSeat = entry.has_seat_index() ? entry.seat_index() : 0;
            if (entry.has_chips()) {
                winner.m_llChips = Amount(entry.chips());
                if (winner.m_iSeat == m_DataHolder.GetSelfSeatIndex())
                    m_DataHolder.SetPlayerChips(winner.m_llChips);
                m_DataHolder.UpdatePlayerChips(winner.m_iSeat, winner.m_llChips);
            }
            for (const gen::Pot& pot : entry.pots())
                winner.m_vecPots.push_back(WonPot(pot));
            winners.push_back(winner);
        }
        command->SetWinners(winners);
    }
    m_DataHolder.CalculateEndRoundBet();
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleShowOrMuckEvent(TMessagePtr message)
{
    auto command = NewCommand<CShowOrMuckEventCommandNotification>(TableCommandIds::ShowOrMuckEvent);
    const auto* event = ProtoMessageAs<gen::ShowOrMuckEvent>(message);
    if (!event)
        return command;
    // Only the auto-muck setting answers for the player; with the show-or-muck
    // choice enabled the parts offer it to him.
    if (m_DataHolder.GetAutoMuck()) {
        const SModuleIdentity* identity = GetModuleIdentity();
        auto* request = CSendShowOrMuckRequestNotification::Construct(identity->m_eModuleType,
                                                                      identity->m_ullModuleCode);
        request->SetTableCode(static_cast<long long>(identity->m_ullModuleCode));
        request->SetShowOrMuck(0);
        SendToParent(CPokerSharedPointer<RIraviShareCommunication>(request));
    }
    if (event->has_time())
        command->SetTime(event->time());
    if (event->has_type())
        command->SetMuckType(event->type());
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleFinishEvent(TMessagePtr message)
{
    auto command = NewCommand<CFinishEventCommandNotification>(TableCommandIds::FinishEvent);
    const auto* finish = ProtoMessageAs<gen::FinishEvent>(message);
    if (!finish)
        return command;
    if (m_DataHolder.GetBuyChipsResponseFlag()) {
        m_DataHolder.ResetPlayerBuyChipsPendingChips();
        m_DataHolder.SetBuyChipsResponseFlag(false);
    }
    m_DataHolder.ResetOutOfMoneyDialogOpened();
    if (finish->has_rake())
        command->SetRake(Amount(finish->rake()));
    if (finish->has_status_points())
        command->SetStatusPoints(m_DataHolder.UpdateStatusPoints(Amount(finish->status_points())));
    if (finish->has_ante_returned())
        command->SetAnteReturned(Amount(finish->ante_returned()));
    if (finish->has_points())
        command->SetAwardPoints(m_DataHolder.UpdateAwardPoints(Amount(finish->points())));
    if (finish->has_show_down_length_ms()) {
        command->SetShowDownLength(static_cast<int>(finish->show_down_length_ms()));
        const int normal = m_DataHolder.GetNormalFinishEventTimeout();
        const double timeout = normal > 0 ? normal : 1;
        command->SetFinishAnimationCoef(std::min(1.0, static_cast<double>(finish->show_down_length_ms()) / timeout));
    }
    if (m_DataHolder.GetTournamentCode() <= 0 && !m_DataHolder.GetIsFunTable()) {
        command->SetUsePoints(m_DataHolder.GetUsePoints());
        command->SetPointsString(m_DataHolder.GetPointsString());
    }
    if (finish->has_session_code()) {
        m_DataHolder.SetSessionCode(finish->session_code());
        PushBack(CPokerSharedPointer<RIraviShareCommunication>(CPokerSetAutomationStringNotification::Construct(
            TableSideIds::AutomationString, GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode)));
    }
    std::vector<SWinner> winners;
    for (const gen::Winner& entry : finish->winners()) {
        SWinner winner;
        winner.m_iSeat = entry.has_seat_index() ? entry.seat_index() : 0;
        if (entry.has_returned_amount())
            winner.m_llReturnedAmount = Amount(entry.returned_amount());
        if (entry.has_chips()) {
            winner.m_llChips = Amount(entry.chips());
            if (winner.m_iSeat == m_DataHolder.GetSelfSeatIndex())
                m_DataHolder.SetPlayerChips(winner.m_llChips);
            m_DataHolder.UpdatePlayerChips(winner.m_iSeat, winner.m_llChips);
        }
        if (entry.has_bounty()) {
            winner.m_llBounty = Amount(entry.bounty());
            winner.m_bBountyInTournamentMoney = m_DataHolder.GetIsBountyInTournamentMoney();
        }
        for (const gen::Pot& pot : entry.pots()) {
            if (IsReturnedToPlayer(pot))
                continue;
            SPot won = WonPot(pot);
            won.m_bGoToFund = pot.has_is_go_to_fund() && pot.is_go_to_fund();
            winner.m_vecPots.push_back(won);
        }
        for (const gen::WinningHand& hand : entry.winning_hands()) {
            if (hand.has_should_be_ignored() && hand.should_be_ignored())
                continue;
            SWinningHand won;
            won.m_llWinningAmount = hand.has_winning_amount() ? Amount(hand.winning_amount()) : 0;
            for (const gen::GameCard& card : hand.game_cards()) {
                SGameCard converted = Card(card);
                converted.m_bCommunityCard = card.has_community_card() && card.community_card() > 0;
                won.m_vecCards.push_back(converted);
            }
            if (hand.has_hand_strength_event()) {
                const gen::HandStrengthEvent& strength = hand.hand_strength_event();
                won.m_iHandType = strength.has_hand_type() ? strength.hand_type() : -1;
                won.m_vecStrengthCards.assign(strength.cards().begin(), strength.cards().end());
                won.m_iBoardType = strength.has_board_type() ? static_cast<int>(strength.board_type()) : -1;
            }
            winner.m_vecWinningHands.push_back(won);
        }
        winners.push_back(winner);
    }
    command->SetWinners(winners);
    const CPokerHand hand = m_DataHolder.GetCurrentHand();
    m_DataHolder.UpdatePrevHand(hand.m_llHandId);
    const int status = m_DataHolder.GetSelfStatus();
    const bool replayer = status != 0 && (status & 14) != 6 && !m_DataHolder.GetHHReplayerFlag() &&
                          hand.m_llHandId >= 1 && !m_DataHolder.GetIsFunTable();
    command->SetHasHHReplayer(replayer);
    m_DataHolder.SetIsGamePlayRunning(false);
    m_DataHolder.CalculateEndRoundBet();
    if (m_DataHolder.GetTournamentCode() == -1 && m_DataHolder.GetTicketId() != -1)
        NotifyParent(CPokerSharedPointer<RIraviShareCommunication>(
            CTableBalanceUpdateNotification::Construct(TableSideIds::TableBalanceUpdate, EPokerModules(0), 0)));
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TablePlayersAllInOddsEvent(TMessagePtr message)
{
    const auto* odds = ProtoMessageAs<gen::AllInOddsEvent>(message);
    if (!odds || !odds->has_container_code())
        return {};
    auto command = NewCommand<CTablePlayersAllInOddsNotification>(TableCommandIds::AllInOdds);
    TSeatTexts map;
    for (const auto& entry : odds->seats_to_all_in_odds())
        if (entry.has_seat_index() && entry.has_odds_in_string())
            map[entry.seat_index()] = entry.odds_in_string();
    command->SetPlayersAllInOddsMaps(map);
    return command;
}
