// The player's stored settings from the server, merged with the client's
// settings and the configured defaults.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"
#include "PokerCommon/ModuleStates/CRememberModuleLastState.h"
#include "PokerCommon/Positioner/CTablePositioner.h"
#include "lobby/Styles/CPokerStyles.h"

#include "channel/friends/client_settings_event.pb.h"

#include <algorithm>

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

namespace {

const char* const kFeatureKeys[] = {"runItTwiceType",   "rabbitHuntType",   "allInCashoutType",
                                    "DisplayAllInOuts", "kalviraDealsType", "kalviraRespinType"};

std::string TimeBankKey(int containerType)
{
    switch (containerType) {
    case gen::CASH_TABLE:
        return "timeBank_CashTables";
    case gen::TOURNAMENT:
        return "timeBank_Tournaments";
    default:
        return {};
    }
}

std::string TimeBankValue(int activation)
{
    switch (activation) {
    case gen::MANUAL:
        return "manual";
    case gen::AUTOMATIC:
        return "auto";
    case gen::POT_DEPENDENT:
        return "autoWhenInvest";
    default:
        return {};
    }
}

bool IsConfiguredLanguage(const std::string& value)
{
    const std::vector<std::string>& languages = getPokerStylesFunction()->languages;
    return std::find(languages.begin(), languages.end(), value) != languages.end();
}

} // namespace

void CClientSettingsEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::ClientSettingsEvent* body = BodyAs<gen::ClientSettingsEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    const int mode = body->has_player_settings_mode() ? int(body->player_settings_mode()) : 0;
    {
        CPDataHolder store = central->GetDataHolder();
        store->SetPlayerSettingsMode(mode);
    }
    TSessionSettings settings;
    {
        CPDataHolder store = central->GetDataHolder();
        settings = store->GetSettingsData().GetSettingsMap();
    }
    central->ReadDefaultSettings(settings);

    std::set<std::string> received;
    bool languageApplied = false;
    if (body->player_settings_size() == 0) {
        central->SendSetPlayerSettingsRequest(settings);
    } else {
        for (const gen::KeyValuePair& pair : body->player_settings()) {
            if (!pair.has_key() || !pair.has_value())
                continue;
            const std::string& key = pair.key();
            const std::string& value = pair.value();
            for (const char* feature : kFeatureKeys)
                if (key == feature)
                    received.insert(key);
            if (key == "AutoCloseTableMissions" || key == "AutoCloseTablePromotions")
                received.insert(key);
            if (key == "kalviraSavedFilter")
                POKER_SESSION_FLOW(ProcessGamesTabKalviraSavedFilter, value);
            const bool events = key.find("events_") != std::string::npos;
            if (events || key.find("games_") != std::string::npos) {
                POKER_SESSION_FLOW(ProcessGamesTabSettings, key, value, events);
            } else if (key == CTablePositioner::s_strSettingsKey) {
                central->GetTablePositioner().LoadSettings(value);
            } else if (key == CRememberModuleLastState::s_strSettingsKey) {
                central->GetRememberModuleLastState().LoadSettings(value);
            } else if (key == "LanguageSection") {
                if (IsConfiguredLanguage(value)) {
                    settings[key] = value;
                    POKER_SESSION_FLOW(KeepSameSettingForBothSettingsMode, key, value);
                    languageApplied = true;
                }
            } else {
                settings[key] = value;
            }
        }
    }
    for (const gen::TimeBankPlayerSettings& timeBank : body->time_bank_player_settings())
        if (timeBank.has_container_type() && timeBank.has_time_bank_activation_type())
            settings[TimeBankKey(timeBank.container_type())] = TimeBankValue(timeBank.time_bank_activation_type());

    for (const char* feature : kFeatureKeys) {
        const auto it = settings.find(feature);
        if (!received.count(feature) && it != settings.end())
            central->SendSetPlayerSettingsRequest(it->first, it->second);
    }
    if (received.count("AutoCloseTableMissions") && !received.count("AutoCloseTablePromotions") &&
        settings.count("AutoCloseTableMissions") && settings.count("AutoCloseTablePromotions"))
        central->SendSetPlayerSettingsRequest("AutoCloseTablePromotions", settings["AutoCloseTableMissions"]);
    const auto hook = settings.find("DontShowPromoHookMessage");
    if (hook == settings.end() || hook->second != "true")
        POKER_SESSION_FLOW(SendPromoHookSubscribe);
    if (!languageApplied)
        POKER_SESSION_FLOW(HandleClientLanguage, settings);
    POKER_SESSION_FLOW(ProcessNewSettings, settings);
    {
        CPDataHolder store = central->GetDataHolder();
        store->GetSettingsData().SetSettingsMap(settings);
    }
    central->GetRememberModuleLastState().UpdateDafaultAfterLoginModule();
    POKER_SESSION_FLOW(SendRemovePlayerSettingsRequest, CRememberModuleLastState::s_strOldSettingsKey);
    {
        CPDataHolder store = central->GetDataHolder();
        if (body->has_disable_device_category())
            store->GetSessionState().SetShowPlayersDevices(!body->disable_device_category());
        if (body->has_disable_real_time_point_accumulation())
            store->GetSessionState().SetPointsAccRPV(body->disable_real_time_point_accumulation());
    }
    auto update = Make<CSettingsUpdateNotification>(104);
    update->SetPlayerSettingsMode(mode);
    for (const auto& [type, code] : central->GetModuleKeys())
        central->NotifyModule(Up(update), central->GetModule(type, code), true);

    auto server = Make<CPokerSettingsServerUpdateNotification>(105);
    if (body->has_disable_device_category())
        server->SetDeviceCategoryEnabled(!body->disable_device_category());
    Notify(server);
    POKER_SESSION_FLOW(ProcessExternalDownloaderSettings, settings);
    bool bingo = false;
    {
        CPDataHolder store = central->GetDataHolder();
        bingo = store->IsServiceEnabled(EPS_ACTIVATE_POKER_BINGO);
    }
    if (bingo)
        POKER_SESSION_FLOW(SendSubscribeBingoTemplateRequest);
}
