// Small session events: table authorisation, temporary tokens, heartbeat
// answers, forced and server-side logouts, URLs to open, back-office dialog
// closing, screen capture, daylight saving and pending events.
#include "PokerCommon/Application/ExternalUrl.h"
#include "PokerCommon/CentralHandler/SCommonErrorDialogData.h"
#include "PokerCommon/CommandHandlers/Session/OperatorHosts.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"
#include "PokerCommon/Helpers/JsonHelpers.h"
#include "notifications/ModuleTree/CMainLobbyFocusNotification.h"

#include "channel/authorize_response.pb.h"
#include "channel/client_screen_capture_event.pb.h"
#include "channel/close_vqs_dialog_event.pb.h"
#include "channel/force_log_out_event.pb.h"
#include "channel/get_poker_temporary_token_response.pb.h"
#include "channel/heart_beat_response.pb.h"
#include "channel/open_url_event.pb.h"
#include "channel/pending_events_notification_event.pb.h"
#include "channel/player_logged_out_event.pb.h"


namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

void CAuthorizeResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::AuthorizeResponse* body = BodyAs<gen::AuthorizeResponse>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    const std::string tracking =
        body->has_player_metadata() ? GetClientTrackingFromJSON(body->player_metadata()) : std::string();
    if (body->error_code() != 0) {
        auto dialog = Make<CPokerShowLobbyDialog>(42);
        dialog->SetDialogType(EPokerModules(2052));
        dialog->SetDialogTitle("txt_poker_tournament_invalid_password_title");
        dialog->SetDialogText("txt_poker_tournament_invalid_password");
        dialog->SetIconType(0);
        Notify(dialog);
        return;
    }
    CPDataHolder store = central->GetDataHolder();
    if (body->container_code() > 0) {
        if (store->GetTable(body->container_code()))
            POKER_SESSION_FLOW(ProcessAuthorizedTable, body->container_code(), tracking);
    } else if (body->common_group() > 0) {
        POKER_SESSION_FLOW(ProcessAuthorizedCommonGroup, body->common_group(), tracking);
    }
}

void CGetPokerTemporaryTokenResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::GetPokerTemporaryTokenResponse* body = BodyAs<gen::GetPokerTemporaryTokenResponse>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    if (!body->has_error_code() || body->error_code() != 0 || !body->has_token())
        return;
    CPDataHolder store = central->GetDataHolder();
    const std::string requestId = body->request_id();
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Temp token response request id: [%s]\n", "Handle",
        requestId.c_str());
    const auto notifyToken = [&] {
        auto token = Make<CPokerTempTokenNotification>(320);
        token->SetServiceType(body->has_service_type() ? body->service_type() : std::string("Service Type Param Empty"));
        token->SetTempToken(body->token());
        token->SetSystemId(body->issuer_system_id());
        token->SetRequestId(requestId);
        Notify(token);
    };
    if (requestId == "casino_game_native") {
        notifyToken();
        return;
    }
    std::string urlId;
    std::string nameInUrl;
    if (!requestId.empty() && requestId.find("TEMPTOKEN:") == std::string::npos) {
        const size_t semicolon = requestId.find(';');
        const size_t colon = requestId.rfind(':');
        if (semicolon != std::string::npos && colon != std::string::npos && colon > semicolon) {
            urlId = requestId.substr(0, semicolon);
            nameInUrl = requestId.substr(semicolon + 1, colon - semicolon - 1);
        }
    }
    POKER_SESSION_FLOW(RemoveUrlIDRequestedTemptokens, urlId);
    if (!POKER_SESSION_FLOW(ProcessTempTokenResponse, body->token(), body->service_type(), nameInUrl, urlId))
        notifyToken();
}

void CHeartBeatResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::HeartBeatResponse* body = BodyAs<gen::HeartBeatResponse>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    if (!body->has_request_time())
        return;
    // The watchdog keeps the round trip for the next beat and clears a fast
    // answer's pending request; a slow one stays with its round trip.
    central->HandleHeartBeatResponse(static_cast<long long>(body->request_time()));
}

void CForceLogoutHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    if (!BodyAs<gen::ForceLogOutEvent>(message))
        return;
    constexpr EPokerModules kFromServer = EPokerModules(-2);
    auto logout = Make<CPokerClientLogoutNotification>(669, kFromServer);
    logout->SetLogoutReason(0);
    Notify(logout);
    Notify(Make<CLogoutClientModuleNotification>(594, kFromServer));
    Notify(Make<CClientDisconnectedInactivityNotif>(269, kFromServer));
    NotifyMainLobby(CPokerSharedPointer<CMainLobbyFocusNotification>(
        CMainLobbyFocusNotification::Construct(EPokerNotifications(190), kFromServer, 0)));
}

void CPlayerLoggedOutEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::PlayerLoggedOutEvent* body = BodyAs<gen::PlayerLoggedOutEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    if (body->has_reason())
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "PLAYER_LOGGED_OUT_EVENT: reason: %d \n", body->reason());
    {
        CPDataHolder store = central->GetDataHolder();
        store->GetActiveSubscriptions().MarkAllActiveSubsciptions();
        POKER_SESSION_FLOW(SubscribeSelectedViewFilterData);
        store->SetLoggedIn(false);
        central->SetLoggedIn(false);
    }
    POKER_SESSION_FLOW(HandleLogOut, true, false);
}

void COpenUrlEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s ENTER\n", "Handle");
    const gen::OpenUrlEvent* body = BodyAs<gen::OpenUrlEvent>(message);
    if (!body || !body->has_url() || body->url().empty())
        return;
    int action = body->has_actiontype() ? int(body->actiontype()) : 0;
    if (action == 0)
        action = 1;
    const std::string& url = body->url();
    switch (action) {
    case 3:
        // The system browser gets only the operator's own https pages.
        if (IsOperatorHttpsUrl(url))
            OpenURLExt(url);
        else
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: refused to open an address outside the operator's sites\n",
                "Handle");
        break;
    case 2: {
        auto browser = Make<CCreateInternalBrowserWindowNotification>(787);
        browser->SetBrowserUrl(url);
        browser->SetShowOnTop(true);
        NotifyMainLobby(browser);
        break;
    }
    case 1: {
        auto dialog = MakeDialog(2029);
        dialog->SetModality(0);
        dialog->SetDialogText(url);
        dialog->SetOldTranslate(false);
        dialog->SetButtonMask(1);
        dialog->SetShowInApplicationRoot(true);
        dialog->AddDialogParam("m_iDialogViewType", "292");
        if (CCommonHandler* central = Central())
            central->CalculateDialogPosition(Up(dialog));
        Notify(dialog);
        break;
    }
    default:
        break;
    }
}

void CCloseVQSDialogEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s ENTER\n", "Handle");
    const gen::CloseVqsDialogEvent* body = BodyAs<gen::CloseVqsDialogEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central || !body->has_action_id())
        return;
    int dialogId = 0;
    {
        CPDataHolder store = central->GetDataHolder();
        dialogId = store->GetSessionState().GetVQSDialog(body->action_id());
    }
    if (dialogId == 0)
        return;
    auto close = Make<CPokerDialogCloseNotification>(603);
    close->SetDialogId(EPokerModules(dialogId));
    NotifyDialogManager(close);
    CPDataHolder store = central->GetDataHolder();
    store->GetSessionState().RemoveVQSDialog(body->action_id());
}

void CClientScreenCaptureEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Enter\n", "Handle");
    const gen::ClientScreenCaptureEvent* body = BodyAs<gen::ClientScreenCaptureEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    const bool enabled = !body->has_enable_screen_capture() || body->enable_screen_capture();
    auto write = Make<CPokerApplySettingWriteData>(1);
    write->SetSettingKey("EnableScreenshotCapturing");
    write->SetSettingValue(enabled ? "true" : "false");
    central->WriteData(Up(write));
}

void CDSTChangedEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon>)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "DST Changed event\n");
}

void CPendingEventsNotificationEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    CCommonHandler* central = Central();
    if (!BodyAs<gen::PendingEventsNotificationEvent>(message) || !central)
        return;
    central->CreateCommonErrorDialog(
        DialogManagerError("common_dialog_pending_event_title", "common_dialog_pending_event_text", 2089));
}
