// The session's side traffic: waiting player messages, application activity,
// trackability events, and the raw server commands web pages may send.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Records/STrackabilityEventData.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"

#include "channel/activity_report_request.pb.h"
#include "channel/client_trackability_event.pb.h"
#include "channel/subscribe_client_configuration_request.pb.h"
#include "channel/switch_application_activity_event.pb.h"
#include "channel/wqm_get_waiting_messages_request.pb.h"

#include <google/protobuf/util/json_util.h>

#include <QString>
#include <QStringList>

namespace {

namespace gen = ::com::corvalde::poker::protocols::generated;

template <class TMessage>
TMessage* Typed(const CPokerSharedPointer<CProtoLayerCommon>& request)
{
    ::google::protobuf::Message* message = request ? request->GetCommonMsg() : nullptr;
    return message && message->GetDescriptor() == TMessage::descriptor() ? static_cast<TMessage*>(message) : nullptr;
}

CPokerSharedPointer<CProtoLayerCommon> Make(int classId)
{
    return CPokerSharedPointer<CProtoLayerCommon>(CProtoLayerFactory::GetObjectByClassId(classId));
}

// Class ids a web page may have sent on its behalf when the configuration
// names none: queries and reports only, nothing that moves money or changes
// the account.
const char* const kDefaultWebServerCommands = "60204,60609,92000";

} // namespace

bool CCommonHandler::SendWqmWaitingMessagesRequest()
{
    CPokerSharedPointer<CProtoLayerCommon> request = Make(60204);
    auto* body = Typed<gen::WqmGetWaitingMessagesRequest>(request);
    if (!body)
        return false;
    body->add_message_types("login");
    body->add_message_types("logout");
    RIraviServerConnection* connection = GetServerConnection();
    return connection && connection->Send(request);
}

bool CCommonHandler::SendSwitchApplicationActivity(bool toBackground)
{
    CPokerSharedPointer<CProtoLayerCommon> request = Make(60270);
    auto* body = Typed<gen::SwitchApplicationActivityEvent>(request);
    if (!body)
        return false;
    body->set_switch_to_background(toBackground);
    RIraviServerConnection* connection = GetServerConnection();
    return connection && connection->Send(request);
}

bool CCommonHandler::SendVQSActivityReport(long long millisecondsSinceLastAction)
{
    CPokerSharedPointer<CProtoLayerCommon> request = Make(60609);
    auto* body = Typed<gen::ActivityReportRequest>(request);
    if (!body)
        return false;
    body->set_milliseconds_from_last_action(millisecondsSinceLastAction);
    RIraviServerConnection* connection = GetServerConnection();
    return connection && connection->Send(request);
}

bool CCommonHandler::SendClientTrackabilityEvent(const STrackabilityEventData& event)
{
    CPokerSharedPointer<CProtoLayerCommon> request = Make(92000);
    auto* body = Typed<gen::ClientTrackabilityEvent>(request);
    if (!body || !gen::TrackabilitySource_IsValid(event.m_iSource))
        return false;
    body->set_source(gen::TrackabilitySource(event.m_iSource));
    body->set_action(event.m_iAction);
    if (!event.m_sTrackingData.empty())
        body->set_tracking_data(event.m_sTrackingData);
    if (event.m_iContainerCode > 0)
        body->set_container_code(event.m_iContainerCode);
    if (!event.m_sContainerObjectName.empty())
        body->set_container_object_name(event.m_sContainerObjectName);
    RIraviServerConnection* connection = GetServerConnection();
    return connection && connection->Send(request);
}

bool CCommonHandler::SendSubscribeClientConfigurationRequest(const std::vector<std::string>& services)
{
    CPokerSharedPointer<CProtoLayerCommon> request = Make(60600);
    auto* body = Typed<gen::SubscribeClientConfigurationRequest>(request);
    if (!body)
        return false;
    for (const std::string& service : services)
        body->add_services(service);
    RIraviServerConnection* connection = GetServerConnection();
    return connection && connection->Send(request);
}

bool CCommonHandler::IsWebServerCommandAllowed(int classId)
{
    std::string configured = getPokerConfigInstance()->GetValue("webcomponent.server.commands.allowed");
    if (configured.empty())
        configured = kDefaultWebServerCommands;
    for (const QString& item : QString::fromStdString(configured).split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        if (item.trimmed().toInt(&ok) == classId && ok)
            return true;
    }
    return false;
}

bool CCommonHandler::SendServerCommand(int classId, const std::string& json)
{
    // A page may only send what it is allowed to, not any message at all.
    if (!IsWebServerCommandAllowed(classId)) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: class id %d is not allowed from web components\n",
            "SendServerCommand", classId);
        return false;
    }
    CPokerSharedPointer<CProtoLayerCommon> request = Make(classId);
    if (!request || !request->GetCommonMsg())
        return false;
    if (!json.empty()) {
        google::protobuf::util::JsonParseOptions options;
        options.ignore_unknown_fields = true;
        options.case_insensitive_enum_parsing = false;
        if (!google::protobuf::util::JsonStringToMessage(json, request->GetCommonMsg(), options).ok())
            return false;
    }
    RIraviServerConnection* connection = GetServerConnection();
    return connection && connection->Send(request);
}

std::string CCommonHandler::GetNextTemptokenRequestIdOld()
{
    return "TEMPTOKEN:" + std::to_string(++m_llTemptokenRequestCounter);
}

bool CCommonHandler::SendTempTokenRequest(const std::string& serviceType, const std::string& systemId,
                                          const std::string& requestId)
{
    return SendTempTokenRequest(serviceType, systemId, std::string(), std::string(), requestId);
}
