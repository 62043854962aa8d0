#pragma once

// The central handler's server requests for tables: the builders of the
// table send-data objects and the requests the table message handlers send.

#include <string>

class CCommonHandler;

namespace TableRequests {

// Registers the builders of the table send-data ids with the handler.
void RegisterSendDataHandlers(CCommonHandler& handler);

// ClientAcknowledgeRequest; a container code of -1 is left out.
bool SendClientAcknowledgeRequest(CCommonHandler& handler, int code, long long containerCode);
// The debug line of an error code the client did or did not handle.
bool SendErrorCodeDebugInfo(CCommonHandler& handler, int classId, int errorCode, bool handled);
// JoinSpeedRoomRequest; a session code of -1 is left out.
bool SendJoinSpeedRoomRequest(CCommonHandler& handler, long long code, int containerType, int restoreSession,
                              long long sessionCode, const std::string& password, const std::string& tracking);
// GetLabelsRequest (97300).
bool SendGetLabelsRequest(CCommonHandler& handler);
// The error dialog kept for a server error of a message class (dialog 2095).
void CreateErrorSpecificDialog(CCommonHandler& handler, int classId, int errorCode, const std::string& text);

} // namespace TableRequests
