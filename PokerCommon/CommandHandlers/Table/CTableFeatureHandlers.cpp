#include "PokerCommon/CommandHandlers/Table/CTableFeatureHandlers.h"

#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/TableRequests.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/ProtoMessageAs.h"
#include "notifications/Dialogs/CPokerOpenErrorDialogNotification.h"
#include "notifications/Table/TableSideNotifications.h"

#include "channel/auto/disable_auto_top_up_response.pb.h"
#include "channel/auto/set_auto_top_up_settings_response.pb.h"
#include "channel/chat_event.pb.h"
#include "channel/external_jackpot_mini_game_ready_response.pb.h"
#include "channel/freeblinds/subscribe_free_blinds_response.pb.h"
#include "channel/freeblinds/unsubscribe_free_blinds_response.pb.h"
#include "channel/speed_reconnect_response.pb.h"

#include <algorithm>

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

using TMessage = CPokerSharedPointer<CProtoLayerCommon>;
using TShared = CPokerSharedPointer<RIraviShareCommunication>;

CCommonHandler* Central()
{
    return CCommonHandler::HasInstance() ? CCommonHandler::GetInstance() : nullptr;
}

void LogEnter(const char* name = "Handle")
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", name);
}

// Both auto top-up answers report a refusal the same way at their table.
template <class TResponse>
void ShowTopUpError(const TMessage& message)
{
    const auto* response = ProtoMessageAs<TResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return;
    LogEnter();
    if (!response->has_container_code() || !response->has_error_code() || response->error_code() == 0)
        return;
    CPokerSharedPointer<CPokerOpenErrorDialogNotification> dialog(
        CPokerOpenErrorDialogNotification::Construct(EPokerNotifications(321), EPM_UNKNOWN, 0));
    dialog->SetErrorCode(response->error_code());
    dialog->SetErrorDialogTitle("txt_topup_disable_error_title");
    dialog->SetErrorMessage("txt_topup_disable_error_text");
    CPDataHolder holder = central->GetDataHolder();
    if (CPokerSharedPointer<CCashTable> table = holder->GetTable(response->container_code()))
        central->NotifyTable(TShared(dialog), table->GetTableCode());
}

template <class TResponse>
void LogFreeBlindsAnswer(const TMessage& message)
{
    const auto* response = ProtoMessageAs<TResponse>(message);
    if (!response)
        return;
    LogEnter();
    if (response->error_code() != 0)
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Error [%d]!\n", "Handle", response->error_code());
}

} // namespace

void CSpeedReconnectResponseHandler::Handle(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::SpeedReconnectResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return;
    LogEnter();
    if (!response->has_container_code() || !response->has_active_sessions())
        return;
    const long long room = response->container_code();
    const int active = response->active_sessions();
    if (active != response->session_codes_size()) {
        // The count comes from the server: a wild value must not flood it
        // with join requests.
        const int requests = std::min(active, kMaxActiveSessions);
        if (active > kMaxActiveSessions)
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s : active sessions %d capped to %d\n", "Handle", active,
                kMaxActiveSessions);
        for (int i = 0; i < requests; ++i)
            TableRequests::SendJoinSpeedRoomRequest(*central, room, 0, 1, -1, "", "");
        return;
    }
    for (long long session : response->session_codes())
        TableRequests::SendJoinSpeedRoomRequest(*central, room, 1, 1, session, "", "");
}

void CChatEventHandler::Handle(TMessage message)
{
    const auto* event = ProtoMessageAs<gen::ChatEvent>(message);
    if (!event)
        return;
    LogEnter();
    if (!event->has_container_code() || !event->has_error_code()) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HandleChatEvent:: Missing container or error code! \n");
        return;
    }
    ProcessChatEvent(event->container_code(), event->error_code(), event->nickname(),
                     event->has_emoji_id() ? static_cast<int>(event->emoji_id()) : 0);
}

void CChatEventHandler::ProcessChatEvent(long long tableCode, int errorCode, const std::string& nickname,
                                         int emoticonId)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "CHAT_EVENT: tableCode: %lld <%s>: %d \n", tableCode, nickname.c_str(),
        emoticonId);
    CCommonHandler* central = Central();
    if (emoticonId < 1 || !central)
        return;
    CPDataHolder holder = central->GetDataHolder();
    CPokerSharedPointer<CPokerTableChatEvent> chat(
        CPokerTableChatEvent::Construct(TableSideIds::TableChatEvent, EPM_UNKNOWN, 0));
    chat->SetErrorCode(errorCode);
    chat->SetChatMessageType(nickname == holder->GetNickname() ? 3 : 4);
    chat->SetNickname(nickname);
    chat->SetEmoticonId(emoticonId);
    central->NotifyTable(TShared(chat), tableCode);
}

long long CExternalJackpotMinigameReadyResponseHandler::HandleToTable(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::ExternalJackpotMiniGameReadyResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return -1;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s :ExternalJackpotMiniGameReadyResponse received from server!\n",
        "HandleToTable");
    if (response->has_error_code() && response->error_code() != 0) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s :Error with code: %s received from server!\n", "HandleToTable",
            std::to_string(response->error_code()).c_str());
        return -1;
    }
    if (response->has_table_code() && central->CheckIfModulExist(EPM_CASH_TABLE, response->table_code()))
        return response->table_code();
    return -1;
}

void CSetAutoTopUpSettingsResponseHandler::Handle(TMessage message)
{
    ShowTopUpError<gen::SetAutoTopUpSettingsResponse>(message);
}

void CDisableAutoTopupResponseHandler::Handle(TMessage message)
{
    ShowTopUpError<gen::DisableAutoTopUpResponse>(message);
}

void CSubscribeFreeBlindsResponseHandler::Handle(TMessage message)
{
    LogFreeBlindsAnswer<gen::SubscribeFreeBlindsResponse>(message);
}

void CUnsubscribeFreeBlindsResponseHandler::Handle(TMessage message)
{
    LogFreeBlindsAnswer<gen::UnsubscribeFreeBlindsResponse>(message);
}
