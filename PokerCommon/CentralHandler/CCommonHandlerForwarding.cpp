// Forwarding of server messages, as JSON, to the web components of modules
// that subscribed to a class id (as the negative notification id).
#include "PokerCommon/CentralHandler/CCommonHandlerServer.h"

#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "notifications/ServerMessages/CForwardServerCommand.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

using ::google::protobuf::FieldDescriptor;
using ::google::protobuf::Message;

// The server messages web pages may receive: the missions screens, the store
// and the casino games screen. Sorted.
constexpr int s_aForwardable[] = {60054, 60107, 60121, 60176, 60177, 60179, 60181, 60183,
                                  60207, 60209, 60210, 60224, 60230, 60280, 60282, 60631};

bool HasSecret(const Message& message)
{
    const auto* reflection = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING && CProtoLayerCommon::IsSecretFieldName(field->name()))
            return true;
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            continue;
        if (field->is_repeated()) {
            for (int i = 0; i < reflection->FieldSize(message, field); ++i)
                if (HasSecret(reflection->GetRepeatedMessage(message, field, i)))
                    return true;
        } else if (HasSecret(reflection->GetMessage(message, field))) {
            return true;
        }
    }
    return false;
}

// Removes every credential field (the ones the log dump masks), at any depth.
void StripSecrets(Message& message)
{
    const auto* reflection = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING && CProtoLayerCommon::IsSecretFieldName(field->name())) {
            reflection->ClearField(&message, field);
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (field->is_repeated()) {
                for (int i = 0; i < reflection->FieldSize(message, field); ++i)
                    StripSecrets(*reflection->MutableRepeatedMessage(&message, field, i));
            } else {
                StripSecrets(*reflection->MutableMessage(&message, field));
            }
        }
    }
}

} // namespace

bool IsServerMessageForwardable(int classId)
{
    return std::binary_search(std::begin(s_aForwardable), std::end(s_aForwardable), classId);
}

// The forwarded text: {"classId":102,"message":{...,"classId":<class id>}};
// empty when the message cannot be written as JSON.
std::string ServerMessageToForwardJson(const CProtoLayerCommon& message)
{
    const Message* body = message.GetCommonMsg();
    if (!body)
        return {};
    std::unique_ptr<Message> stripped;
    if (HasSecret(*body)) {
        stripped.reset(body->New());
        stripped->CopyFrom(*body);
        StripSecrets(*stripped);
        body = stripped.get();
    }
    std::string json;
    if (!CProtoLayerCommon::ToJsonEvenIfIncomplete(*body, {}, &json))
        return {};
    QJsonObject inner = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    inner.insert(QStringLiteral("classId"), message.GetClassId());
    QJsonObject outer;
    outer.insert(QStringLiteral("classId"), 102);
    outer.insert(QStringLiteral("message"), inner);
    return QJsonDocument(outer).toJson(QJsonDocument::Compact).toStdString();
}

void CCommonHandler::HandleServerCommandsSubscriptions(CPokerSharedPointer<CProtoLayerCommon> message)
{
    if (!message)
        return;
    const int classId = message->GetClassId();
    const auto id = EPokerNotifications(-classId);
    std::lock_guard<std::recursive_mutex> lock(m_subscriptionsMutex);
    const auto it = m_mapSubscriptions.find(id);
    if (it == m_mapSubscriptions.end() || it->second.empty() || !message->GetCommonMsg())
        return;
    // Only the messages web pages are meant to see leave the client's core.
    if (!IsServerMessageForwardable(classId))
        return;
    const std::string json = ServerMessageToForwardJson(*message);
    if (json.empty())
        return;
    auto* forward = CForwardServerCommand::Construct(id, EPM_UNKNOWN, 0);
    forward->SetClassId(classId);
    forward->SetJsonMsg(json);
    SendNotificationToSubscribers(CPokerSharedPointer<RIraviShareCommunication>(forward));
}
