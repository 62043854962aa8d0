// Send-data handlers that take the player to a table, seat him and carry his
// decisions at the table, with the builders over plain values they use.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/DataHandlerTables.h"
#include "PokerCommon/CentralHandler/RequestBuilder.h"

#include "PokerCommon/Application/PokerAssert.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "channel/action_request.pb.h"
#include "channel/auto/disable_auto_top_up_request.pb.h"
#include "channel/auto/set_auto_top_up_settings_request.pb.h"
#include "channel/buy_chips_request.pb.h"
#include "channel/clear_ps_ob_request.pb.h"
#include "channel/join_table_request.pb.h"
#include "channel/leave_table_request.pb.h"
#include "channel/next_speed_hand_request.pb.h"
#include "channel/respin/kalvira_respin_player_request.pb.h"
#include "channel/selector_change_request.pb.h"
#include "channel/set_ps_ob_request.pb.h"
#include "channel/show_or_muck_request.pb.h"
#include "channel/sit_down_request.pb.h"
#include "channel/sit_in_request.pb.h"
#include "channel/sit_out_request.pb.h"
#include "channel/speed_fold_request.pb.h"
#include "channel/use_time_bank_request.pb.h"
#include "publisher/unsubscribe_container_request.pb.h"

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

void SetAmount(generated::BigDecimal* amount, long long value)
{
    *amount = CProtoLayerFactory::I64ToBigDec(value, 2);
}

// Betting actions run from 0 to 74.
constexpr int kActionCodeCount = 75;

// Lobby container kinds sent as the publisher's cash container type (0).
bool IsCashContainerType(int type)
{
    return type == 0 || type == 1 || type == 5 || type == 6;
}

} // namespace

// ---- builders over plain values --------------------------------------------

bool CCommonHandler::SendJoinTableRequest(long long tableCode, const std::string& password, int joinType,
                                          int selectorsSupported)
{
    return BuildServerRequest<generated::JoinTableRequest>(GetServerConnection(), 10040, [&](auto& message) {
        message.set_container_code(tableCode);
        if (!password.empty())
            message.set_password(password);
        if (joinType != -1)
            message.set_join_type(joinType);
        message.set_selectors_supported(selectorsSupported);
        message.set_version("5.0");
    });
}

bool CCommonHandler::SendLeaveTableRequest(long long tableCode, long long sessionCode)
{
    return BuildServerRequest<generated::LeaveTableRequest>(GetServerConnection(), 10009, [&](auto& message) {
        message.set_container_code(tableCode);
        if (sessionCode != -1)
            message.set_session_code(sessionCode);
    });
}

bool CCommonHandler::SendUseTimeBankRequest(long long tableCode, int actionNumber)
{
    return BuildServerRequest<generated::UseTimeBankRequest>(GetServerConnection(), 10031, [&](auto& message) {
        message.set_container_code(tableCode);
        message.set_action_nr(actionNumber);
    });
}

bool CCommonHandler::SendUnsubscribeContainerRequest(const std::set<long long>& codes, int containerType,
                                                     const std::string& requestId)
{
    static constexpr const char* kFunction = "SendUnsubscribeContainerRequest";
    CPDataHolder holder = GetDataHolder();
    SActiveSubscription existing;
    const bool exists = requestId.empty() || holder->GetActiveSubscriptions().GetActiveSubscription(requestId, existing);
    PokerAssert(exists, 1, 2, SReportType::iReportChannelMask | SReportType::iReportLogMask, 1234567890, kFunction,
                "PokerCommon/CommonHandlerSendNotification", 1373, "%s", "Subscription not exist");
    if (!exists)
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s Subscription with RequestID [%s] IS NOT handled properly!\n",
            kFunction, requestId.c_str());
    const bool sent =
        BuildServerRequest<generated::UnsubscribeContainerRequest>(GetServerConnection(), 50015, [&](auto& message) {
            for (long long code : codes)
                message.add_container_ids_list(code);
            message.set_container_type(IsCashContainerType(containerType) ? 0 : 1);
            message.set_request_id(requestId);
        });
    // The subscription ends in the store only when the server is told.
    if (sent) {
        holder->GetActiveSubscriptions().RemoveActiveSubscription(requestId);
        if (holder->IsRequestIdToClearTourPlayers(requestId)) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s [CLEAR TOURNAMENT PLAYERS]-- request id [%s] is cleared\n",
                kFunction, requestId.c_str());
            holder->RemoveRequestIdToClearTourPlayers(requestId);
        }
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "SendUnsubscribeContainerRequest Node Id [%s]\n", requestId.c_str());
    return sent;
}

