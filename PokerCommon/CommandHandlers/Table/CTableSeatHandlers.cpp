#include "PokerCommon/CommandHandlers/Table/CTableSeatHandlers.h"

#include "PokerCommon/CommandHandlers/Table/TableHandlerSupport.h"
#include "PokerCommon/CentralHandler/TableRequests.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/ProtoMessageAs.h"
#include "lobby/GamesTab/CViewObjectData.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/GamesTab/CPokerGamesTabUpdateData.h"
#include "notifications/Table/TableSideNotifications.h"
#include "tournament/Model/CTournament.h"

#include "channel/action_time_out_event.pb.h"
#include "channel/client_acknowledge_event.pb.h"
#include "channel/client_action_response.pb.h"
#include "channel/hands_played_event.pb.h"
#include "channel/leave_table_event.pb.h"
#include "channel/leave_table_response.pb.h"
#include "channel/player_deal_me_in_response.pb.h"
#include "channel/selector_change_response.pb.h"
#include "channel/sit_in_response.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

using namespace TableHandlerSupport;

// A player's status says sitting out when its bits 1 to 3 are 0110.
bool IsSittingOut(int status)
{
    return (status & 14) == 6;
}

// Marks the own cash-table record seated and, when the lobby shows the
// cash-games view, asks it to redraw the table's row.
void MarkSeated(CCommonHandler& central, long long tableCode)
{
    CPDataHolder holder = central.GetDataHolder();
    CPokerSharedPointer<CCashTable> table = holder->GetTable(tableCode);
    if (!table)
        return;
    table->SetSeated(true);
    CPokerSharedPointer<CViewObjectData> view = holder->GetSelectedViewObj();
    if (view && view->GetViewObjectId() == EGTV_CASH_TABLE_ADV_VIEW) {
        CPokerSharedPointer<CPokerGamesTabUpdateData> update(
            CPokerGamesTabUpdateData::Construct(EPokerNotifications(341), EPM_UNKNOWN, 0));
        update->SetViewId(EGTV_CASH_TABLE_ADV_VIEW);
        update->AddGame(tableCode);
        central.Notify(TShared(update), false);
    }
}

bool RegulatorWantsAcknowledgements(CCommonHandler& central)
{
    return central.GetDataHolder()->GetRegulationData().m_iRegulationType == 2;
}

} // namespace

void CActionTimeOutResponseHandler::Handle(TMessage message)
{
    if (ProtoMessageAs<gen::ActionTimeOutEvent>(message))
        LogEnter();
}

long long CActionTimeOutResponseHandler::HandleToTable(TMessage message)
{
    const auto* event = ProtoMessageAs<gen::ActionTimeOutEvent>(message);
    return event && event->has_container_code() ? event->container_code() : -1;
}

void CClientActionResponseHandler::Handle(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::ClientActionResponse>(message);
    if (response && response->has_error_code() && response->error_code() != 0)
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "Error %d for client action %s!\n", response->error_code(),
            response->has_request_id() ? response->request_id().c_str() : "");
}

void CClientAcknowledgeEventHandler::Handle(TMessage message)
{
    const auto* event = ProtoMessageAs<gen::ClientAcknowledgeEvent>(message);
    CCommonHandler* central = Central();
    if (!event || !central || !event->has_acknowledge_code())
        return;
    TableRequests::SendClientAcknowledgeRequest(*central, static_cast<int>(event->acknowledge_code()),
                                                event->has_container_code() ? event->container_code() : 0);
}

void CSitDownResponseHandler::Handle(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::SitDownResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return;
    LogEnter();
    if (!response->has_error_code())
        return;
    if (response->error_code() == 0) {
        if (response->has_container_code())
            MarkSeated(*central, response->container_code());
        else
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HandleSitDownTableResponse:: Error: Container code not found!!!\n");
        return;
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HandleSitDownTableResponse:: Error: %d!\n", response->error_code());
    TableRequests::SendErrorCodeDebugInfo(*central, 10037, response->error_code(), false);
}

void CSitInResponseHandler::Handle(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::SitInResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return;
    const int error = response->error_code();
    const long long table = response->container_code();
    // 0 is the server's yes; 2028 needs nothing either.
    if (error == 0 || error == 2028)
        return;
    if (error == 2053) {
        central->NotifyTable(TShared(CSitInResponseNotification::Construct(TableSideIds::SitInResponse, EPM_UNKNOWN, 0)),
                             table);
        return;
    }
    CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
        CCreatePokerDialogNotification::Construct(TableSideIds::CreateDialog, EPM_UNKNOWN, 0));
    dialog->SetDialogId(EPokerModules(2033));
    if (error == 2784) {
        dialog->SetDialogText("geo_gameplay_restriction_error_text");
    } else {
        dialog->SetDialogText("txt_lobby_dialog_unhandled_error_text");
        dialog->SetDialogTitle("txt_lobby_dialog_unhandled_undefined_error_text");
        dialog->AddTag("1", "10039");
        dialog->AddTag("2", std::to_string(error));
        dialog->AddTag("3", std::to_string(table));
    }
    central->NotifyTable(TShared(dialog), table);
}

