// Server requests of the module life cycle and of the stop.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"
#include "channel/poker_logout_request.pb.h"
#include "channel/set_player_settings_request.pb.h"
#include "channel/friends/set_client_settings_request.pb.h"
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
    bool sent = false;
    if (message) {
        message->set_reason(reason);
        sent = SendToServer(GetServerConnection(), request);
    }
    // The client is logged out whether or not the request could go; the
    // subscriptions are made again for the logged-out lobby.
    {
        CPDataHolder holder = GetDataHolder();
        holder->GetActiveSubscriptions().MarkAllActiveSubsciptions();
    }
    SetSessionLoggedOut();
    return sent;
}

bool CCommonHandler::SendSetPlayerSettingsRequest(const std::string& key, const std::string& value)
{
    generated::SetPlayerSettingsRequest* message = nullptr;
    CPokerSharedPointer<CProtoLayerCommon> request = NewRequest(60140, message);
    if (!message)
        return false;
    generated::KeyValuePair* pair = message->add_player_settings();
    pair->set_key(key);
    pair->set_value(value);
    message->set_request_id("RequestApplySetting");
    {
        CPDataHolder holder = GetDataHolder();
        message->set_player_settings_mode(generated::PlayerSettingsMode(holder->GetPlayerSettingsMode()));
    }
    return SendToServer(GetServerConnection(), request);
}

bool CCommonHandler::SendSetPlayerSettingsRequest(const std::map<std::string, std::string>& settings)
{
    if (settings.empty())
        return false;
    generated::SetPlayerSettingsRequest* message = nullptr;
    CPokerSharedPointer<CProtoLayerCommon> request = NewRequest(60140, message);
    if (!message)
        return false;
    message->set_request_id("RequestApplySettings");
    for (const auto& [key, value] : settings) {
        generated::KeyValuePair* pair = message->add_player_settings();
        pair->set_key(key);
        pair->set_value(value);
    }
    {
        CPDataHolder holder = GetDataHolder();
        message->set_player_settings_mode(generated::PlayerSettingsMode(holder->GetPlayerSettingsMode()));
    }
    return SendToServer(GetServerConnection(), request);
}

namespace {

generated::TimeBankActivationType TimeBankActivation(const std::string& value)
{
    if (value == "manual")
        return generated::MANUAL;
    if (value == "autoWhenInvest")
        return generated::POT_DEPENDENT;
    return generated::AUTOMATIC;
}

} // namespace

bool CCommonHandler::SendSetClientSettingsRequest()
{
    generated::SetClientSettingsRequest* message = nullptr;
    CPokerSharedPointer<CProtoLayerCommon> request = NewRequest(60115, message);
    if (!message)
        return false;
    std::map<std::string, std::string> settings;
    {
        CPDataHolder holder = GetDataHolder();
        settings = holder->GetSettingsData().GetSettingsMap();
    }
    bool any = false;
    const std::pair<const char*, generated::ContainerType> timeBanks[] = {
        {"timeBank_CashTables", generated::CASH_TABLE}, {"timeBank_Tournaments", generated::TOURNAMENT}};
    for (const auto& [key, container] : timeBanks) {
        const auto it = settings.find(key);
        if (it == settings.end())
            continue;
        generated::TimeBankPlayerSettings* entry = message->add_time_bank_player_settings();
        entry->set_container_type(container);
        entry->set_time_bank_activation_type(TimeBankActivation(it->second));
        any = true;
    }
    return any && SendToServer(GetServerConnection(), request);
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
