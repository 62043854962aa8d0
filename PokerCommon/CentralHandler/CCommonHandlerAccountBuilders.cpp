// Builders of the player's account and promotion requests, lobby
// notifications and the client's reports to the server.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/RequestBuilder.h"

#include "PokerCommon/Protocol/CProtoLayerFactory.h"

#include "channel/bonus_list_request.pb.h"
#include "channel/cgt/submit_vqs_dialog_request.pb.h"
#include "channel/client_action_request.pb.h"
#include "channel/inbox/inbox_delete_message_request.pb.h"
#include "channel/inbox/inbox_message_request.pb.h"
#include "channel/notifications/notifications_seen_request.pb.h"
#include "channel/notifications/unsubscribe_notifications_request.pb.h"
#include "channel/promo_level_messages_request.pb.h"
#include "channel/reorder_bonus_request.pb.h"
#include "channel/responsible_games_session_request.pb.h"
#include "channel/rg/rg_confirm_pending_deposit_limits_request.pb.h"
#include "channel/side_games_allowed_request.pb.h"
#include "channel/tokens/inactive_tokens_request.pb.h"

#include <typeinfo>

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

constexpr long long kRepeatSeconds = 5;

// Builds a message of the class id; null unless it is exactly TMessage.
template <class TMessage>
TMessage* Build(int classId, CPokerSharedPointer<CProtoLayerCommon>& request)
{
    request = CPokerSharedPointer<CProtoLayerCommon>(CProtoLayerFactory::GetObjectByClassId(classId));
    ::google::protobuf::Message* message = request ? request->GetCommonMsg() : nullptr;
    if (!message || typeid(*message) != typeid(TMessage))
        return nullptr;
    return static_cast<TMessage*>(message);
}

// Sends now when connected; with the repeat flag the message is also
// registered to go again every few seconds, and that registration decides
// the result.
bool SendOrRepeat(CCommonHandler& handler, const CPokerSharedPointer<CProtoLayerCommon>& request, bool repeat,
                  const std::string& debugText)
{
    bool result = QueueServerRequest(handler.GetServerConnection(), request);
    if (repeat)
        result = handler.AddMessageSendOnTimer(request, kRepeatSeconds, debugText);
    return result;
}

} // namespace

bool CCommonHandler::SendPromoLevelMessagesRequest(int reason, bool repeatOnTimer)
{
    CPokerSharedPointer<CProtoLayerCommon> request;
    auto* message = Build<generated::PromoLevelMessagesRequest>(60048, request);
    if (!message)
        return false;
    std::string text;
    if (reason != -1) {
        text = "Sending 60048 Reason " + std::to_string(reason);
        SendDebugToServer(text);
    }
    message->set_version(4);
    return SendOrRepeat(*this, request, repeatOnTimer, text);
}

bool CCommonHandler::SendBonusListRequest(bool historyOnly, bool repeatOnTimer)
{
    CPokerSharedPointer<CProtoLayerCommon> request;
    auto* message = Build<generated::BonusListRequest>(60050, request);
    if (!message)
        return false;
    message->set_history_only(historyOnly);
    message->set_request_id(historyOnly ? "historyOnly" : "");
    return SendOrRepeat(*this, request, repeatOnTimer, std::string());
}

void CCommonHandler::SendUnsubscribeNotificationsRequest()
{
    BuildServerRequest<generated::UnsubscribeNotificationsRequest>(GetServerConnection(), 50091, [](auto&) {});
}

void CCommonHandler::HandleSendNotificationsSeenRequest(const SSeenNotificationsData& seen)
{
    if (seen.m_eGroupType == NGT_UNKNOWN || seen.m_vecNotifications.empty())
        return;
    BuildServerRequest<generated::NotificationsSeenRequest>(GetServerConnection(), 50092, [&](auto& message) {
        if (!generated::NotificationGroupType_IsValid(seen.m_eGroupType))
            return false;
        message.set_notification_group_type(generated::NotificationGroupType(seen.m_eGroupType));
        for (const SNotificationData& entry : seen.m_vecNotifications) {
            generated::NotificationIdentifier* id = message.add_notification_identifier();
            if (seen.m_eGroupType == NGT_MISSIONS) {
                const SMissionPromoDataId& mission = entry.m_MissionPromoId;
                if (!generated::TablePromoType_IsValid(mission.m_eType))
                    return false;
                generated::MissionIdentifier* promo = id->mutable_mission_identifier();
                promo->set_type(generated::TablePromoType(mission.m_eType));
                switch (mission.m_eType) {
                case generated::TP_GROUP_MISSION: promo->set_group_tag(mission.m_sGroupTag); break;
                case generated::TP_MISSION: promo->set_mission_code(mission.m_llMissionCode); break;
                case generated::TP_WEB_MISSION: promo->set_segment_id(mission.m_iWebSegmentId); break;
                case generated::TP_BASKET_MISSION: promo->set_basket_mission_id(mission.m_llBasketCode); break;
                default: break;
                }
            } else if (seen.m_eGroupType == NGT_AVATAR_PACKS) {
                id->set_key(entry.m_sKey);
            } else {
                id->set_identifier(entry.m_llIdentifier);
            }
        }
        return true;
    });
}

