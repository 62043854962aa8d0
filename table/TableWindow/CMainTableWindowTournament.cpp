// A tournament table's breaks, hand-for-hand play and moves.
#include "table/TableWindow/CMainTableWindow.h"

#include "PokerCommon/Logging/Log.h"
#include "notifications/Table/TableSideNotifications.h"
#include "notifications/TableMessages/TableCommandNotifications.h"
#include "table/TableWindow/TableWindowHelpers.h"

#include "channel/end_hand_for_hand_event.pb.h"
#include "channel/start_hand_for_hand_event.pb.h"
#include "channel/tournament_break_event.pb.h"
#include "channel/tournament_break_upcoming_event.pb.h"
#include "channel/tournament_break_waiting_for_tables_event.pb.h"
#include "channel/tournament_moving_to_final_table_event.pb.h"
#include "channel/tournament_table_current_round_event.pb.h"
#include "channel/tournament_table_waiting_for_next_round_event.pb.h"
#include "channel/tournament_waiting_for_balancing_event.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;
using TableWindowHelpers::NewCommand;

namespace {

void LogEnter(const char* name)
{
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s : Enter!\n", name);
}

} // namespace

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleTournamentBreakUpcomingEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::TournamentBreakUpcomingEvent>(message);
    if (!event)
        return {};
    LogEnter("TableHandleTournamentBreakUpcomingEvent");
    if (!event->has_container_code() || event->container_code() != m_DataHolder.GetTournamentCode())
        return {};
    auto command = NewCommand<CTableBreakUpcomingNotification>(TableCommandIds::BreakUpcoming);
    command->SetTournamentCode(event->container_code());
    command->SetSecondsToStart(event->has_seconds_to_start() ? event->seconds_to_start() : 0);
    command->SetBreakDuration(event->has_break_duration() ? event->break_duration() : 0);
    command->SetAddonBreak(event->has_is_addon_break() && event->is_addon_break());
    command->SetIsMysteryBounty(event->has_is_mystery_bounty_break() && event->is_mystery_bounty_break());
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleTournamentBreakEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::TournamentBreakEvent>(message);
    if (!event)
        return {};
    LogEnter("TableHandleTournamentBreakEvent");
    if (!event->has_container_code() || event->container_code() != m_DataHolder.GetTournamentCode())
        return {};
    auto command = NewCommand<CTableBreakNotification>(TableCommandIds::Break);
    command->SetTournamentCode(event->container_code());
    command->SetBreakTime(event->has_time() ? event->time() : 0);
    const bool addon = event->has_is_addon() && event->is_addon();
    command->SetAddon(addon);
    command->SetPlayerAlone(m_DataHolder.GetSitDownPlayers() == 1);
    const bool paused = event->has_technical() && event->technical();
    command->SetTechnical(paused);
    m_DataHolder.SetIsTournyPaused(paused);
    command->SetMessage(event->has_message() ? event->message() : std::string());
    if (event->has_is_mystery_bounty())
        command->SetIsMysteryBounty(event->is_mystery_bounty());
    if (addon)
        Notify(CPokerSharedPointer<RIraviShareCommunication>(
                   CStopRebuyNotification::Construct(TableSideIds::StopRebuy, EPokerModules(0), 0)),
               false);
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleTournamentBreakWaitingForTablesEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::TournamentBreakWaitingForTablesEvent>(message);
    if (!event)
        return {};
    LogEnter("TableHandleTournamentBreakWaitingForTablesEvent");
    if (!event->has_container_code() || event->container_code() != m_DataHolder.GetTournamentCode())
        return {};
    auto command = NewCommand<CTableBreakWaitForTablesNotification>(TableCommandIds::BreakWaitForTables);
    if (event->has_is_mystery_bounty())
        command->SetIsMysteryBounty(event->is_mystery_bounty());
    if (event->has_waiting_other_tables_to_finish_hand())
        command->SetWaitingForOtherTablesToFinishHand(event->waiting_other_tables_to_finish_hand());
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleStartHandForHandEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::StartHandForHandEvent>(message);
    if (!event)
        return {};
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "START_HAND_FOR_HAND_EVENT - Allow Chat: %d \n",
        event->has_hh_with_chat() ? int(event->hh_with_chat()) : 1);
    if (event->has_hh_with_chat())
        m_DataHolder.SetChatRequestsAllowed(event->hh_with_chat() ? true : m_DataHolder.GetEnableEmojis());
    LogEnter("TableHandleStartHandForHandEvent");
    return NewCommand<CStartHFHNotification>(TableCommandIds::StartHandForHand);
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleEndHandForHandEvent(TMessagePtr message)
{
    if (!ProtoMessageAs<gen::EndHandForHandEvent>(message))
        return {};
    m_DataHolder.SetChatRequestsAllowed(true);
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "END_HAND_FOR_HAND_EVENT \n");
    LogEnter("TableHandleEndHandForHandEvent");
    return NewCommand<CEndHFHNotification>(TableCommandIds::EndHandForHand);
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleMovingToFinalTableEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::TournamentMovingToFinalTableEvent>(message);
    if (!event || !event->has_container_code() || event->container_code() != m_DataHolder.GetTournamentCode())
        return {};
    if (IsPlayerPlaying() && m_DataHolder.IsSpeedMode()) {
        auto* dialog = TableWindowHelpers::NewTableDialog(GetModuleIdentity());
        dialog->SetDialogTitle("");
        dialog->SetDialogText("common_dcm_dealer_final_table_standard_mode_txt");
        dialog->SetIcon(2);
        dialog->SetModality(0);
        dialog->SetButtonMask(1);
        dialog->SetDialogId(EPokerModules(2133));
        NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication>(dialog));
    }
    return NewCommand<CTableMovingToFInalTableNotification>(TableCommandIds::MovingToFinalTable);
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleWaitingForNextRoundEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::TournamentTableWaitingForNextRoundEvent>(message);
    if (!event)
        return {};
    auto command = NewCommand<CWaitingForNextRoundNotification>(TableCommandIds::WaitingForNextRound);
    LogEnter("TableHandleWaitingForNextRoundEvent");
    if (event->has_had_gameplay())
        command->SetAlreadyHasGameplay(event->had_gameplay());
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleWaitingForBalancingEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::TournamentWaitingForBalancingEvent>(message);
    if (!event || !event->has_tournament_code() || event->tournament_code() != m_DataHolder.GetTournamentCode())
        return {};
    auto command = NewCommand<CWaitingBalanceNotification>(TableCommandIds::WaitingBalance);
    LogEnter("TableHandleWaitingForBalancingEvent");
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleTournamentTableCurrentRoundEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::TournamentTableCurrentRoundEvent>(message);
    if (!event)
        return {};
    auto command = NewCommand<CTableTournamentCurrentRoundEventNotification>(TableCommandIds::TournamentCurrentRound);
    if (event->has_round())
        command->SetRoundNumber(event->round());
    return command;
}
