// Joining a table, seats and players, buy-in and sit-down answers.
#include "table/TableWindow/CMainTableWindow.h"

#include "PokerCommon/Helpers/CurrencyHelpers.h"
#include "PokerCommon/Helpers/ErrorTexts.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoShareParser.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/Table/TableSideNotifications.h"
#include "notifications/TableMessages/TableCommandNotifications.h"
#include "table/TableWindow/TableWindowHelpers.h"

#include "channel/buy_chips_response.pb.h"
#include "channel/freeblinds/free_blind.pb.h"
#include "channel/join_table_response.pb.h"
#include "channel/player.pb.h"
#include "channel/player_force_sit_out_event.pb.h"
#include "channel/request_join_event.pb.h"
#include "channel/sit_down_response.pb.h"
#include "channel/update_player_event.pb.h"

#include <iomanip>
#include <map>
#include <sstream>

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace TableWindowHelpers;

namespace {

// A rate as the buy-chips dialog reads it: 16 significant digits.
std::string RateText(double rate)
{
    std::ostringstream out;
    out << std::setprecision(16) << rate;
    return out.str();
}

// Server texts go into rich-text dialogs: escaped, never taken as markup.
std::string ServerText(const std::string& text)
{
    return ValidateHTMLString(text.c_str());
}

} // namespace

