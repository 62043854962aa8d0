// Responsible gaming: reality checks, session extensions and ends, pending
// deposit limits, self exclusion, and the quick-deposit offer.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"
#include "PokerCommon/Helpers/ErrorTexts.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"

#include "channel/quick_deposit_configuration_event.pb.h"
#include "channel/reality_check_event.pb.h"
#include "channel/responsible_games_session_response.pb.h"
#include "channel/rg/responsible_gaming_dialog_event.pb.h"
#include "channel/rg/rg_confirm_pending_deposit_limits_event.pb.h"
#include "channel/rg/terminate_gambling_session_response.pb.h"
#include "channel/self_exclusion_data.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

namespace {
constexpr int kButtonNo = 2;
constexpr int kButtonYes = 4;
constexpr int kButtonLogOut = 0x10000;
constexpr int kButtonAccept = 0x40000;
constexpr int kButtonDecline = 0x80000;
constexpr int kButtonStayLoggedIn = 0x10000000;
constexpr int kRealityCheckDialog = 2109;
} // namespace

void CRGamingDialogEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::ResponsibleGamingDialogEvent* body = BodyAs<gen::ResponsibleGamingDialogEvent>(message);
    if (!body || !body->has_message() || !body->has_logout())
        return;
    const std::vector<long long> extensions(body->session_time_extend().begin(), body->session_time_extend().end());
    POKER_SESSION_FLOW(ShowRGamingExtendLogoutDialog, false, 0LL, body->message(), extensions, -1LL);
}

void CRGamingSessionResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    auto notification = Make<CRGSessionExtendedNotification>(733);
    const gen::ResponsibleGamesSessionResponse* body = BodyAs<gen::ResponsibleGamesSessionResponse>(message);
    if (!body || !body->has_approved())
        return;
    notification->SetISApproved(body->approved());
    if (body->approved())
        POKER_SESSION_FLOW(ShowRGamingSessionExtendedDialog);
    else
        POKER_SESSION_FLOW(ShowRGamingSessionExtendFailedDialog);
    Notify(notification);
}

void CRealityCheckEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    if (!message) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: null protobuf.\n", "Handle");
        return;
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s ENTER\n", "Handle");
    const gen::RealityCheckEvent* body = BodyAs<gen::RealityCheckEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    auto dialog = MakeDialog(kRealityCheckDialog);
    dialog->SetCreateUnique(true);
    central->CalculateDialogPosition(Up(dialog));
    dialog->SetModality(3);
    dialog->AddDialogParam("m_iDialogViewType", "176");
    if (body->has_message()) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s ENTER, reality check message is: [%s]\n", "Handle",
            body->message().c_str());
        dialog->SetDialogText(body->message());
    }
    if (body->has_dialog_id()) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s ENTER, reality check server dialog id is: [%s]\n", "Handle",
            body->dialog_id().c_str());
        dialog->AddDialogParam("server_dialog_id", body->dialog_id());
        CPDataHolder store = central->GetDataHolder();
        store->GetSessionState().AddVQSDialog(kRealityCheckDialog, body->dialog_id());
    }
    dialog->SetCallToActionButton(kButtonStayLoggedIn);
    dialog->SetButtonMask(Config().GetValueAsBool("reality.check.popup.hide.logout.button", false)
                              ? kButtonStayLoggedIn
                              : kButtonStayLoggedIn | kButtonLogOut);
    central->NotifyDialogManager(Up(dialog));
}

void CRgConfirmPendingDepositLimitsEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::RgConfirmPendingDepositLimitsEvent* body = BodyAs<gen::RgConfirmPendingDepositLimitsEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    auto dialog = MakeDialog(2099);
    central->CalculateDialogPosition(Up(dialog));
    dialog->SetModality(3);
    dialog->SetDialogText(body->message());
    dialog->SetCallToActionButton(kButtonAccept);
    dialog->SetButtonMask(kButtonAccept | kButtonDecline);
    central->NotifyDialogManager(Up(dialog));
}

void CSelfExclusionDataEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::SelfExclusionData* body = BodyAs<gen::SelfExclusionData>(message);
    CCommonHandler* central = Central();
    if (!body || !central || !body->has_error_code() || body->error_code() != 0)
        return;
    CPDataHolder store = central->GetDataHolder();
    SSelfExclusionData record;
    record.m_bReceived = true;
    record.m_bIsBlocked = body->is_blocked();
    record.m_llEndDate = body->end_date();
    store->GetSessionState().SetSelfExclusionData(record);
    auto notification = Make<CSelfExclusionDataNotification>(840);
    notification->SetSelfExclusionData(record);
    Notify(notification);
}

void CTerminateGamblingSessionResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: ENTER!\n", "Handle");
    const gen::TerminateGamblingSessionResponse* body = BodyAs<gen::TerminateGamblingSessionResponse>(message);
    if (!body || !body->has_error_code())
        return;
    if (body->error_code() != 0) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s ENTER error code is: [%d]\n", "Handle", body->error_code());
        POKER_SESSION_FLOW(ShowRGamingErrorDialog, GetDefaultErrorStringID(body->error_code()), 0);
        return;
    }
    if (!body->has_show_confirmation_dialog() || !body->show_confirmation_dialog())
        return;
    auto dialog = MakeDialog(2130);
    dialog->SetModality(0);
    dialog->SetCreateUnique(true);
    dialog->SetShowOnCreate(true);
    dialog->SetButtonMask(kButtonNo | kButtonYes);
    dialog->SetCallToActionButton(kButtonNo);
    dialog->SetDialogText(body->message());
    dialog->SetOldTranslate(false);
    PlaceAndShowDialog(dialog);
}

void CQuickDepositConfigurationEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::QuickDepositConfigurationEvent* body = BodyAs<gen::QuickDepositConfigurationEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s : Enter!\n", "Handle");
    const auto store = [&] { return central->GetDataHolder(); };
    if (body->has_enabled())
        store()->SetQDEnabled(body->enabled());
    if (body->has_threshold_amount())
        store()->SetQDTreshHold(CProtoLayerFactory::BigDecToI64(body->threshold_amount(), 2));
    if (body->has_open_button_alert())
        store()->SetQDButtonAlertMode(body->open_button_alert());
    if (body->has_open_window())
        store()->SetQDOpenWindow(body->open_window());
    if (body->has_open_login_window()) {
        store()->SetQDOpenWindowAfterLogin(body->open_login_window());
        if (body->open_login_window())
            POKER_SESSION_FLOW(CheckQuickDeposit);
    }
}
