// Server requests for tables: builders of the table send-data objects and the
// requests of the table message handlers.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/TableRequests.h"

#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Table/TableSendData.h"

#include "channel/action_request.pb.h"
#include "channel/action_time_out_request.pb.h"
#include "channel/buy_chips_request.pb.h"
#include "channel/client_acknowledge_request.pb.h"
#include "channel/client_action_request.pb.h"
#include "channel/join_speed_room_request.pb.h"
#include "channel/join_table_request.pb.h"
#include "channel/leave_table_request.pb.h"
#include "channel/player_deal_me_in_request.pb.h"
#include "channel/show_or_muck_request.pb.h"
#include "channel/sit_down_request.pb.h"
#include "channel/sit_in_request.pb.h"
#include "channel/sit_out_request.pb.h"
#include "channel/use_time_bank_request.pb.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

using TShared = CPokerSharedPointer<RIraviShareCommunication>;

// A new request of the class id and its typed body; both empty when the id
// has no message of that class.
template <class TMessage>
CPokerSharedPointer<CProtoLayerCommon> NewRequest(int classId, TMessage*& body)
{
    CPokerSharedPointer<CProtoLayerCommon> request(CProtoLayerCommon::CreateForClassId(classId));
    body = request ? dynamic_cast<TMessage*>(request->GetCommonMsg()) : nullptr;
    return body ? request : CPokerSharedPointer<CProtoLayerCommon>();
}

bool Send(CCommonHandler& handler, const CPokerSharedPointer<CProtoLayerCommon>& request)
{
    RIraviServerConnection* connection = handler.GetServerConnection();
    return connection && request && connection->Send(request);
}

template <class TData>
TData* As(const TShared& p)
{
    return dynamic_cast<TData*>(p.get());
}

bool SendJoinTable(CCommonHandler& handler, const TShared& p)
{
    auto* data = As<CSendJoinTableRequestNotification>(p);
    gen::JoinTableRequest* body = nullptr;
    auto request = NewRequest(10040, body);
    if (!data || !body)
        return false;
    body->set_container_code(data->GetTableCode());
    body->set_version("5.0");
    if (!data->GetTablePassword().empty())
        body->set_password(data->GetTablePassword());
    if (data->GetJoinType() != -1)
        body->set_join_type(data->GetJoinType());
    body->set_selectors_supported(data->GetSelectorsSuported());
    return Send(handler, request);
}

bool SendLeaveTableRequest(CCommonHandler& handler, long long tableCode, long long sessionCode)
{
    gen::LeaveTableRequest* body = nullptr;
    auto request = NewRequest(10009, body);
    if (!body)
        return false;
    body->set_container_code(tableCode);
    if (sessionCode != -1)
        body->set_session_code(sessionCode);
    return Send(handler, request);
}

bool SendLeaveTable(CCommonHandler& handler, const TShared& p)
{
    auto* data = As<CSendLeaveTableNotification>(p);
    if (!data)
        return false;
    if (data->GetTournamentCode() <= 0)
        return SendLeaveTableRequest(handler, data->GetTableCode(), data->GetSessionCode());
    bool last = false;
    {
        CPDataHolder holder = handler.GetDataHolder();
        holder->RemoveTournamentSubscriptionTable(data->GetTournamentCode(), data->GetTableCode());
        std::set<long long> tables;
        last = !holder->GetTournamentSubscribedTables(data->GetTournamentCode(), tables) || tables.empty();
        if (last)
            holder->RemoveTournamentSubscription(data->GetTournamentCode());
    }
    if (!last || data->GetIsSitting())
        return false;
    return SendLeaveTableRequest(handler, data->GetTableCode(), data->GetSessionCode());
}

bool SendSitDown(CCommonHandler& handler, const TShared& p)
{
    auto* data = As<CSendSitDownRequestNotification>(p);
    gen::SitDownRequest* body = nullptr;
    auto request = NewRequest(10036, body);
    if (!data || !body)
        return false;
    body->set_container_code(data->GetTableCode());
    body->set_seat_number(data->GetSeatIndex());
    if (data->IsPlayerSitting())
        body->set_notify_when_sitting(true);
    return Send(handler, request);
}