// ---- table entry and seating ------------------------------------------------

void CCommonHandler::SendDataJoinTableRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* data = static_cast<CSendJoinTableRequestNotification*>(p.get());
    if (!data)
        return;
    CPokerSharedPointer<CCashTable> table;
    {
        CPDataHolder holder = GetDataHolder();
        table = holder->GetTable(data->GetTableCode());
    }
    if (table) {
        std::string password;
        long long group = -1;
        {
            CPDataHolder holder = GetDataHolder();
            password = table->GetTablePassword();
            if (password.empty() && table->GetCashTableGridInfo())
                group = table->GetCashTableGridInfo()->GetCommonGroup();
            SPasswordProtectedCommonGroupData protectedGroup;
            if (password.empty() && group >= 0 && holder->GetPasswordProtectedCommonGroup(group, protectedGroup) &&
                !protectedGroup.m_sPassword.empty()) {
                password = protectedGroup.m_sPassword;
                table->SetTablePassword(password);
            }
        }
        // An empty stored password never replaces what the player typed.
        if (!password.empty())
            data->SetTablePassword(password);
    }
    SendJoinTableRequest(data->GetTableCode(), data->GetTablePassword(), data->GetJoinType(),
                         data->GetSelectorsSuported());
}

void CCommonHandler::SendDataLeaveTableRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendLeaveTableNotification>(p);
    if (!data)
        return;
    const long long tableCode = data->GetTableCode();
    if (data->GetSpeedRoomCode() > 0) {
        CPDataHolder holder = GetDataHolder();
        holder->RemoveSpeedTableFromRoomCode(data->GetSpeedRoomCode(), tableCode);
    }
    const long long tournamentCode = data->GetTournamentCode();
    if (tournamentCode <= 0) {
        SendLeaveTableRequest(tableCode, data->GetSessionCode());
        return;
    }
    CPDataHolder holder = GetDataHolder();
    // Nothing is sent while another table of the tournament is still open.
    if (!holder->RemoveTournamentSubscriptionTable(tournamentCode, tableCode))
        return;
    SendUnsubscribeContainerRequest({tournamentCode}, 2, holder->GetTournamentSubscription(tournamentCode));
    holder->RemoveTournamentSubscription(tournamentCode);
    // A player still seated in the tournament stays at the table on the server.
    if (!data->GetIsSitting())
        SendLeaveTableRequest(tableCode, data->GetSessionCode());
}

bool CCommonHandler::SendSitDownRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendSitDownRequestNotification>(p);
    return BuildServerRequest<generated::SitDownRequest>(GetServerConnection(), 10036, [&](auto& message) {
        if (!data)
            return false;
        message.set_container_code(data->GetTableCode());
        message.set_seat_number(data->GetSeatIndex());
        if (data->IsPlayerSitting())
            message.set_notify_when_sitting(true);
        return true;
    });
}

