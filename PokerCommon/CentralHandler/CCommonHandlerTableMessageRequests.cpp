// Requests and dialogs of the central handler's table message handlers.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/TableRequests.h"

#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"

#include "channel/client_acknowledge_request.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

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

} // namespace

namespace TableRequests {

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