long long CPlayerDealMeInResponseHandler::HandleToTable(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::PlayerDealMeInResponse>(message);
    if (!response || !response->has_error_code())
        return -1;
    if (response->error_code() == 2784)
        return response->has_container_code() ? response->container_code() : -1;
    if (response->error_code() == 2100 && response->has_container_code()) {
        CCommonHandler* central = Central();
        if (central && response->container_code() > 0)
            central->NotifyTable(
                TShared(CTableActiveFocusNotification::Construct(TableSideIds::TableActiveFocus, EPM_UNKNOWN, 0)),
                response->container_code());
        return response->container_code();
    }
    return -1;
}

void CUpdatePlayerEventHandler::Handle(TMessage message)
{
    const auto* event = ProtoMessageAs<gen::UpdatePlayerEvent>(message);
    CCommonHandler* central = Central();
    if (!event || !central)
        return;
    LogEnter();
    const gen::Player& player = event->player();
    CPDataHolder holder = central->GetDataHolder();
    if (!player.has_nickname() || player.nickname() != holder->GetNickname())
        return;
    CPokerSharedPointer<CCashTable> table = holder->GetTable(event->container_code());
    if (!table || !player.has_status())
        return;
    table->SetSittingOut(IsSittingOut(player.status()));
    central->RefreshTablesCounts();
}

void CLeaveTableEventHandler::Handle(TMessage message)
{
    const auto* event = ProtoMessageAs<gen::LeaveTableEvent>(message);
    CCommonHandler* central = Central();
    if (!event || !central)
        return;
    LogEnter();
    CPokerSharedPointer<CPokerLeaveTableEventNotification> leave(
        CPokerLeaveTableEventNotification::Construct(TableSideIds::LeaveTableEvent, EPM_UNKNOWN, 0));
    if (event->has_delay())
        leave->SetDelay(event->delay());
    if (event->has_reason())
        leave->SetReason(event->reason());
    if (event->has_extra_data())
        leave->SetExtraData(event->extra_data());
    central->NotifyTable(TShared(leave), event->has_container_code() ? event->container_code() : 0);
}

void CLeaveTableResponseHandler::Handle(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::LeaveTableResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return;
    LogEnter();
    if (!response->has_error_code() || response->error_code() == 0)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HandleLeaveTableResponse:: Error: %d!\n", response->error_code());
    TableRequests::CreateErrorSpecificDialog(*central, 10042, response->error_code(), "");
}

long long CSelectorChangeResponceHandler::HandleToTable(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::SelectorChangeResponse>(message);
    return response && response->has_container_code() ? response->container_code() : -1;
}

void CSelectorChangeResponceHandler::Handle(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::SelectorChangeResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return;
    LogEnter();
    if (!response->has_error_code() || response->error_code() != 0)
        return;
    if (response->has_container_code()) {
        CPDataHolder holder = central->GetDataHolder();
        if (CPokerSharedPointer<CCashTable> table = holder->GetTable(response->container_code()))
            table->SetNextBigBlindOption(response->selectors_size() > 0);
    }
    central->RefreshTablesCounts();
}

void CStartEventHandler::Handle(TMessage message)
{
    const auto* start = ProtoMessageAs<gen::StartEvent>(message);
    CCommonHandler* central = Central();
    if (!start || !central)
        return;
    LogEnter();
    if (!start->has_container_code())
        return;
    CPDataHolder holder = central->GetDataHolder();
    CPokerSharedPointer<CCashTable> table = holder->GetTable(start->container_code());
    if (!table || table->GetTournamentCode() <= 0)
        return;
    CPokerSharedPointer<CTournament> tournament = holder->GetTournament(table->GetTournamentCode());
    if (tournament && tournament->GetTournamentGridInfo())
        tournament->GetTournamentGridInfo()->SetIsTournyPaused(false);
}

void CFinishEventHandler::Handle(TMessage message)
{
    const auto* finish = ProtoMessageAs<gen::FinishEvent>(message);
    CCommonHandler* central = Central();
    if (!finish || !central || !finish->has_container_code())
        return;
    if (RegulatorWantsAcknowledgements(*central))
        TableRequests::SendClientAcknowledgeRequest(*central, 1, finish->container_code());
}

void CHandsPlayedEventHandler::Handle(TMessage message)
{
    const auto* event = ProtoMessageAs<gen::HandsPlayedEvent>(message);
    CCommonHandler* central = Central();
    if (!event || !central || !event->has_hand_count())
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "Hands played: %d\n", event->hand_count());
    central->GetDataHolder()->SetHandsPlayed(event->hand_count());
    CPokerSharedPointer<CHandsPlayedNotification> played(
        CHandsPlayedNotification::Construct(TableSideIds::HandsPlayed, EPM_UNKNOWN, 0));
    played->SetHandsPlayed(event->hand_count());
    central->Notify(TShared(played), false);
}
