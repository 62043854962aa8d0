// Send-data handlers of regulation and reports that build their request
// themselves: reality check, rate-the-app answer, captcha resolution,
// settings mode, weekly game-time limit and geolocation data.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/DataHandlerTables.h"
#include "PokerCommon/CentralHandler/RequestBuilder.h"

#include "PokerCommon/Logging/Log.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "channel/captcha_resolution_request.pb.h"
#include "channel/geolocationcompliance/geo_data_request.pb.h"
#include "channel/rate_the_app_user_action_event.pb.h"
#include "channel/reality_check_request.pb.h"
#include "channel/set_weekly_game_time_limit_request.pb.h"
#include "channel/settings/set_player_settings_mode_request.pb.h"

namespace generated = com::corvalde::poker::protocols::generated;

bool CCommonHandler::SendRealityCheckRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CPokerSendRealityCheckRequest>(p);
    return BuildServerRequest<generated::RealityCheckRequest>(GetServerConnection(), 60604, [&](auto& message) {
        if (!data)
            return false;
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s ENTER, reality check send data is: [%s], stop playing: [%s]\n",
            "SendRealityCheckRequest", data->GetServerDialogID().c_str(), data->GetStopPlaying() ? "true" : "false");
        message.set_dialog_id(data->GetServerDialogID());
        message.set_is_stop_playing(data->GetStopPlaying());
        return true;
    });
}

bool CCommonHandler::SendRateTheAppUserActionEvent(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendRateTheAppUserActionEvent>(p);
    return BuildServerRequest<generated::RateTheAppUserActionEvent>(GetServerConnection(), 92011, [&](auto& message) {
        if (!data || !generated::RateTheAppClientAction_IsValid(data->GetRTAClientAction()))
            return false;
        message.set_action(generated::RateTheAppClientAction(data->GetRTAClientAction()));
        return true;
    });
}

bool CCommonHandler::SendCaptchaResolutionRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s ENTER\n", "SendCaptchaResolutionRequest");
    const auto* data = DataObjectOf<CSendCaptchaResolutionRequest>(p);
    return BuildServerRequest<generated::CaptchaResolutionRequest>(GetServerConnection(), 60621, [&](auto& message) {
        if (!data || !generated::CaptchaResolutionState_IsValid(data->GetCaptchaState()))
            return false;
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF,
            "%s ENTER, answer time is: [%s], captcha state is: [%s], captcha id is: [%s]\n",
            "SendCaptchaResolutionRequest", std::to_string(data->GetAnswerSeconds()).c_str(),
            std::to_string(data->GetCaptchaState()).c_str(), std::to_string(data->GetCaptchaID()).c_str());
        message.set_resolution_time(data->GetAnswerSeconds());
        message.set_resolution_state(generated::CaptchaResolutionState(data->GetCaptchaState()));
        message.set_captcha_id(data->GetCaptchaID());
        return true;
    });
}

bool CCommonHandler::SendPlayerChangeSettingsModeRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendPlayerChangeSettingsModeRequest>(p);
    return BuildServerRequest<generated::SetPlayerSettingsModeRequest>(GetServerConnection(), 60189, [&](auto& message) {
        if (!data || !generated::PlayerSettingsMode_IsValid(data->GetPlayerSettingsMode()))
            return false;
        message.set_player_settings_mode(generated::PlayerSettingsMode(data->GetPlayerSettingsMode()));
        return true;
    });
}

bool CCommonHandler::SendSetWeeklyGameTimeLimitRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s ENTER\n", "SendSetWeeklyGameTimeLimitRequest");
    const auto* data = DataObjectOf<CSendSetWeeklyGameTimeLimitRequest>(p);
    return BuildServerRequest<generated::SetWeeklyGameTimeLimitRequest>(GetServerConnection(), 60641, [&](auto& message) {
        if (!data)
            return false;
        message.set_time_limit_seconds(data->GetTimeLimitInSeconds());
        return true;
    });
}

bool CCommonHandler::SendGeoDataRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s ENTER\n", "SendGeoDataRequest");
    const auto* data = DataObjectOf<CSendGeoDataRequest>(p);
    return BuildServerRequest<generated::GeoDataRequest>(GetServerConnection(), 60821, [&](auto& message) {
        if (!data)
            return false;
        message.set_geo_data(data->GetGeoData());
        return true;
    });
}
