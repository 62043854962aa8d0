// What a changed player setting does to the running client, and the settings
// that must read the same in both settings modes.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/CentralHandler/RequestBuilder.h"
#include "PokerCommon/Logging/Log.h"
#include "lobby/Translation/CPokerTranslator.h"

#include "channel/remove_player_settings_request.pb.h"
#include "channel/set_player_settings_request.pb.h"

#include <QString>

#include <array>
#include <string_view>

namespace {

namespace gen = ::com::corvalde::poker::protocols::generated;

constexpr int kSetPlayerSettingsRequest = 60140;
constexpr int kRemovePlayerSettingsRequest = 60141;

// Written to the classic and the grinder mode alike.
constexpr std::array<std::string_view, 16> kMirroredKeys{
    "LanguageSection",
    "EnableScreenshotCapturing",
    "ShowMuckFirstDealtHandNewFeature",
    "ShowMuckSelectCardNewFeature",
    "ShowMuckFirstFoldedHandNewFeature",
    "ShowEmoticonsNewFeature",
    "ShowAggressorNewFeature",
    "ShowHudNewFeature",
    "ShowBadgesNewFeature",
    "ShowRabbitHuntNewFeature",
    "ShowKalviraDealsInfoFeature",
    "ShowPayoutNewFeature",
    "ShowPrizesNewFeature",
    "DontShowPromoHookMessage",
    "ShowFeltsTutorialNewFeature",
    "ShowTournamentDealsInfoFeature",
};

// A switch is on only for exactly "true".
bool IsOn(const std::string& value)
{
    return value == "true";
}

} // namespace

void CCommonHandler::ProcessNewSettings(const std::map<std::string, std::string>& settings)
{
    for (const auto& [key, value] : settings)
        ProcessNewSettings(key, value);
}

void CCommonHandler::ProcessNewSettings(const std::string& key, const std::string& value)
{
    CPDataHolder holder = GetDataHolder();
    if (key == "LanguageSection") {
        if (value != holder->GetActiveLanguage())
            CPokerTranslator::Instance()->SetLanguage(QString::fromStdString(value));
        holder->SetActiveLanguage(value);
        SaveDefaultConfig();
        holder->GetUrlsHandler().LoadCommonTags();
    } else if (key == "RememberTablePos") {
        if (value == "false")
            m_TablePositioner.ClearTablePositionsStack();
    } else if (key == "PlaySoundTimeout") {
        m_SoundManager.SetSoundSettingsAlert(IsOn(value));
    } else if (key == "audioAlertMyTurnOnFocus") {
        m_SoundManager.SetSoundSettingsAlertTurnOnFocus(IsOn(value));
    } else if (key == "audioAlertMyTurnNotOnFocus") {
        m_SoundManager.SetSoundSettingsAlertTurnNotOnFocus(IsOn(value));
    } else if (key == "audioTableSoundEnabled") {
        m_SoundManager.SetSoundSettingsTableSounds(IsOn(value));
    } else if (key == "audioLobbySoundEnabled") {
        m_SoundManager.SetSoundSettingsLobbySounds(IsOn(value));
    } else if (key == "audioSoundEnabled") {
        m_SoundManager.SetSoundSettingsSound(IsOn(value));
    } else if (key == "audioVolume") {
        bool number = false;
        const double volume = QString::fromStdString(value).toDouble(&number);
        if (number)
            m_SoundManager.SetSoundSettingsVolume(volume);
        else
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: audioVolume [%s] is no number, volume kept\n",
                "ProcessNewSettings", value.c_str());
    }
}

bool CCommonHandler::IsMirroredSetting(const std::string& key)
{
    for (std::string_view mirrored : kMirroredKeys) {
        if (mirrored == key)
            return true;
    }
    return false;
}

void CCommonHandler::KeepSameSettingForBothSettingsMode(const std::string& key, const std::string& value)
{
    if (!IsMirroredSetting(key))
        return;
    int mode = 0;
    {
        CPDataHolder holder = GetDataHolder();
        mode = holder->GetPlayerSettingsMode();
    }
    const gen::PlayerSettingsMode other = mode == gen::EPSM_CLASSIC_MODE ? gen::EPSM_GRINDER_MODE : gen::EPSM_CLASSIC_MODE;
    BuildServerRequest<gen::SetPlayerSettingsRequest>(
        GetServerConnection(), kSetPlayerSettingsRequest, [&](gen::SetPlayerSettingsRequest& request) {
            gen::KeyValuePair* pair = request.add_player_settings();
            pair->set_key(key);
            pair->set_value(value);
            request.set_request_id("RequestApplySetting");
            request.set_player_settings_mode(other);
        });
}

bool CCommonHandler::SendRemovePlayerSettingsRequest(const std::string& key)
{
    return BuildServerRequest<gen::RemovePlayerSettingsRequest>(
        GetServerConnection(), kRemovePlayerSettingsRequest, [&](gen::RemovePlayerSettingsRequest& request) {
            request.set_request_id("RequestRemoveSettings");
            request.add_keys_to_remove_list()->set_key(key);
        });
}