bool SendBuyChips(CCommonHandler& handler, const TShared& p)
{
    auto* data = As<CSendBuyInChipsRequestNotification>(p);
    gen::BuyChipsRequest* body = nullptr;
    auto request = NewRequest(10006, body);
    if (!data || !body)
        return false;
    body->set_container_code(data->GetTableCode());
    body->set_session_code(data->GetSessionCode());
    *body->mutable_chips() = CProtoLayerFactory::I64ToBigDec(data->GetChips(), 2);
    if (data->GetTicketId() > 0)
        body->set_ticket_id(data->GetTicketId());
    body->set_client_tracking_event_id(data->GetClientTrackingID());
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: [TRACKING BUY CHIPS REQUEST: %lld]\n", "SendBuyChipsRequest",
        data->GetClientTrackingID());
    return Send(handler, request);
}

template <class TData, class TMessage>
bool SendSitInOrOut(CCommonHandler& handler, const TShared& p, int classId)
{
    auto* data = As<TData>(p);
    TMessage* body = nullptr;
    auto request = NewRequest(classId, body);
    if (!data || !body)
        return false;
    body->set_container_code(data->GetTableCode());
    body->set_session_code(data->GetSessionCode());
    return Send(handler, request);
}

bool SendDealMeIn(CCommonHandler& handler, const TShared& p)
{
    auto* data = As<CSendPlayerDealMeInRequestNotification>(p);
    gen::PlayerDealMeInRequest* body = nullptr;
    auto request = NewRequest(10079, body);
    if (!data || !body)
        return false;
    body->set_container_code(data->GetTableCode());
    body->set_session_code(data->GetSessionCode());
    body->set_origin(static_cast<gen::DealMeInOrigin>(data->GetDealMeInRequestOrigin()));
    body->set_request_id(handler.GetNextRequestId());
    return Send(handler, request);
}

bool SendAction(CCommonHandler& handler, const TShared& p)
{
    auto* data = As<CSendActionRequestNotification>(p);
    if (!data)
        return false;
    // Codes the server does not know are refused here, with a trace.
    if (static_cast<unsigned>(data->GetActionCode()) >= 75u) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: Wrong action code = %d\n", "SendActionRequest",
            data->GetActionCode());
        return false;
    }
    gen::ActionRequest* body = nullptr;
    auto request = NewRequest(10023, body);
    if (!body)
        return false;
    body->set_container_code(data->GetTableCode());
    body->set_action_code(data->GetActionCode());
    body->set_action_sequence(data->GetActionSequence());
    *body->mutable_action_amount() = CProtoLayerFactory::I64ToBigDec(data->GetActionAmount(), 2);
    return Send(handler, request);
}

bool SendShowOrMuck(CCommonHandler& handler, const TShared& p)
{
    auto* data = As<CSendShowOrMuckRequestNotification>(p);
    gen::ShowOrMuckRequest* body = nullptr;
    auto request = NewRequest(10043, body);
    if (!data || !body)
        return false;
    body->set_container_code(data->GetTableCode());
    body->set_show_or_muck(data->GetShowOrMuck());
    return Send(handler, request);
}

bool SendActionTimeOut(CCommonHandler& handler, const TShared& p)
{
    auto* data = As<CPokerSendActionTimeOutRequest>(p);
    gen::ActionTimeOutRequest* body = nullptr;
    auto request = NewRequest(10025, body);
    if (!data || !body)
        return false;
    body->set_container_code(data->GetContainerCode());
    body->set_action_sequence(data->GetActionSequence());
    return Send(handler, request);
}

bool SendUseTimeBank(CCommonHandler& handler, const TShared& p)
{
    auto* data = As<CPokerActivateTimeBankRequestSendData>(p);
    gen::UseTimeBankRequest* body = nullptr;
    auto request = NewRequest(10031, body);
    if (!data || !body)
        return false;
    body->set_container_code(static_cast<long long>(data->GetModuleIdentity()->m_ullModuleCode));
    body->set_action_nr(data->GetActionNumber());
    return Send(handler, request);
}

bool SendClientAction(CCommonHandler& handler, const TShared& p)
{
    auto* data = As<CPokerSendClientActionRequest>(p);
    if (!data)
        return false;
    // Only the three actions a player can take are reported; anything else
    // would be recorded by the server as an avatar change.
    const int type = data->GetClientActionType();
    if (type < 1 || type > 3) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: Wrong client action type = %d\n", "SendDataClientActionRequest",
            type);
        return false;
    }
    gen::ClientActionRequest* body = nullptr;
    auto request = NewRequest(60227, body);
    if (!body)
        return false;
    body->set_request_id("ClientActionRequest");
    body->set_action(static_cast<gen::ClientActionType>(type));
    return Send(handler, request);
}

} // namespace

