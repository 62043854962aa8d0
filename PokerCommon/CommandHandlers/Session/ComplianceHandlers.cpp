// Regulator and responsible-gaming state: geolocation, regulator codes,
// gambling-session figures, play freezes, the panic button and session time.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"
#include "PokerCommon/Client/ClientFeatures.h"
#include "PokerCommon/Helpers/SessionTime.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"

#include "channel/aams_external_codes_event.pb.h"
#include "channel/extended_session_timer_event.pb.h"
#include "channel/gambling_session_data.pb.h"
#include "channel/game_play_allowed_event.pb.h"
#include "channel/geolocationcompliance/geo_compliance_event.pb.h"
#include "channel/rg/panic_button_configuration_event.pb.h"
#include "channel/rg/panic_button_pressed_response.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

namespace {
constexpr int kGeoSearchingDialog = 2156;
constexpr int kGeoErrorDialog = 2157;
constexpr int kPanicButtonPressedResponseClassId = 60174;

void ForceCloseDialogs(const std::vector<int>& dialogTypes)
{
    CPokerSharedPointer<CForceCloseDialogNotification> close(
        CForceCloseDialogNotification::Construct(EPokerNotifications(178), EPokerModules(0), 0));
    close->SetDialogIDs(dialogTypes);
    NotifyDialogManager(close);
}
} // namespace

void CGeoComplianceEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    if (!Config().GetValueAsBool("geo.comply.enabled", false))
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s ENTER\n", "Handle");
    const gen::GeoComplianceEvent* body = BodyAs<gen::GeoComplianceEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    CPDataHolder store = central->GetDataHolder();
    SGeoComplyData data = store->GetSessionState().GetGeoComplyData();
    const SGeoComplyData defaults = GetGeoComplyData();
    const int status = body->has_compliance_status() ? int(body->compliance_status()) : -1;
    bool licenceChanged = false;
    if (body->has_license()) {
        licenceChanged = !body->license().empty() && !data.m_sLicense.empty() && body->license() != data.m_sLicense;
        data.m_sLicense = body->license();
    }
    if (body->has_user_id())
        data.m_sUserId = body->user_id();
    for (const gen::CustomParameters& parameter : body->custom_parameters())
        if (!parameter.key().empty() && !parameter.value().empty())
            data.m_mapCustomFields[parameter.key()] = parameter.value();
    if (body->has_show_search_geolocation() && body->show_search_geolocation()) {
        auto dialog = MakeDialog(kGeoSearchingDialog);
        dialog->SetCreateUnique(true);
        dialog->SetModality(0);
        dialog->SetDialogText("geo_location_searching_dialog_txt");
        dialog->SetOldTranslate(false);
        central->CalculateDialogPosition(Up(dialog));
        Notify(dialog);
    }
    if (data.m_sLicense.empty() || data.m_sUserId.empty()) {
        data.m_sLicense = defaults.m_sLicense;
        data.m_sUserId = defaults.m_sUserId;
    }
    store->GetSessionState().SetGeoComplyData(data);
    const bool initialized = POKER_SESSION_FLOW(GeoComplyInitialized);
    if (licenceChanged && initialized)
        POKER_SESSION_FLOW(GeoComplyUpdateLicense, data);
    switch (status) {
    case 0:
    case 1:
        if (initialized)
            POKER_SESSION_FLOW(GeoComplyRequestLocation);
        else
            POKER_SESSION_FLOW(GeoComplyInitializeClient, data);
        break;
    case 2:
        ForceCloseDialogs({kGeoErrorDialog, kGeoSearchingDialog});
        break;
    case 3: {
        ForceCloseDialogs({kGeoSearchingDialog});
        auto dialog = MakeDialog(kGeoErrorDialog);
        dialog->SetDialogText(body->error_message());
        PlaceAndShowDialog(dialog);
        break;
    }
    default:
        break;
    }
}

void CAamsExternalCodesEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::AamsExternalCodesEvent* body = BodyAs<gen::AamsExternalCodesEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    if (!body->has_container_code() || body->container_code() == -1)
        return;
    const long long container = body->container_code();
    {
        CPDataHolder store = central->GetDataHolder();
        store->RemoveAamsCodes(container);
    }
    bool anyComplete = false;
    int lastType = 0;
    for (const gen::AamsExternalCode& code : body->codes()) {
        if (!code.has_type() || !code.has_code())
            continue;
        CPDataHolder store = central->GetDataHolder();
        store->AddAamsCode(container, code.code());
        anyComplete = true;
        lastType = code.type();
    }
    const bool tableLevel = lastType == 2 || (lastType >= 7 && lastType <= 10);
    POKER_SESSION_FLOW(UpdateAAMSCodes, container, !anyComplete || !tableLevel);
}

void CGamblingSessionDataEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::GamblingSessionData* body = BodyAs<gen::GamblingSessionData>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    CPDataHolder store = central->GetDataHolder();
    SGamblingSessionData record;
    record.m_bReceived = true;
    const std::string currency = body->has_currency_code() ? body->currency_code() : std::string();
    const auto format = [&](const auto& amount) {
        return FormatMoney(CProtoLayerFactory::BigDecToI64(amount, 2), currency);
    };
    if (body->has_remaining_loss_amount())
        record.m_sRemainingLoss = format(body->remaining_loss_amount());
    if (body->has_total_bet())
        record.m_sTotalBet = format(body->total_bet());
    if (body->has_total_win())
        record.m_sTotalWin = format(body->total_win());
    if (body->has_remaining_duration())
        record.m_llRemainingDuration = body->remaining_duration();
    store->GetSessionState().SetGamblingSessionData(record);
    auto notification = Make<CGamblingSessionDataNotification>(839);
    notification->SetGamblingSessionData(record);
    central->NotifyAllTables(Up(notification));
}

void CGamePlayAllowedEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::GamePlayAllowedEvent* body = BodyAs<gen::GamePlayAllowedEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    const int status = body->has_status() ? body->status() : 0;
    if (status != 0 && status != 1)
        return;
    central->CreateCommonErrorDialog(DialogManagerError(
        "common_dialog_game_play_title",
        status == 0 ? "common_dialog_game_play_frozen" : "common_dialog_game_play_resumed", 2022));
}

void CPanicButtonConfigurationEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::PanicButtonConfigurationEvent* body = BodyAs<gen::PanicButtonConfigurationEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    CPDataHolder store = central->GetDataHolder();
    auto notification = Make<CPanicButtonConfigurationNotification>(90);
    if (body->has_enabled()) {
        store->SetPanicButton(body->enabled());
        notification->SetIsEnabled(body->enabled());
    }
    if (body->has_self_exclude_time()) {
        store->SetSelfExcludeTime(body->self_exclude_time());
        notification->SetSelfExcludeTime(body->self_exclude_time());
    }
    NotifyMainLobby(notification);
}

void CPanicButtonPressedResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::PanicButtonPressedResponse* body = BodyAs<gen::PanicButtonPressedResponse>(message);
    if (!body)
        return;
    if (!body->has_error_code() || body->error_code() == 0) {
        POKER_SESSION_FLOW(OnPanicButtonPressedResponse);
        return;
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HandlePanicButtonPressedResponse:: Handle error[%d]! \n",
        body->error_code());
    ShowErrorSpecificDialog(kPanicButtonPressedResponseClassId, body->error_code(), std::string());
}

void CExtendedSessionTimerEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    if (!message) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: null protobuf.\n", "Handle");
        return;
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s ENTER\n", "Handle");
    const gen::ExtendedSessionTimerEvent* body = BodyAs<gen::ExtendedSessionTimerEvent>(message);
    if (!body || !body->has_time_in_login_session())
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: extended session time is: [%lld]\n", "Handle",
        static_cast<long long>(body->time_in_login_session()));
    SetConnectedTime(body->time_in_login_session());
}
