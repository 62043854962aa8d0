// The lobby data service's loss, captcha, back-office dialogs, side games,
// the messaging system's waiting messages and the settings-mode answer.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"
#include "PokerCommon/DataStore/CServerConfig.h"
#include "PokerCommon/Helpers/ErrorTexts.h"

#include "channel/cgt/show_vqs_dialog_event.pb.h"
#include "channel/cgt/submit_vqs_dialog_response.pb.h"
#include "channel/publisher_disconnected_event.pb.h"
#include "channel/settings/set_player_settings_mode_response.pb.h"
#include "channel/show_captcha_event.pb.h"
#include "channel/side_games_allowed_response.pb.h"
#include "channel/wqm_get_waiting_messages_response.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

namespace {

constexpr int kSideGamesAllowedResponseClassId = 60010;
// Re-registration every this many seconds when the server configuration
// leaves "publisherReconnectionRequestTimeOut" at 0 or unset.
constexpr int kDefaultPublisherReconnectionSeconds = 10;

bool IsHtml(const std::string& text)
{
    return text.find("<html>") != std::string::npos || text.find("</html>") != std::string::npos;
}

// Server HTML is shown as a page of its own, without the client's script
// bridge: the page reads, it does not drive the client.
void MarkHtml(CPokerShowLobbyDialog& dialog, const std::string& text)
{
    if (!IsHtml(text))
        return;
    dialog.AddDialogParam("dialog_type_view", "dialog_type_browser");
    dialog.AddDialogParam("dialog_browser_script_bridge", "false");
}

} // namespace

void CPublisherDiscconectedEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon>)
{
    CCommonHandler* central = Central();
    if (!central)
        return;
    CPokerSharedPointer<CProtoLayerCommon> request = POKER_SESSION_FLOW(CreateRegisterClientRequest);
    int seconds = 0;
    {
        CPDataHolder store = central->GetDataHolder();
        seconds = central->GetServerConfig().m_iPublisherReconnectionRequestTimeOut;
    }
    // 0 means "not configured", not "try once".
    if (seconds < 1)
        seconds = kDefaultPublisherReconnectionSeconds;
    if (request)
        central->AddMessageSendOnTimer(request, seconds, std::string());
    POKER_SESSION_FLOW(OnPublisherDisconnect);
    POKER_SESSION_FLOW(SendRegisterClientRequest);
}

void CShowCaptchaEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    if (!message) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: null protobuf.\n", "Handle");
        return;
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s ENTER\n", "Handle");
    const gen::ShowCaptchaEvent* body = BodyAs<gen::ShowCaptchaEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    const int timeout = body->has_non_modal_timeout() ? body->non_modal_timeout() : 0;
    auto dialog = MakeDialog(2114);
    if (body->has_captcha_id())
        dialog->AddDialogParam("captcha_id", std::to_string(body->captcha_id()));
    dialog->AddDialogParam("ui_dialog_type", "2");
    central->CalculateDialogPosition(Up(dialog));
    if (timeout < 1) {
        dialog->SetModality(3);
    } else {
        dialog->SetModality(0);
        dialog->SetTimeout(timeout);
    }
    if (body->has_max_valid_time())
        dialog->AddDialogParam("iLogOutTimeOut", std::to_string(body->max_valid_time() / 1000));
    central->NotifyDialogManager(Up(dialog));
}

void CShowVqsDialogEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Enter\n", "Handle");
    const gen::ShowVqsDialogEvent* body = BodyAs<gen::ShowVqsDialogEvent>(message);
    if (!body)
        return;
    const std::string& text = body->message();
    const int type = body->has_dialog_type() ? int(body->dialog_type()) : 0;
    auto dialog = Make<CPokerShowLobbyDialog>(42);
    if (type == gen::VDT_OTHER) {
        if (text.empty())
            return;
        dialog->SetDialogType(EPokerModules(2052));
        dialog->SetDialogText(text);
        MarkHtml(*dialog, text);
    } else {
        dialog->SetDialogType(EPokerModules(2104));
        dialog->SetDialogText(text);
        MarkHtml(*dialog, text);
        dialog->AddDialogParam("dialog_id", body->dialog_id());
        dialog->AddDialogParam("dialog_btn", type == gen::VDT_BONUS_CONFIRMATION ? "dialog_accept" : "dialog_ok");
    }
    Notify(dialog);
}

void CSubmitVqsDialogResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    if (BodyAs<gen::SubmitVqsDialogResponse>(message))
        NotifyMainLobby(Make<CCloseVqsDialogNotification>(177));
}

void CSideGamesAllowResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::SideGamesAllowedResponse* body = BodyAs<gen::SideGamesAllowedResponse>(message);
    if (!body)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    if (!body->has_error_code() || !body->has_game_code())
        return;
    const std::string& game = body->game_code();
    const int code = body->error_code();
    const bool miniGames = game.find("miniGames") != std::string::npos;
    std::string errorText;
    if (code == 0) {
        if (miniGames)
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Minigames enable on server;\n", "Handle");
    } else {
        const std::string serverText = body->has_message() ? body->message() : std::string();
        if (code == 2781) {
            POKER_SESSION_FLOW(ProcessGamblingSessionNotFoundError);
            return;
        }
        if (code == 2782) {
            POKER_SESSION_FLOW(ShowRGamingErrorDialog, serverText.empty() ? GetDefaultErrorStringID(code) : serverText,
                               0);
            return;
        }
        int dialogType = 2022;
        auto dialog = Make<CPrecreatePokerDialogNotification>(595);
        if (code == 2731 || code == 2732) {
            errorText = code == 2731 ? "common_error_rg_sidegames_notallowed_automatic"
                                     : "common_error_rg_sidegames_notallowed_manual";
            if (body->has_end_time_offset())
                dialog->AddTag("1", std::to_string(body->end_time_offset() / 1000));
        } else if (!serverText.empty()) {
            errorText = serverText;
        } else {
            dialogType = 2095;
            dialog->AddDialogParam("error_code", std::to_string(code));
            dialog->AddDialogParam("classID", std::to_string(kSideGamesAllowedResponseClassId));
        }
        if (miniGames) {
            if (errorText.empty())
                errorText = "txt_dialog_error_by_code_" + std::to_string(kSideGamesAllowedResponseClassId) + "_" +
                            std::to_string(code);
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Minigames disabled from server; errorText: %s\n", "Handle",
                errorText.c_str());
        } else {
            dialog->SetButtonMask(1);
            dialog->SetDialogId(EPokerModules(dialogType));
            dialog->SetIcon(0);
            dialog->SetModality(2);
            dialog->SetDialogTitle("common_error_title_txt");
            dialog->SetDialogText(errorText);
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Error to main lobby!\n", "Handle");
            NotifyMainLobby(dialog);
        }
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Notification to main lobby!\n", "Handle");
    auto notification = Make<CSideGamesAllowedNotification>(25);
    notification->SetGameName(game);
    notification->SetErrorCode(code);
    notification->SetErrorText(errorText);
    Notify(notification);
}

void CWqmGetWaitingMessagesResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::WqmGetWaitingMessagesResponse* body = BodyAs<gen::WqmGetWaitingMessagesResponse>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    bool login = false;
    {
        CPDataHolder store = central->GetDataHolder();
        for (const gen::WqmLogInOutMessage& entry : body->messages())
            if (entry.has_event_type() && entry.has_message() && entry.has_lifetime())
                store->GetLogInOutMessagesData().AddLogInOutMessage(entry.event_type(), entry.lifetime(),
                                                                   entry.message());
        login = store->GetLogInOutMessagesData().CheckIfMessageTypeExists("login");
    }
    if (login)
        POKER_SESSION_FLOW(OpenLogInOutMessageDialog, 2025, TSessionSettings());
}

void CSetPlayerSettingsModeResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s ENTER\n", "Handle");
    const gen::SetPlayerSettingsModeResponse* body = BodyAs<gen::SetPlayerSettingsModeResponse>(message);
    if (!body || !body->has_error_code() || body->error_code() == 0)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s ENTER error code is: [%d]\n", "Handle", body->error_code());
    POKER_SESSION_FLOW(ShowRGamingErrorDialog, GetDefaultErrorStringID(body->error_code()), 0);
}
