#pragma once

// The requests and dialogs the central handler's table message handlers send.

#include <string>

class CCommonHandler;

namespace TableRequests {

// ClientAcknowledgeRequest; a container code of -1 is left out.
bool SendClientAcknowledgeRequest(CCommonHandler& handler, int code, long long containerCode);
// The debug line of an error code the client did or did not handle.
bool SendErrorCodeDebugInfo(CCommonHandler& handler, int classId, int errorCode, bool handled);
// GetLabelsRequest (97300).
bool SendGetLabelsRequest(CCommonHandler& handler);
// The error dialog kept for a server error of a message class (dialog 2095).
void CreateErrorSpecificDialog(CCommonHandler& handler, int classId, int errorCode, const std::string& text);

} // namespace TableRequests