bool CCommonHandler::SendBuyChipsRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendBuyInChipsRequestNotification>(p);
    return BuildServerRequest<generated::BuyChipsRequest>(GetServerConnection(), 10006, [&](auto& message) {
        if (!data)
            return false;
        message.set_container_code(data->GetTableCode());
        message.set_session_code(data->GetSessionCode());
        SetAmount(message.mutable_chips(), data->GetChips());
        if (data->GetTicketId() > 0)
            message.set_ticket_id(data->GetTicketId());
        message.set_client_tracking_event_id(data->GetClientTrackingID());
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: [TRACKING BUY CHIPS REQUEST: %lld]\n", "SendBuyChipsRequest",
            data->GetClientTrackingID());
        return true;
    });
}

namespace {

// Sit in and sit out carry the same two codes.
template <class TMessage, class TData>
bool SendTableSessionRequest(RIraviServerConnection* connection, int classId, const TData* data)
{
    return BuildServerRequest<TMessage>(connection, classId, [&](auto& message) {
        if (!data)
            return false;
        message.set_container_code(data->GetTableCode());
        message.set_session_code(data->GetSessionCode());
        return true;
    });
}

// Requests that carry the table code alone.
template <class TMessage, class TData>
bool SendTableCodeRequest(RIraviServerConnection* connection, int classId, const TData* data)
{
    return BuildServerRequest<TMessage>(connection, classId, [&](auto& message) {
        if (!data)
            return false;
        message.set_container_code(data->GetTableCode());
        return true;
    });
}

// The betting action and the pre-selected action carry the same fields.
template <class TMessage, class TData>
bool SendTableActionRequest(RIraviServerConnection* connection, int classId, const TData* data)
{
    return BuildServerRequest<TMessage>(connection, classId, [&](auto& message) {
        if (!data)
            return false;
        message.set_container_code(data->GetTableCode());
        message.set_action_code(data->GetActionCode());
        message.set_action_sequence(data->GetActionSequence());
        SetAmount(message.mutable_action_amount(), data->GetActionAmount());
        return true;
    });
}

} // namespace

bool CCommonHandler::SendSitInRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    return SendTableSessionRequest<generated::SitInRequest>(GetServerConnection(), 10038,
                                                            DataObjectOf<CSendSitInRequestNotification>(p));
}

bool CCommonHandler::SendSitOutRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    return SendTableSessionRequest<generated::SitOutRequest>(GetServerConnection(), 10005,
                                                             DataObjectOf<CSendSitOutRequestNotification>(p));
}

// ---- table play ---------------------------------------------------------------

bool CCommonHandler::SendActionRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendActionRequestNotification>(p);
    if (!data)
        return false;
    ActionRequestTablesAutoFocus(data->GetTableCode());
    const int actionCode = data->GetActionCode();
    if (static_cast<unsigned>(actionCode) >= unsigned(kActionCodeCount)) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: Wrong action code = %d\n", "SendActionRequest", actionCode);
        return false;
    }
    return SendTableActionRequest<generated::ActionRequest>(GetServerConnection(), 10023, data);
}

bool CCommonHandler::SendSetPSOBRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    return SendTableActionRequest<generated::SetPsObRequest>(GetServerConnection(), 60024,
                                                             DataObjectOf<CSendPSOBRequestNotification>(p));
}

bool CCommonHandler::SendSpeedFoldRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendSpeedFoldRequestNotification>(p);
    if (data)
        ActionRequestTablesAutoFocus(data->GetTableCode());
    return SendTableCodeRequest<generated::SpeedFoldRequest>(GetServerConnection(), 10068, data);
}

bool CCommonHandler::SendClearPSOBRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    return SendTableCodeRequest<generated::ClearPsObRequest>(GetServerConnection(), 60023,
                                                             DataObjectOf<CSendClearPSOBRequestNotification>(p));
}

bool CCommonHandler::SendNextSpeedHandRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendNextSpeedHandRequestNotification>(p);
    if (data)
        ActionRequestTablesAutoFocus(data->GetTableCode());
    return SendTableCodeRequest<generated::NextSpeedHandRequest>(GetServerConnection(), 10084, data);
}