namespace TableRequests {

void RegisterSendDataHandlers(CCommonHandler& handler)
{
    using TBuilder = bool (*)(CCommonHandler&, const TShared&);
    const std::pair<EPokerSendData, TBuilder> builders[] = {
        {TableSendIds::JoinTable, &SendJoinTable},
        {TableSendIds::LeaveTable, &SendLeaveTable},
        {TableSendIds::SitDown, &SendSitDown},
        {TableSendIds::BuyChips, &SendBuyChips},
        {TableSendIds::SitIn, [](CCommonHandler& h, const TShared& p) {
             return SendSitInOrOut<CSendSitInRequestNotification, gen::SitInRequest>(h, p, 10038);
         }},
        {TableSendIds::SitOut, [](CCommonHandler& h, const TShared& p) {
             return SendSitInOrOut<CSendSitOutRequestNotification, gen::SitOutRequest>(h, p, 10005);
         }},
        {TableSendIds::DealMeIn, &SendDealMeIn},
        {TableSendIds::Action, &SendAction},
        {TableSendIds::ShowOrMuck, &SendShowOrMuck},
        {TableSendIds::ActionTimeOut, &SendActionTimeOut},
        {TableSendIds::ActivateTimeBank, &SendUseTimeBank},
        {TableSendIds::ClientAction, &SendClientAction},
    };
    for (const auto& [id, builder] : builders)
        handler.RegisterSendDataHandler(id, [&handler, builder = builder](const TShared& p) { builder(handler, p); });
}

bool SendClientAcknowledgeRequest(CCommonHandler& handler, int code, long long containerCode)
{
    gen::ClientAcknowledgeRequest* body = nullptr;
    auto request = NewRequest(60036, body);
    if (!body)
        return false;
    body->set_acknowledge_code(code);
    if (containerCode != -1)
        body->set_container_code(containerCode);
    return Send(handler, request);
}

bool SendErrorCodeDebugInfo(CCommonHandler& handler, int classId, int errorCode, bool handled)
{
    const std::string text = handled ? "debug_handled_error Err " + std::to_string(errorCode) +
                                           " was handled, classId: " + std::to_string(classId)
                                     : "debug_unhandled_error Err " + std::to_string(errorCode) +
                                           " wasn't handled, classId: " + std::to_string(classId);
    return handler.SendDebugToServer(text);
}

bool SendJoinSpeedRoomRequest(CCommonHandler& handler, long long code, int containerType, int restoreSession,
                              long long sessionCode, const std::string& password, const std::string& tracking)
{
    gen::JoinSpeedRoomRequest* body = nullptr;
    auto request = NewRequest(10063, body);
    if (!body)
        return false;
    body->set_container_code(code);
    body->set_restore_session(restoreSession);
    if (sessionCode != -1)
        body->set_session_code(sessionCode);
    body->set_password(password);
    body->set_container_type(static_cast<gen::ContainerType>(containerType));
    body->set_sit_out_b_b_enabled(true);
    if (!tracking.empty()) {
        const QJsonObject metadata{{"clientTrackingID", QString::fromStdString(tracking)}};
        body->set_player_metadata(QJsonDocument(metadata).toJson(QJsonDocument::Compact).toStdString());
    }
    return Send(handler, request);
}

bool SendGetLabelsRequest(CCommonHandler& handler)
{
    return Send(handler, CPokerSharedPointer<CProtoLayerCommon>(CProtoLayerCommon::CreateForClassId(97300)));
}

void CreateErrorSpecificDialog(CCommonHandler& handler, int classId, int errorCode, const std::string& text)
{
    CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
        CCreatePokerDialogNotification::Construct(EPokerNotifications(592), EPM_UNKNOWN, 0));
    dialog->SetDialogId(EPokerModules(2095));
    dialog->AddDialogParam("error_code", std::to_string(errorCode));
    dialog->AddDialogParam("classID", std::to_string(classId));
    dialog->AddDialogParam("error_text", text);
    handler.NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication>(dialog));
}

} // namespace TableRequests
