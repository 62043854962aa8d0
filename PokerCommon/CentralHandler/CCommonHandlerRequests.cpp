// Server requests of the module life cycle and of the stop.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"
#include "protocol/channel/AccountMessages.h"
#include "channel/buy_chips_request.pb.h"
#include "channel/poker_logout_request.pb.h"
#include "channel/tournament_addon_request.pb.h"
#include "channel/tournament_rebuy_request.pb.h"
#include "notifications/Dialogs/CDialogSendData.h"
#include "channel/set_player_settings_request.pb.h"
#include "publisher/get_containers_request.pb.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

template <class TMessage>
CPokerSharedPointer<CProtoLayerCommon> NewRequest(int classId, TMessage*& message)
{
    CPokerSharedPointer<CProtoLayerCommon> request(CProtoLayerCommon::CreateForClassId(classId));
    message = request ? dynamic_cast<TMessage*>(request->GetCommonMsg()) : nullptr;
    return request;
}

bool SendToServer(RIraviServerConnection* connection, const CPokerSharedPointer<CProtoLayerCommon>& request)
{
    return connection && request && connection->Send(request);
}

} // namespace

bool CCommonHandler::SendPokerLogoutRequest(int reason)
{
    generated::PokerLogoutRequest* message = nullptr;
    CPokerSharedPointer<CProtoLayerCommon> request = NewRequest(60112, message);
    if (!message)
        return false;
    message->set_reason(reason);
    return SendToServer(GetServerConnection(), request);
}

bool CCommonHandler::SendSetPlayerSettingsRequest(const std::string& key, const std::string& value)
{
    return SendSetPlayerSettingsRequest(std::map<std::string, std::string>{{key, value}});
}

bool CCommonHandler::SendSetPlayerSettingsRequest(const std::map<std::string, std::string>& settings)
{
    generated::SetPlayerSettingsRequest* message = nullptr;
    CPokerSharedPointer<CProtoLayerCommon> request = NewRequest(60140, message);
    if (!message)
        return false;
    message->set_request_id("RequestApplySetting");
    for (const auto& [key, value] : settings) {
        generated::KeyValuePair* pair = message->add_player_settings();
        pair->set_key(key);
        pair->set_value(value);
    }
    return SendToServer(GetServerConnection(), request);
}

bool CCommonHandler::SendGetContainersRequest(const std::vector<long long>& codes, int subscriptionType,
                                              int containerKind, const std::string& requestId,
                                              const std::string& trackingId)
{
    generated::GetContainersRequest* message = nullptr;
    CPokerSharedPointer<CProtoLayerCommon> request = NewRequest(50008, message);
    if (!message)
        return false;
    for (long long code : codes)
        message->add_container_ids_list(code);
    message->set_subscription_type(subscriptionType);
    message->set_container_type(containerKind > 1 ? 1 : 0);
    message->set_request_id(requestId);
    if (!trackingId.empty()) {
        QJsonObject metadata{{"clientTrackingID", QString::fromStdString(trackingId)}};
        message->set_player_metadata(QJsonDocument(metadata).toJson(QJsonDocument::Compact).toStdString());
    }
    return SendToServer(GetServerConnection(), request);
}

void CCommonHandler::StoreSettingsOnServerAtClose()
{
    std::map<std::string, std::string> settings;
    {
        CPDataHolder holder = GetDataHolder();
        settings = holder->GetSettingsStoredOnClose();
    }
    for (const auto& [key, value] : settings)
        SendSetPlayerSettingsRequest(key, value);
}

void CCommonHandler::SendBuyChipsRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* data = dynamic_cast<CSendBuyInChipsRequestNotification*>(p.get());
    generated::BuyChipsRequest* message = nullptr;
    CPokerSharedPointer<CProtoLayerCommon> request = NewRequest(10006, message);
    if (!data || !message)
        return;
    AccountMessages::FillBuyChipsRequest(*message, data->GetTableCode(), data->GetSessionCode(), data->GetChips(),
                                         data->GetTicketId(), data->GetClientTrackingID());
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s: [TRACKING BUY CHIPS REQUEST: %lld]", "SendBuyChipsRequest",
        data->GetClientTrackingID());
    SendToServer(GetServerConnection(), request);
}

namespace {

// The rebuy and add-on requests share their three fields.
template <class TMessage>
CPokerSharedPointer<CProtoLayerCommon> RebuyAddonRequest(int classId, const CSendRebuyAddonAnswerRequest& data)
{
    TMessage* message = nullptr;
    CPokerSharedPointer<CProtoLayerCommon> request = NewRequest(classId, message);
    if (!message)
        return CPokerSharedPointer<CProtoLayerCommon>();
    message->set_container_code(data.GetTournamentCode());
    message->set_double_operation(data.GetAnswerType());
    message->set_registration_code(data.GetRegistrationCode());
    return request;
}

} // namespace

void CCommonHandler::SendRebuyAddonAnswerRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* data = dynamic_cast<CSendRebuyAddonAnswerRequest*>(p.get());
    if (!data)
        return;
    SendToServer(GetServerConnection(), data->GetSendDataID() == EPSD_REBUY_ANSWER
                                            ? RebuyAddonRequest<generated::TournamentRebuyRequest>(20026, *data)
                                            : RebuyAddonRequest<generated::TournamentAddonRequest>(20024, *data));
}
