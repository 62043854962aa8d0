// The server asking the player to act, answers to his actions, pre-selected
// actions, selectors and the time bank.
#include "table/TableWindow/CMainTableWindow.h"

#include "PokerCommon/Logging/Log.h"
#include "notifications/Table/TableSideNotifications.h"
#include "notifications/TableMessages/TableCommandNotifications.h"
#include "table/TableWindow/TableWindowHelpers.h"

#include "channel/action_response.pb.h"
#include "channel/action_time_out_event.pb.h"
#include "channel/input_event.pb.h"
#include "channel/next_speed_hand_event.pb.h"
#include "channel/preaction/available_preselected_actions_event.pb.h"
#include "channel/selector_change_response.pb.h"
#include "channel/show_or_muck_response.pb.h"
#include "channel/timebank/time_bank_timer_started_event.pb.h"
#include "channel/timebank/time_bank_timer_stopped_event.pb.h"
#include "channel/timebank/update_timebank_event.pb.h"
#include "channel/use_time_bank_event.pb.h"

#include <algorithm>

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace TableWindowHelpers;

namespace {

enum EActionCode
{
    kFold = 0,
    kCall = 3,
    kCheck = 4,
    kBet = 5,
    kRaise = 6,
    kAllIn = 7,
    kBringIn = 16,
    kRaiseTo = 23,
    kSpeedFold = 25,
    kComplete = 37,
};

bool IsFlopOrDrawGame(int gameType)
{
    return gameType >= 0 && gameType <= 19 && ((0xD004E >> gameType) & 1);
}

bool IsStudGroup(int gameType)
{
    return gameType >= 0 && gameType <= 19 && ((0xE030 >> gameType) & 1);
}

void RemoveBetLimits(TTableActionCodes& actions)
{
    if (actions.count(kCheck) && actions.count(kCall))
        actions.erase(kCall);
    if (actions.count(kBet)) {
        actions.erase(kRaiseTo);
        actions.erase(kAllIn);
    } else if (actions.count(kRaiseTo)) {
        actions.erase(kAllIn);
    }
}

// Ms to whole seconds, truncated toward zero.
long long Seconds(long long milliseconds)
{
    return milliseconds / 1000;
}

} // namespace

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleInputEvent(TMessagePtr message)
{
    auto command = NewCommand<CInputEventNotification>(TableCommandIds::InputEvent);
    const auto* input = ProtoMessageAs<gen::InputEvent>(message);
    if (!input)
        return command;
    command->SetTableCurrency(m_DataHolder.GetCurrency());
    if (input->has_is_last_input())
        command->SetIsLastAction(input->is_last_input());
    if (input->has_action_sequence())
        command->SetActionSequence(input->action_sequence());
    const int self = m_DataHolder.GetSelfSeatIndex();
    const bool own = input->has_seat_index() && input->seat_index() == self;
    if (input->has_seat_index()) {
        command->SetSeatIndex(input->seat_index());
        if (own) {
            command->SetSelfEntry(true);
            if (input->has_action_sequence())
                m_DataHolder.UpdateSequenceCode(input->action_sequence());
        }
    }
    if (input->has_time_bank_state())
        command->SetTimeBankState(input->time_bank_state());
    if (input->has_time_bank_left())
        command->SetTimeBankLeft(input->time_bank_left());
    const int timeOut = input->has_timeout() ? input->timeout() : -1;
    if (input->has_timeout())
        command->SetTimeOut(timeOut);
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF,
        "TableHandleInputEvent msg seat index=[%d] dataholder=[%d] bSelfEntry = [%s] \n",
        input->has_seat_index() ? input->seat_index() : 0, self, own ? "true" : "false");

    TTableActionCodes actions;
    for (const gen::Action& action : input->actions()) {
        if (!action.has_action_code())
            continue;
        const long long minimum = action.has_minimum_sum() ? Amount(action.minimum_sum()) : 0;
        const long long maximum = action.has_maximum_sum() ? Amount(action.maximum_sum()) : 0;
        actions[action.action_code()].push_back({minimum, maximum, 0});
        if (action.action_code() == kRaiseTo || action.action_code() == kBet) {
            command->SetSliderMin(minimum);
            command->SetSliderMax(maximum);
        }
    }
    long long sum = 0;
    long long largest = 0;
    for (const auto& [seat, amount] : m_DataHolder.GetPlayersPots()) {
        if (seat == self)
            continue;
        sum += amount;
        largest = std::max(largest, amount);
    }
    command->SetCalcedTempPotAmount(3 * largest + (sum - largest));

    const int gameType = m_DataHolder.GetTableGametype();
    if (IsFlopOrDrawGame(gameType)) {
        actions.erase(kRaise);
        RemoveBetLimits(actions);
    } else if (IsStudGroup(gameType)) {
        actions.erase(kRaise);
        if (actions.count(kFold) && actions.count(kBringIn))
            actions.erase(kBringIn);
        RemoveBetLimits(actions);
        const auto bet = actions.find(kBet);
        if (m_DataHolder.GetCurrentRound() == 2 && bet != actions.end() && !bet->second.empty() &&
            bet->second.front().m_llSecond == m_DataHolder.GetMinBet()) {
            actions[kComplete].push_back(bet->second.front());
            actions.erase(kBet);
        }
    }
    if (m_DataHolder.IsSpeedMode() && (m_DataHolder.GetTournamentCode() <= 0 || !m_DataHolder.GetFinalSpeedTable())) {
        const auto fold = actions.find(kFold);
        if (fold != actions.end()) {
            actions[kSpeedFold] = fold->second;
            actions.erase(kFold);
        }
    }
    command->SetActionCodes(actions);

    if (own) {
        auto* focus = CTableInputEventReqFocus::Construct(TableSideIds::InputEventReqFocus, EPokerModules(0), 0);
        focus->SetTableCode(static_cast<long long>(GetModuleIdentity()->m_ullModuleCode));
        focus->SetCurrentlyFocused(m_DataHolder.IsActiveTable());
        NotifyParent(CPokerSharedPointer<RIraviShareCommunication>(focus));
        m_DataHolder.SetTimeOutLeft(timeOut);
        m_DataHolder.UpdateSequenceCode(input->has_action_sequence() ? input->action_sequence() : 0);
        m_DataHolder.SetSendActionTimeOutEnabled(true);
        m_DataHolder.SetIsCheckAvailable(actions.count(kCheck) != 0);
        auto* close = CPokerDialogCloseNotification::Construct(TableSideIds::DialogClose, EPokerModules(0), 0);
        close->SetDialogId(2142);
        NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication>(close));
    }
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleActionResponse(TMessagePtr message)
{
    auto command = NewCommand<CActionResponseNotification>(TableCommandIds::ActionResponse);
    if (const auto* response = ProtoMessageAs<gen::ActionResponse>(message)) {
        if (response->has_error_code())
            command->SetErrorCode(response->error_code());
        if (response->has_container_code())
            command->SetTableCode(response->container_code());
    }
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandlShowOrMuckResponse(TMessagePtr message)
{
    auto command = NewCommand<CShowOrMuckResponseNotification>(TableCommandIds::ShowOrMuckResponse);
    if (const auto* response = ProtoMessageAs<gen::ShowOrMuckResponse>(message)) {
        if (response->has_error_code())
            command->SetErrorCode(response->error_code());
        if (response->has_container_code())
            command->SetTableCode(response->container_code());
    }
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleActionTimeOutEvent(TMessagePtr message)
{
    auto command = NewCommand<CActionTimeOutEventNotification>(TableCommandIds::ActionTimeOut);
    const auto* event = ProtoMessageAs<gen::ActionTimeOutEvent>(message);
    if (!event || !event->has_container_code())
        return command;
    command->SetTableCode(event->container_code());
    const long long ownCode = static_cast<long long>(GetModuleIdentity()->m_ullModuleCode);
    if (event->container_code() != ownCode) {
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s Skip ActionTimeOutEvent module code [%s] message code [%s] \n",
            "TableHandleActionTimeOutEvent", std::to_string(ownCode).c_str(),
            std::to_string(event->container_code()).c_str());
        return command;
    }
    const bool quietFold =
        m_DataHolder.IsSpeedMode() && m_DataHolder.GetIsCheckAvailable() && m_DataHolder.GetTournamentCode() <= 0;
    if (!quietFold) {
        auto* dialog = NewTableDialog(GetModuleIdentity());
        dialog->SetDialogId(EPokerModules(2084));
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s Timeout popup shown for module [%s] message code [%s] \n",
            "TableHandleActionTimeOutEvent", std::to_string(ownCode).c_str(),
            std::to_string(event->container_code()).c_str());
        if (!NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication>(dialog)))
            return command;
    }
    auto* close = CPokerDialogCloseNotification::Construct(TableSideIds::DialogClose, EPokerModules(0), 0);
    close->SetDialogId(2070);
    NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication>(close));
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandlePSOBActionsEvent(TMessagePtr message)
{
    auto command = NewCommand<CPSOBActionsEventNotification>(TableCommandIds::PsobActions);
    const auto* event = ProtoMessageAs<gen::AvailablePreselectedActionsEvent>(message);
    if (!event)
        return command;
    if (event->has_action_sequence())
        m_DataHolder.UpdateSequenceCode(event->action_sequence());
    TTableActionCodes actions;
    for (const gen::PreselectedAction& action : event->actions()) {
        if (!action.has_action_code())
            continue;
        const long long minimum = action.has_minimum_sum() ? Amount(action.minimum_sum()) : 0;
        const long long maximum = action.has_maximum_sum() ? Amount(action.maximum_sum()) : 0;
        actions[action.action_code()].push_back(
            {maximum, minimum, action.has_selector_state() ? action.selector_state() : 0});
    }
    command->SetActionCodes(actions);
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleSelectorChangeResponse(TMessagePtr message)
{
    auto command = NewCommand<CChangeSelectorNotification>(TableCommandIds::ChangeSelector);
    const auto* response = ProtoMessageAs<gen::SelectorChangeResponse>(message);
    if (!response)
        return command;
    if (response->has_error_code() && response->error_code() == 0)
        for (const gen::Selector& selector : response->selectors())
            command->AddSelector(selector.selector(), selector.state() == 1);
    command->SetIsOnePlayerPerTable(m_DataHolder.GetPlayersCount() == 1);
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableNextSpeedHandEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::NextSpeedHandEvent>(message);
    if (!event || !event->has_container_code() ||
        event->container_code() != static_cast<long long>(GetModuleIdentity()->m_ullModuleCode))
        return {};
    return NewCommand<CTableNextSpeedHandNotification>(TableCommandIds::NextSpeedHand);
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleStartTimeBankEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::TimeBankTimerStartedEvent>(message);
    if (!event)
        return {};
    auto command = NewCommand<CTimeBankTimerStartedEventNotification>(TableCommandIds::TimeBankStarted);
    if (event->has_seat_index()) {
        command->SetSeatIndex(event->seat_index());
        command->SetSelfPlayer(event->seat_index() == m_DataHolder.GetSelfSeatIndex());
    }
    if (event->has_time_bank_timer_type())
        command->SetTimebankTimerType(static_cast<int>(event->time_bank_timer_type()));
    if (event->has_timebank())
        command->SetTimeLeft(Seconds(event->timebank()));
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s : Enter!\n", "TableHandleStartTimeBankEvent");
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleStopTimeBankEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::TimeBankTimerStoppedEvent>(message);
    if (!event)
        return {};
    auto command = NewCommand<CTimeBankTimerStoppedEventNotification>(TableCommandIds::TimeBankStopped);
    if (event->has_seat_index()) {
        command->SetSeatIndex(event->seat_index());
        if (event->seat_index() == m_DataHolder.GetSelfSeatIndex())
            command->SetIsSelf(true);
    }
    if (event->has_remaining_timebank())
        command->SetTimeLeft(Seconds(event->remaining_timebank()));
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s : Enter!\n", "TableHandleStopTimeBankEvent");
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableUpdateTimeBankEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::UpdateTimeBankEvent>(message);
    if (!event || !event->has_timebank())
        return {};
    auto command = NewCommand<CTableUpdateTimeBankNotification>(TableCommandIds::UpdateTimeBank);
    command->SetTimeBank(Seconds(event->timebank()));
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s : Enter!\n", "TableUpdateTimeBankEvent");
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleUseTimeBankEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::UseTimeBankEvent>(message);
    if (!event)
        return {};
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s : Enter!\n", "TableHandleUseTimeBankEvent");
    if (!event->has_seat_no() || event->seat_no() != m_DataHolder.GetSelfSeatIndex())
        return {};
    const SModuleIdentity* identity = GetModuleIdentity();
    return TNotificationPtr(CUseTimebankActivateNotification::Construct(TableSideIds::UseTimebankActivate,
                                                                        identity->m_eModuleType,
                                                                        identity->m_ullModuleCode));
}
