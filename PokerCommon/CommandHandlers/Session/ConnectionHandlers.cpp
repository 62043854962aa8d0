// The road from an open socket to a registered session, and its restart.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"

#include "channel/poker_reconnect_response.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

namespace {
constexpr int kReconnectResponseClassId = 60014;
}

void CPokerClientServerHandshakeHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    CCommonHandler* central = Central();
    if (!message || !message->GetCommonMsg() || !central)
        return;
    central->SendClientConnectionTrackingNotification(ECCT_HANDSHAKE_RECEIVED);
    if (POKER_SESSION_FLOW(SendRegisterClientRequest))
        central->SendClientConnectionTrackingNotification(ECCT_REGISTER_CLIENT_SENT);
    else
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "Failed to send REGISTER_CLIENT_REQUEST \n");
}

void CPokerReconnectResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    CCommonHandler* central = Central();
    if (!central)
        return;
    const gen::PokerReconnectResponse* body = BodyAs<gen::PokerReconnectResponse>(message);
    // The session counts as restored only when the server says so: a missing
    // answer or an error code leaves the lobby without "reconnected".
    const bool restored = body && body->has_error_code() && body->error_code() == 0;
    if (restored) {
        auto reconnected = Make<CHandlePokerReconnectionNotification>(EPN_HANDLE_POKER_RECONNECTION);
        NotifyMainLobby(reconnected);
        Notify(reconnected);
    }
    POKER_SESSION_FLOW(HandleReconnectDebugInfo);
    if (!body)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    if (!body->has_error_code()) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HandlePokerReconnectResponse Error: %d! \n", body->error_code());
        ShowErrorSpecificDialog(kReconnectResponseClassId, body->error_code(), std::string());
        return;
    }
    if (body->error_code() != 0) {
        {
            CPDataHolder store = central->GetDataHolder();
            store->GetActiveSubscriptions().MarkAllActiveSubsciptions();
            POKER_SESSION_FLOW(SubscribeSelectedViewFilterData);
        }
        {
            CPDataHolder store = central->GetDataHolder();
            store->SetLoggedIn(false);
            central->SetLoggedIn(false);
        }
        if (central->SendClientServerHandshakeRequest()) {
            POKER_SESSION_FLOW(HandleLogOut, false, false);
            POKER_SESSION_FLOW(OnDisconnect);
        }
        return;
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "Reconnected \n");
    POKER_SESSION_FLOW(SendMessagesToServerOnTimerAfterLogin);
    // Registered again before anything that needs it, so table messages
    // held during the outage do not wait for ever.
    POKER_SESSION_FLOW(OnReconnectAccepted);
}

void CPokerSupportedServicesEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon>)
{
    // The services come with the client configuration event.
}
