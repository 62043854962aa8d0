#pragma once
// The central handler's handlers of what its GUI companion sends back: HTTP
// answers (136, 137), resource downloads (124) and registrations (134),
// uploads (74), and the socket debug records of the probes. Run on the
// client thread by the notification-id table; each returns whether it
// consumed the notification.
#include "PokerCommon/Core/CPokerSharedPointer.h"

#include <string>

class ICommonHandlerGuiHost;
class RIraviShareCommunication;

// Kinds of HTTP requests, the "type" of their JSON request id.
enum EHttpRequestKind : int
{
    EHRK_REPLAYER_HAND = 0,
    EHRK_TILE_COLORS = 1,
    EHRK_SOCKET_DEBUG = 2,
};

// Kinds of uploads, the "type" of their JSON request id.
enum EUploadFileKind : int
{
    EUFK_LOG_FILE = 0,
    EUFK_LAST_LOG_FILE_AT_EXIT = 1,
};

class CCommonHandlerGuiResults
{
public:
    explicit CCommonHandlerGuiResults(ICommonHandlerGuiHost& host) : m_Host(host) {}

    bool HandleReceiveHttpResponseNotification(const CPokerSharedPointer<RIraviShareCommunication>& p);
    bool HandleReceiveHttpErrorResponseNotification(const CPokerSharedPointer<RIraviShareCommunication>& p);
    void HandleReceiveHttpResponseHHR(const std::string& body, bool isTournament);
    void HandleReceiveHttpResponseCommon(const std::string& body, const std::string& requestId);
    void HandleReceiveHttpResponseSocketDebugInfo(const std::string& requestId);
    void HandleReceiveHttpErrorResponseSocketDebugInfo(const std::string& requestId, int errorId,
                                                       const std::string& errorString);

    bool HandleDownloadResourceResponseGuiNotification(const CPokerSharedPointer<RIraviShareCommunication>& p);
    bool HandleExternalResourceRegisteredNotification(const CPokerSharedPointer<RIraviShareCommunication>& p);

    bool HandleUploadFileResponseNotification(const CPokerSharedPointer<RIraviShareCommunication>& p);

    // The replayer's text for a hand body: indented JSON with "hand_data"
    // (the body as one string) and "is_tournament".
    static std::string BuildReplayerText(const std::string& body, bool isTournament);

private:
    ICommonHandlerGuiHost& m_Host;
};