bool CCommonHandler::SendReorderBonusRequest(long long bonusCode, long long issueDateSeconds, long long priority)
{
    return BuildServerRequest<generated::ReorderBonusRequest>(GetServerConnection(), 60213, [&](auto& message) {
        message.set_bonus_code(bonusCode);
        message.set_issue_date(issueDateSeconds * 1000);
        message.set_priority(priority);
    });
}

bool CCommonHandler::SendSideGameAllowedRequest(const std::string& gameCode)
{
    return BuildServerRequest<generated::SideGamesAllowedRequest>(
        GetServerConnection(), 60009, [&](auto& message) { message.set_game_code(gameCode); });
}

bool CCommonHandler::SendInboxMessagesRequest(long long targetDate, int maxCount)
{
    return BuildServerRequest<generated::InboxMessagesRequest>(GetServerConnection(), 60146, [&](auto& message) {
        message.set_target_date(targetDate);
        message.set_max_message_count(maxCount);
    });
}

bool CCommonHandler::SendInactiveTokenRequest()
{
    return BuildServerRequest<generated::InactiveTokensRequest>(GetServerConnection(), 60092, [](auto&) {});
}

bool CCommonHandler::SendInboxMessagesDeleteRequest(long long messageId, long long createDate)
{
    return BuildServerRequest<generated::InboxDeleteMessageRequest>(GetServerConnection(), 60150, [&](auto& message) {
        message.set_id(messageId);
        message.set_create_date(createDate);
    });
}

void CCommonHandler::SendLoginDebugInfo(const std::string& component, const std::string& message)
{
    const std::string name = component.empty() ? "no_component_defined" : component;
    if (name.find("pokerlogin") != std::string::npos)
        SendDebugToServer("debug_login_message: Component: " + name + " returned message: " + message);
    else
        SendDebugToServer("debug_message: Component: " + name + " message: " + message);
}

bool CCommonHandler::SendRGamingSessionRequest(bool cashTable, long long gameCode, bool extend, int minutes,
                                               long long sessionCode)
{
    return BuildServerRequest<generated::ResponsibleGamesSessionRequest>(
        GetServerConnection(), 60052, [&](auto& message) {
            message.set_cash_table_or_tournament(cashTable ? 1 : 2);
            message.set_code(gameCode);
            message.set_extend_or_logout(extend ? 1 : 0);
            message.set_minutes(minutes);
            message.set_session_code(sessionCode);
        });
}

bool CCommonHandler::SendClientActionRequest(int action)
{
    return BuildServerRequest<generated::ClientActionRequest>(GetServerConnection(), 60227, [&](auto& message) {
        message.set_request_id("ClientActionRequest");
        const bool known = action == generated::CAT_CHANGE_TABLE_THEME || action == generated::CAT_CHANGE_DECK ||
                           action == generated::CAT_ADD_FAVORITE;
        message.set_action(known ? generated::ClientActionType(action) : generated::CAT_CHANGE_AVATAR);
    });
}

bool CCommonHandler::SendRgConfirmPendingDepositLimitsRequest(int action)
{
    return BuildServerRequest<generated::RgConfirmPendingDepositLimitsRequest>(
        GetServerConnection(), 60212, [&](auto& message) { message.set_action(action); });
}

bool CCommonHandler::SendVqsDialogRequest(const std::string& dialogId, bool accept)
{
    return BuildServerRequest<generated::SubmitVqsDialogRequest>(GetServerConnection(), 60216, [&](auto& message) {
        message.set_dialog_id(dialogId);
        message.set_accept(accept);
    });
}