SPlayer CMainTableWindow::PlayerFromMessage(const ::google::protobuf::Message& body, bool& isSelf,
                                            bool& nicknameChanged)
{
    const auto& player = static_cast<const gen::Player&>(body);
    SPlayer out;
    isSelf = false;
    nicknameChanged = false;
    if (player.has_player_code())
        out.m_llPlayerCode = player.player_code();
    if (player.has_remove_seat_index())
        out.m_iRemoveSeatIndex = player.remove_seat_index();
    if (player.has_nickname()) {
        isSelf = player.nickname() == m_DataHolder.GetNickName();
        out.m_sNickName = player.nickname();
        nicknameChanged = m_DataHolder.AddPlayerNickName(player.has_seat_index() ? player.seat_index() : 0,
                                                         player.nickname());
    }
    if (player.has_table_start_time()) {
        out.m_llTableStartTime = player.table_start_time() / 1000;
        out.m_bHasTableStartTime = player.table_start_time() >= 1000;
    }
    if (player.has_chips())
        out.m_llChips = Amount(player.chips());
    if (player.has_status())
        out.m_iStatus = player.status();
    if (player.has_seat_index())
        out.m_iSeatIndex = player.seat_index();
    if (player.has_avatar_code())
        out.m_iAvatarCode = player.avatar_code();
    if (player.has_country_code())
        out.m_sCountryCode = player.country_code();
    if (player.has_country_name())
        out.m_sCountryName = player.country_name();
    if (player.has_city())
        out.m_sCity = player.city();
    for (const gen::GameCard& card : player.game_cards()) {
        SGameCard converted = Card(card);
        converted.m_bShown = card.has_is_show() ? card.is_show() : (card.has_is_discard() && card.is_discard());
        out.m_vecGameCards.push_back(converted);
    }
    if (player.has_device_category())
        out.m_iDeviceCategory = static_cast<int>(player.device_category());
    if (player.has_bounty()) {
        out.m_llBounty = Amount(player.bounty());
        out.m_bBountyInTournamentMoney = m_DataHolder.GetIsBountyInTournamentMoney();
    }
    if (player.has_anonymous_player())
        out.m_bAnonymous = player.anonymous_player();
    if (player.has_is_aggressor())
        out.m_bIsAggressor = player.is_aggressor();
    if (!player.selected_badges().empty()) {
        const auto& badge = player.selected_badges(0);
        if (badge.has_badge_key())
            out.m_sBadgeKey = badge.badge_key();
        if (badge.has_description())
            out.m_sBadgeDescription = badge.description();
        if (badge.has_current_value())
            out.m_llBadgeValue = Amount(badge.current_value());
    }
    return out;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleJoinTableResponse(TMessagePtr message)
{
    auto command = NewCommand<CJoinTableCommandNotification>(TableCommandIds::JoinTable);
    const auto* join = ProtoMessageAs<gen::JoinTableResponse>(message);
    m_DataHolder.SetShowSitOutNotEnoughMoney(true);
    m_DataHolder.ResetCurrentBets();
    // No error code is the server's yes as much as 0 is: the snapshot is
    // applied. Every refusal is shown; 2095 and 2097 have texts of their own.
    const int error = join && join->has_error_code() ? join->error_code() : 0;
    if (join && error != 0) {
        auto* dialog = NewTableDialog(GetModuleIdentity());
        dialog->SetShowOnTop(true);
        dialog->SetDialogId(EPokerModules(2085));
        dialog->SetCreateUnique(true);
        dialog->SetIcon(0);
        dialog->SetCallToActionButton(true);
        dialog->SetModality(2);
        dialog->SetButtonMask(1);
        dialog->AddDialogParam("m_iDialogViewType", "188");
        dialog->SetDialogTitle("common_error_title_txt");
        dialog->SetDialogText(error == 2095   ? std::string("table_real_game_disabled_error_txt")
                              : error == 2097 ? std::string("txt_poker_internalaccounterror")
                                              : GetDefaultErrorStringID(error));
        NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication>(dialog));
    }
    if (join && error == 0) {
        m_DataHolder.ClearAutomationGameplayData();
        if (join->has_hand_id()) {
            command->SetHandId(join->hand_id());
            m_DataHolder.UpdateHand(join->hand_id());
        }
        m_DataHolder.ClearTablePlayers();
        m_DataHolder.ResetPlayersPots();
        if (join->has_min_buy_chips()) {
            const long long value = Amount(join->min_buy_chips());
            m_DataHolder.SetMinBuyChips(value);
            if (m_DataHolder.GetMaxBuyIn() < value)
                m_DataHolder.SetMaxBuyIn(value);
        }
        if (join->has_currency_rate()) {
            const double rate = CProtoLayerFactory::BigDecToDouble(join->currency_rate(), 0);
            command->SetCurrencyRate(rate);
            m_DataHolder.SetCurrencyRate(rate);
            SetCurrencyRate(m_DataHolder.GetCurrency(), m_DataHolder.GetCurrencyRate());
            auto* update = CPokerDialogUpdateNotification::Construct(
                TableSideIds::DialogUpdate, GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode);
            update->SetDialogId(2037);
            update->AddUpdateParam("dCurrencyRate", RateText(m_DataHolder.GetCurrencyRate()));
            NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication>(update));
        }
        bool ownFound = false;
        bool ownChips = false;
        int playing = 0;
        std::vector<SPlayer> players;
        for (const gen::Player& entry : join->players()) {
            bool isSelf = false;
            bool changed = false;
            SPlayer player = PlayerFromMessage(entry, isSelf, changed);
            if (isSelf) {
                m_DataHolder.SetIsFirstBuyIn(false);
                m_DataHolder.SetTourTableSitted(true);
                ownFound = true;
                if (m_DataHolder.GetDropOut()) {
                    m_DataHolder.SetDropOut(false);
                    m_DataHolder.SetStopRebuy(false);
                }
            }
            if (entry.has_chips() && isSelf) {
                m_DataHolder.SetPlayerChips(player.m_llChips);
                player.m_bIsSelf = true;
                ownChips = true;
                if (player.m_llChips <= 0 && m_DataHolder.GetSpeedTableRestoreSession()) {
                    if (m_DataHolder.IsSpeedMode())
                        m_DataHolder.SetSpeedTableRestoreSession(false);
                    m_DataHolder.SetIsFirstBuyIn(true);
                }
            }
            if (entry.has_status()) {
                if (isSelf)
                    m_DataHolder.SetSelfStatus(entry.status());
                if ((entry.status() & 14) == 14)
                    ++playing;
            }
            if (entry.has_seat_index()) {
                if (player.m_bIsSelf)
                    m_DataHolder.SetSelfSeatIndex(entry.seat_index());
                if (join->has_dealer_seat_index() && join->dealer_seat_index() == entry.seat_index())
                    m_DataHolder.PrepareAutomationGameplayData(-1, player.m_sNickName);
            }
            if (entry.has_aggressor_type())
                player.m_iAggressorType = static_cast<int>(entry.aggressor_type());
            for (const gen::ActionsHistory& history : entry.actions_history()) {
                SActionHistoryData round;
                round.m_iRound = history.has_round() ? history.round() : 0;
                round.m_vecActions.assign(history.actions().begin(), history.actions().end());
                player.m_vecActionsHistory.push_back(round);
            }
            player.m_bHasBadgeOrSelf = !player.m_sBadgeKey.empty() || isSelf;
            player.m_bSelfWithoutBadge = player.m_sBadgeKey.empty() && isSelf;
            players.push_back(player);
            m_DataHolder.AddTablePlayer(player.m_iSeatIndex, player, player.m_iRemoveSeatIndex);
        }
        if (playing > 1) {
            m_DataHolder.SetIsGamePlayRunning(true);
            m_DataHolder.SetIsFolded(false);
        }
        if (!ownFound && m_DataHolder.GetTournamentCode() > 0)
            command->SetNeedToSitDown(false);
        command->SetPlayers(players);
        if (join->has_speed_final_tournament_table())
            m_DataHolder.SetFinalSpeedTable(join->speed_final_tournament_table());
        if (!ownChips && m_DataHolder.GetSelfSeatIndex() > 0)
            command->SetSeatIndex(m_DataHolder.GetSelfSeatIndex());
        if (join->has_current_round_code())
            command->SetCurrentRoundCode(join->current_round_code());
        if (join->has_dealer_seat_index())
            command->SetDealerSeatIndex(join->dealer_seat_index());
        std::vector<SPot> pots;
        for (const gen::Pot& pot : join->pots())
            if (!IsReturnedToPlayer(pot))
                pots.push_back(RoundPot(pot));
        command->SetPots(pots);
        std::vector<SGameCard> community;
        for (const gen::GameCard& card : join->community_game_cards()) {
            SGameCard converted = Card(card);
            converted.m_bCommunityCard = true;
            converted.m_bCashOutCard = card.has_is_cashout() && card.is_cashout();
            community.push_back(converted);
        }
        command->SetCommunityCards(community);
        std::vector<SPlayerState> states;
        for (const gen::PlayerState& entry : join->player_state_list()) {
            SPlayerState state;
            state.m_iSeat = entry.has_player_seat() ? entry.player_seat() : 0;
            state.m_llBet = entry.has_bet() ? Amount(entry.bet()) : 0;
            for (const gen::GameCard& card : entry.game_cards()) {
                SGameCard converted = Card(card);
                converted.m_bCommunityCard = state.m_iSeat == 0;
                converted.m_bShown = card.has_is_show() ? card.is_show() : (card.has_is_discard() && card.is_discard());
                state.m_vecCards.push_back(converted);
            }
            const bool own = entry.has_player_seat() && entry.player_seat() == m_DataHolder.GetSelfSeatIndex();
            if (entry.has_bet() && own) {
                m_DataHolder.SetCurrentRoundBet(state.m_llBet);
                if (entry.has_game_bet())
                    m_DataHolder.SetGameBet(Amount(entry.game_bet()) - state.m_llBet);
            } else if (!entry.has_bet() && own && entry.has_game_bet()) {
                m_DataHolder.SetGameBet(Amount(entry.game_bet()));
            }
            states.push_back(state);
            m_DataHolder.AddPlayersPot(state.m_iSeat, state.m_llBet, 5);
        }
        command->SetPlayersState(states);
        command->SetReservedSeats({join->reserved_seats_indexes().begin(), join->reserved_seats_indexes().end()});
        command->SetFoldedCards({join->folded_cards().begin(), join->folded_cards().end()});
        if (join->has_turn_direction_clockwise())
            command->SetTurnDirectionClockwise(join->turn_direction_clockwise());
        if (join->has_max_players())
            command->SetMaxPlayers(join->max_players());
        if (join->has_speed_final_tournament_table())
            command->SetSpeedFinalTrnTable(join->speed_final_tournament_table());
        if (join->has_award_points())
            command->SetAwardPoints(m_DataHolder.UpdateAwardPoints(Amount(join->award_points())));
        if (join->has_status_points())
            command->SetStatusPoints(m_DataHolder.UpdateStatusPoints(Amount(join->status_points())));
        if (join->has_min_next_hand_chips())
            command->SetMinNextHandChips(Amount(join->min_next_hand_chips()));
        if (join->has_total_chips())
            command->SetTotalChips(Amount(join->total_chips()));
        if (join->has_current_pot_rake())
            command->SetCurrentPotRake(Amount(join->current_pot_rake()));
        if (join->has_session_code()) {
            m_DataHolder.SetSessionCode(join->session_code());
            command->SetSessionCode(join->session_code());
            PushBack(CPokerSharedPointer<RIraviShareCommunication>(CPokerSetAutomationStringNotification::Construct(
                TableSideIds::AutomationString, GetModuleIdentity()->m_eModuleType,
                GetModuleIdentity()->m_ullModuleCode)));
        }
        if (join->has_min_buy_chips_expire_time())
            m_DataHolder.SetMinBuyChipsExpireTime(join->min_buy_chips_expire_time());
        const bool tournament = m_DataHolder.GetTournamentCode() > 0;
        if (m_DataHolder.GetTableGametype() == 15)
            command->SetBigBlind(m_DataHolder.GetAnte());
        else
            command->SetBigBlind(tournament ? m_DataHolder.GetMaxBet() : m_DataHolder.GetBigBlind());
        command->SetSmallBlind(tournament ? m_DataHolder.GetMinBet() : m_DataHolder.GetSmallBlind());
        command->SetTableCurrency(m_DataHolder.GetCurrency());
        if (!tournament && !m_DataHolder.GetIsFunTable()) {
            command->SetUsePoints(m_DataHolder.GetUsePoints());
            command->SetPointsString(m_DataHolder.GetPointsString());
        }
        if (join->has_ticket_id())
            m_DataHolder.SetTicketId(join->ticket_id());
        if (m_DataHolder.GetTournamentCode() == -1)
            NotifyParent(CPokerSharedPointer<RIraviShareCommunication>(
                CTableBalanceUpdateNotification::Construct(TableSideIds::TableBalanceUpdate, EPokerModules(0), 0)));
        if (join->has_sitout_menu_option()) {
            command->SetHasSitoutOptionsStatus(true);
            command->SetSitoutOptionsStatus(join->sitout_menu_option());
        }
        for (const gen::FreeBlind& blind : join->free_blinds()) {
            SFreeBlindsData data;
            CProtoShareParser::ParseFreeBlind(data, blind);
            m_DataHolder.AddFreeBlind(data);
        }
        if (join->has_is_player_hud_activated())
            m_DataHolder.SetHudTableEnable(join->is_player_hud_activated());
        if (join->has_show_cash_out_fund_icon())
            command->SetAICTFundActive(join->show_cash_out_fund_icon());
        m_DataHolder.SetFreeBlindsInitialised(true);
    }
    if (m_DataHolder.GetStoreAuditFile()) {
        auto* audit = CPokerTableAuditFileGeneral::Construct(TableSideIds::AuditFileGeneral, EPokerModules(0), 0);
        audit->SetTableCode(static_cast<long long>(GetModuleIdentity()->m_ullModuleCode));
        audit->SetSessionCode(m_DataHolder.GetSessionCode());
        audit->SetTournamentTable(m_DataHolder.GetTournamentCode() > 0);
        NotifyParent(CPokerSharedPointer<RIraviShareCommunication>(audit));
    }
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleRequestJoinEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::RequestJoinEvent>(message);
    if (!event)
        return {};
    const long long ownCode = static_cast<long long>(GetModuleIdentity()->m_ullModuleCode);
    const bool ours = event->container_code() == ownCode ||
                      (event->has_session_code() && event->session_code() == m_DataHolder.GetSessionCode());
    if (!ours || !event->has_join_type())
        return {};
    m_DataHolder.SetJoinTableType(event->join_type());
    auto* request = CSendJoinTableRequestNotification::Construct(GetModuleIdentity()->m_eModuleType,
                                                                 GetModuleIdentity()->m_ullModuleCode);
    request->SetTableCode(ownCode);
    request->SetJoinType(event->join_type());
    SendToParent(CPokerSharedPointer<RIraviShareCommunication>(request));
    return {};
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleUpdatePlayerEvent(TMessagePtr message)
{
    auto command = NewCommand<CUpdatePlayerEventCommandNotification>(TableCommandIds::UpdatePlayer);
    const auto* event = ProtoMessageAs<gen::UpdatePlayerEvent>(message);
    if (!event || !event->has_player())
        return command;
    const gen::Player& entry = event->player();
    bool isSelf = false;
    bool changed = false;
    SPlayer player = PlayerFromMessage(entry, isSelf, changed);
    if (isSelf) {
        player.m_bIsSelf = true;
        if (entry.has_chips()) {
            m_DataHolder.SetPlayerChips(player.m_llChips);
            NotifyParent(CPokerSharedPointer<RIraviShareCommunication>(
                CTableBalanceUpdateNotification::Construct(TableSideIds::TableBalanceUpdate, EPokerModules(0), 0)));
        }
        if (m_DataHolder.GetDropOut()) {
            m_DataHolder.SetDropOut(false);
            m_DataHolder.SetStopRebuy(false);
            Notify(CPokerSharedPointer<RIraviShareCommunication>(
                       CTableSelfPlayerRebalancedOnDropoutTableNotification::Construct(
                           TableSideIds::SelfRebalancedOnDropout, EPokerModules(0), 0)),
                   false);
        }
    }
    if (entry.has_status() && isSelf) {
        m_DataHolder.SetSelfStatus(entry.status());
        if (IsPlayerPlaying())
            m_DataHolder.SetIsSitOutManually(false);
    }
    if (entry.has_seat_index()) {
        if (isSelf) {
            m_DataHolder.SetSelfSeatIndex(entry.seat_index());
        } else if (entry.seat_index() == m_DataHolder.GetSelfSeatIndex()) {
            Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "TableHandleInputEvent reset self player index\n");
            m_DataHolder.SetSelfSeatIndex(0);
            player.m_bSelfSeatCleared = true;
        }
    }
    player.m_bHasBadgeOrSelf = !player.m_sBadgeKey.empty() || isSelf;
    player.m_bSelfWithoutBadge = player.m_sBadgeKey.empty() && isSelf;
    command->SetPlayers(player);
    if (player.m_iSeatIndex == 0) {
        m_DataHolder.RemovePlayerNickName(player.m_iRemoveSeatIndex, player.m_sNickName);
    } else {
        const std::string stored = m_DataHolder.GetPlayerNickName(player.m_iSeatIndex);
        if (stored != player.m_sNickName)
            Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF,
                "%s, Update seat with different player, current nickname [%s] new nickname [%s]\n",
                "TableHandleUpdatePlayerEvent", stored.c_str(), player.m_sNickName.c_str());
    }
    m_DataHolder.AddTablePlayer(player.m_iSeatIndex, player, player.m_iRemoveSeatIndex);
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleBuyChipsResponse(TMessagePtr message)
{
    auto command = NewCommand<CBuyChipsResponceCommandNotification>(TableCommandIds::BuyChipsResponse);
    const auto* response = ProtoMessageAs<gen::BuyChipsResponse>(message);
    if (!response)
        return command;
    m_DataHolder.SetBuyChipsResponseFlag(true);
    if (!response->has_error_code())
        return command;
    const int error = response->error_code();
    if (error != 0) {
        if (IsResponsibleGamingError(error)) {
            m_DataHolder.ResetPlayerBuyChipsPendingChips();
            return command;
        }
        const long long pending = m_DataHolder.GetPlayerBuyChipsPendingChips();
        m_DataHolder.ResetPlayerBuyChipsPendingChips();
        auto* dialog = NewTableDialog(GetModuleIdentity());
        CPokerSharedPointer<RIraviShareCommunication> owned(dialog);
        dialog->SetDialogId(EPokerModules(2033));
        dialog->SetDialogTitle("common_games_tournament_buy_in_big_txt");
        static const std::map<int, const char*> texts = {
            {105, "error_ticket_unavailable_txt"},      {2025, "buy_chips_error_wait_for_hand_finish"},
            {2027, "error_operation_cannot_be_executed"}, {2099, "poker_reject_error_message"},
            {2123, "err_overdue_approvals_txt"},         {2128, "err_rg_italian_buychips_pending_txt"},
            {2129, "err_rg_spain_session_limit_txt"},    {2145, "buy_chips_illegal_operation"},
            {2189, "error_game_activities_blocked"}};
        const auto text = texts.find(error);
        dialog->SetDialogText(text != texts.end() ? text->second : "error_operation_cannot_be_executed");
        if (error == 2071)
            dialog->SetDialogText(response->has_error_message() ? ServerText(response->error_message())
                                                                : std::string("stake_limit_msg_txt"));
        if (error == 2100) {
            const bool alreadyOpen = m_DataHolder.IsOutOfMoneyDialogOpened();
            dialog->SetDialogText(pending != 0 ? "buy_chips_not_enough_minirals_txt" : "low_balance_dialog_dialog_txt");
            if (response->has_ticket_id() && response->ticket_id() > 0) {
                dialog->SetDialogText("buy_chips_not_enough_ticket_minirals_txt");
                dialog->AddDialogParam("close_table_code", std::to_string(GetModuleIdentity()->m_ullModuleCode));
            }
            dialog->SetDialogId(EPokerModules(2140));
            dialog->SetCreateUnique(true);
            if (alreadyOpen)
                return command;
        }
        if (response->has_error_message() && !response->error_message().empty())
            dialog->SetDialogText(ServerText(response->error_message()));
        NotifyDialogManager(owned);
        return command;
    }
    m_DataHolder.SetShowSitOutNotEnoughMoney(false);
    m_DataHolder.ResetOutOfMoneyDialogOpened();
    if (response->has_currency_rate()) {
        const double rate = CProtoLayerFactory::BigDecToDouble(response->currency_rate(), 0);
        m_DataHolder.SetCurrencyRate(rate);
        // The rate keeps its fraction here too, as the store and the dialog have it.
        command->SetCurrencyRate(rate);
        auto* update = CPokerDialogUpdateNotification::Construct(
            TableSideIds::DialogUpdate, GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode);
        update->SetDialogId(2037);
        update->AddUpdateParam("dCurrencyRate", RateText(m_DataHolder.GetCurrencyRate()));
        NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication>(update));
    }
    if (response->has_session_code()) {
        m_DataHolder.SetSessionCode(response->session_code());
        PushBack(CPokerSharedPointer<RIraviShareCommunication>(CPokerSetAutomationStringNotification::Construct(
            TableSideIds::AutomationString, GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode)));
    }
    if (response->has_is_player_playing()) {
        command->SetIsPlayerPlaying(response->is_player_playing());
        if (!response->is_player_playing() && response->has_player_balance()) {
            const long long chips = Amount(response->player_balance());
            command->SetPlayerBalance(chips);
            m_DataHolder.SetPlayerChips(chips);
            m_DataHolder.ResetPlayerBuyChipsPendingChips();
        }
    }
    if (m_DataHolder.GetIsFirstBuyIn())
        m_DataHolder.SetIsFirstBuyIn(false);
    if (!IsPlayerPlaying()) {
        const SModuleIdentity* identity = GetModuleIdentity();
        if (m_DataHolder.GetIsGlobalSitOutActivated() && !m_DataHolder.IsSpeedMode()) {
            auto* dealMeIn = CSendPlayerDealMeInRequestNotification::Construct(identity->m_eModuleType,
                                                                              identity->m_ullModuleCode);
            dealMeIn->SetTableCode(static_cast<long long>(identity->m_ullModuleCode));
            dealMeIn->SetSessionCode(m_DataHolder.GetSessionCode());
            dealMeIn->SetDealMeInRequestOrigin(1);
            SendToParent(CPokerSharedPointer<RIraviShareCommunication>(dealMeIn));
        } else if (!m_DataHolder.GetIsSitOutManually()) {
            auto* sitIn = CSendSitInRequestNotification::Construct(identity->m_eModuleType,
                                                                   identity->m_ullModuleCode);
            sitIn->SetTableCode(static_cast<long long>(identity->m_ullModuleCode));
            sitIn->SetSessionCode(m_DataHolder.GetSessionCode());
            SendToParent(CPokerSharedPointer<RIraviShareCommunication>(sitIn));
        }
    }
    if (response->has_ticket_id())
        m_DataHolder.SetTicketId(response->ticket_id());
    if (m_DataHolder.GetTournamentCode() == -1 && m_DataHolder.GetTicketId() != -1)
        NotifyParent(CPokerSharedPointer<RIraviShareCommunication>(
            CTableBalanceUpdateNotification::Construct(TableSideIds::TableBalanceUpdate, EPokerModules(0), 0)));
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleSitDownResponse(TMessagePtr message)
{
    auto command = NewCommand<CSitDownResponceCommandNotification>(TableCommandIds::SitDownResponse);
    const auto* response = ProtoMessageAs<gen::SitDownResponse>(message);
    if (!response || !response->has_error_code())
        return command;
    const int error = response->error_code();
    if (error != 0) {
        static const std::map<int, const char*> texts = {
            {2005, "txt_poker_table_sitdown_already_sitting"}, {2006, "txt_poker_table_sitdown_no_avail_seats"},
            {2007, "txt_poker_table_sitdown_error_else_first"}, {2008, "txt_poker_table_sitdown_error_else_waiting"},
            {2027, "error_system"},                           {2036, "txt_poker_jointable_illegalviplevel"},
            {2050, "initial_frozen_user_err2050"},             {2051, "final_frozen_user_err2051"},
            {2057, "txt_poker_player_ip_in_use_join"},         {2070, "txt_poker_fiscal_code_error_message"},
            {2080, "txt_poker_seating_limit"},                 {2095, "txt_poker_errrealgamesdisabled"},
            {2097, "txt_poker_internalaccounterror"},          {2102, "txt_poker_table_sitdown_failed"},
            {2104, "txt_poker_table_sitdown_failed"},          {2105, "txt_poker_table_restricted"},
            {2737, "txt_poker_table_restricted"},              {2109, "txt_poker_jointableplayersrelated"},
            {2113, "txt_poker_table_beginnersonly"},           {2114, "txt_poker_switchtoreal_disabled"},
            {2117, "txt_poker_country_restricted"},            {2133, "poker_session_timeout_logout_txt"},
            {2134, "txt_poker_in_self_exclusion_period"},      {2136, "txt_poker_tournamentregister_french_vault_down"}};
        auto* dialog = NewTableDialog(GetModuleIdentity());
        dialog->SetDialogId(EPokerModules(2033));
        dialog->SetDialogTitle("table_sit_down_txt");
        dialog->AddDialogParam("close_table_code", std::to_string(GetModuleIdentity()->m_ullModuleCode));
        if (const auto text = texts.find(error); text != texts.end()) {
            dialog->SetDialogText(text->second);
        } else if (error == 2071) {
            dialog->SetDialogText(response->has_extra_data() ? ServerText(response->extra_data())
                                                             : std::string("stake_limit_msg_txt"));
        } else if (error == 2147) {
            dialog->AddTag("1", m_DataHolder.GetTableName());
            dialog->AddTag("2", ServerText(response->extra_data()));
            dialog->SetDialogText("cannot_rejoin_table_reason_hogging_timeout_txt");
        } else {
            dialog->AddTag("1", std::to_string(error));
            dialog->SetDialogText("sit_down_error_code_txt");
        }
        NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication>(dialog));
        return {};
    }
    if (response->has_currency_rate()) {
        const double rate = CProtoLayerFactory::BigDecToDouble(response->currency_rate(), 0);
        m_DataHolder.SetCurrencyRate(rate);
        command->SetCurrencyRate(rate);
    }
    if (response->has_min_buy_chips()) {
        const long long value = Amount(response->min_buy_chips());
        if (m_DataHolder.GetMinBuyIn() < value)
            m_DataHolder.SetMinBuyIn(value);
        command->SetMinBuyInChips(value);
        if (m_DataHolder.GetMaxBuyIn() < value)
            m_DataHolder.SetMaxBuyIn(value);
    }
    if (response->has_extra_data())
        command->SetExtraData(response->extra_data());
    if (response->has_min_buy_chips_expire_time())
        command->SetBuyInExpireTime(response->min_buy_chips_expire_time());
    if (m_DataHolder.GetJoinTableType() == 100 && m_DataHolder.GetTableGametype() == 16)
        m_DataHolder.SetJoinTableType(-1);
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandlePlayerForceSitOutEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::PlayerForceSitOutEvent>(message);
    if (!event)
        return {};
    auto command = NewCommand<CPlayerForceSitOutEventNotification>(TableCommandIds::ForceSitOut);
    command->SetTimeToAct(event->has_time_to_act() ? static_cast<int>(event->time_to_act() / 1000) : 0);
    command->SetReasonSeatOutEvent(event->has_sit_out_reason() ? static_cast<int>(event->sit_out_reason()) : -1);
    command->SetDialogAction(event->has_action() ? event->action() : -1);
    return command;
}