bool CCommonHandler::SendSelectorChangeRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendSelectorChangeRequest>(p);
    return BuildServerRequest<generated::SelectorChangeRequest>(GetServerConnection(), 60064, [&](auto& message) {
        if (!data)
            return false;
        message.set_container_code(data->GetTableCode());
        message.set_version("1");
        message.set_selector(data->GetSelector());
        message.set_state(data->GetChecked() ? 1 : 0);
        return true;
    });
}

bool CCommonHandler::SendShowOrMuckRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendShowOrMuckRequestNotification>(p);
    return BuildServerRequest<generated::ShowOrMuckRequest>(GetServerConnection(), 10043, [&](auto& message) {
        if (!data)
            return false;
        message.set_container_code(data->GetTableCode());
        message.set_show_or_muck(data->GetShowOrMuck());
        return true;
    });
}

bool CCommonHandler::SendKalviraRespinPlayerChoiceRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendKalviraRespinPlayerChoiceRequestNotification>(p);
    return BuildServerRequest<generated::KalviraRespinPlayerRequest>(GetServerConnection(), 10096, [&](auto& message) {
        if (!data)
            return false;
        message.set_container_code(data->GetTournamentCode());
        message.set_table_code(data->GetTableCode());
        message.set_player_choice_type(data->GetAccepted() ? generated::KRPCT_ACCEPT : generated::KRPCT_DECLINE);
        return true;
    });
}

bool CCommonHandler::SendDisableAutoTopUpRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendDisableAutoTopUpRequest>(p);
    const bool sent = BuildServerRequest<generated::DisableAutoTopUpRequest>(GetServerConnection(), 73003, [&](auto& message) {
        if (!data)
            return false;
        message.set_container_code(data->GetTableCode());
        message.set_session_code(data->GetSessionCode());
        return true;
    });
    // The store follows only what the server was told.
    if (sent) {
        CPDataHolder holder = GetDataHolder();
        holder->SetActiveAutoTopUpSession(data->GetTableCode(), false);
    }
    return sent;
}

bool CCommonHandler::SendSetAutoTopUpSettingsRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendSetAutoTopUpSettingsRequest>(p);
    const bool sent =
        BuildServerRequest<generated::SetAutoTopUpSettingsRequest>(GetServerConnection(), 73001, [&](auto& message) {
            // A value outside the wire's enumerations cannot be encoded.
            if (!data || !generated::AutoTopUpDefaultStack_IsValid(data->GetDefaultStack()) ||
                !generated::AutoTopUpWhenToTopUp_IsValid(data->GetWhenToTopUp()))
                return false;
            message.set_container_code(data->GetTableCode());
            message.set_session_code(data->GetSessionCode());
            message.set_default_stack(generated::AutoTopUpDefaultStack(data->GetDefaultStack()));
            message.set_custom_amount(data->GetCustomAmount());
            message.set_when_to_top_up(generated::AutoTopUpWhenToTopUp(data->GetWhenToTopUp()));
            message.set_buy_in_amount_percentage(data->GetBuyInPercentage());
            return true;
        });
    if (sent) {
        CPDataHolder holder = GetDataHolder();
        holder->SetActiveAutoTopUpSession(data->GetTableCode(), true);
    }
    return sent;
}

void CCommonHandler::SendDataActivateTimebankRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CPokerActivateTimeBankRequestSendData>(p);
    if (!data)
        return;
    // The table window sends this object: its module code is the table code.
    const SModuleIdentity* identity = data->GetModuleIdentity();
    SendUseTimeBankRequest(identity ? static_cast<long long>(identity->m_ullModuleCode) : 0, data->GetActionNumber());
}

void CCommonHandler::ActionRequestTablesAutoFocus(long long tableCode)
{
    // The multi-table focus rules live with the table-focus settings flow,
    // which is not built yet; acting at a table leaves the focus where it is.
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: table [%lld], focus unchanged\n", "ActionRequestTablesAutoFocus",
        tableCode);
}
