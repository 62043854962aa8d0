// The server's list of client services and what depends on it: the heartbeat
// check, the services the views see and the notification-group subscription.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"
#include "PokerCommon/Records/SNotificationData.h"
#include "PokerCommon/Client/ClientFeatures.h"

#include "channel/client_configuration_event.pb.h"

#include <QJsonValue>

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

namespace {

constexpr int kDefaultHeartBeatIntervalMs = 5000;
constexpr int kLastService = EPS_ENABLE_ANIMATED_BACKGROUNDS;

// The service a server id names; 0 for an id the client does not know.
EPokerServices ServiceOfId(const std::string& id)
{
    for (int number = 1; number <= kLastService; ++number)
        if (DecodeServiceToID(EPokerServices(number)) == id)
            return EPokerServices(number);
    return EPokerServices(0);
}

int IntOf(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    return number == double(qint64(number)) ? int(qint64(number)) : 0;
}

long long Int64Of(const QJsonValue& value)
{
    if (value.isDouble())
        return (long long)value.toDouble();
    return value.isString() ? value.toString().toLongLong() : 0;
}

// The reconnect configuration of a heartbeat properties object: defaults for
// every key it leaves out.
SHeartBeatReconnectConfig ReadHeartBeatConfig(const QJsonObject& object)
{
    SHeartBeatReconnectConfig config;
    const auto flag = [&](const char* key, bool& field) {
        if (object.contains(QLatin1String(key)))
            field = JsonFlag(object.value(QLatin1String(key)));
    };
    const auto number = [&](const char* key, int32_t& field) {
        if (object.contains(QLatin1String(key)))
            field = IntOf(object.value(QLatin1String(key)));
    };
    flag("enableForceReconnect", config.m_bEnableForceReconnect);
    number("timeLimit", config.m_iTimeLimit);
    number("badCount", config.m_iBadCount);
    number("badTimeExpiration", config.m_iBadTimeExpiration);
    flag("enableReconnectCount", config.m_bEnableReconnectCount);
    number("reconnectMaxRetriesCount", config.m_iReconnectMaxRetriesCount);
    flag("enableHeartBeatReconnectCount", config.m_bEnableHeartBeatReconnectCount);
    number("heartBeatReconnectMaxCount", config.m_iHeartBeatReconnectMaxCount);
    if (object.contains(QLatin1String("heartBeatReconnectMaxCountTime")))
        config.m_llHeartBeatReconnectMaxCountTime = Int64Of(object.value(QLatin1String("heartBeatReconnectMaxCountTime")));
    flag("enableReconnectAutoRestart", config.m_bEnableReconnectAutoRestart);
    return config;
}

// The module type of a "myaccountmodules" id.
int MyAccountModuleType(long long id)
{
    static const int kTypes[] = {112, 111, 117, 119, 116, 115, 120, 121, 118, 131, 129, 113, 138, 139, 140};
    return id >= 0 && id < static_cast<long long>(std::size(kTypes)) ? kTypes[id] : 0;
}

} // namespace

void CClientConfigurationEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    if (!message) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s [POKER_SERVICE] null protobuf.\n", "Handle");
        return;
    }
    const gen::ClientConfigurationEvent* body = BodyAs<gen::ClientConfigurationEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s [POKER_SERVICE] null protobuf msg.\n", "Handle");
        return;
    }
    CPDataHolder store = central->GetDataHolder();
    // Every service but the lottery sit-and-go switch starts again from the event.
    ClientServicesMap services;
    const auto kept = store->GetClientServices().find(EPS_ENABLE_KALVIRA);
    if (kept != store->GetClientServices().end())
        services[EPS_ENABLE_KALVIRA] = kept->second;
    for (const gen::ClientConfiguration& entry : body->client_configurations()) {
        if (!entry.has_id() || entry.id().empty() || !entry.has_enabled()) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s [POKER_SERVICE][SKIPPED]: SERVICE IS WITH INVALID DATA!!\n",
                "Handle");
            continue;
        }
        const EPokerServices service = ServiceOfId(entry.id());
        if (service == EPokerServices(0))
            continue;
        SServiceData& data = services[service];
        data.m_sID = entry.id();
        data.m_sProperties = entry.has_properties() ? entry.properties() : std::string();
        data.m_bEnabled = entry.enabled();
        data.m_llCreateDate = entry.has_create_date() ? entry.create_date() : 0;
    }
    store->SetClientServices(services);

    if (store->IsServiceEnabled(EPS_TRACKING_CONTROL)) {
        const std::string properties = store->GetServiceConfigurationProperty(EPS_TRACKING_CONTROL);
        if (!properties.empty())
            POKER_SESSION_FLOW(ProcessTrackabilityActionsDisabled, properties);
    }
    ProcessHeartBeatService();
    POKER_SESSION_FLOW(UpdateViewObjectsSupportedServices);
    POKER_SESSION_FLOW(HandleExternalDownloaderClientServices);
    Notify(Make<CClientSupportedServicesEventNotification>(399));
    SubscribeModulesForNotifications();
}

void CClientConfigurationEventHandler::ProcessHeartBeatService()
{
    CCommonHandler* central = Central();
    if (!central)
        return;
    CPDataHolder store = central->GetDataHolder();
    if (!store->IsLoggedIn())
        return;
    if (!store->IsServiceEnabled(EPS_HEART_BEAT_CONNECTION_CHECK)) {
        central->StopHeartBeatCheck();
        return;
    }
    long long interval = kDefaultHeartBeatIntervalMs;
    // Properties that are not a JSON object keep the settings in force.
    SHeartBeatReconnectConfig config = store->GetConnectionHealth().GetHeartBeatReconnectConfig();
    const QJsonObject properties = ParseProperties(store->GetServiceConfigurationProperty(EPS_HEART_BEAT_CONNECTION_CHECK));
    if (!properties.isEmpty()) {
        if (properties.contains(QLatin1String("requestTime")))
            interval = Int64Of(properties.value(QLatin1String("requestTime")));
        config = ReadHeartBeatConfig(properties);
    }
    // The watchdog logs a period below 1 ms as heart-beat off.
    central->StartHeartBeatCheck(interval, config);
}

std::set<int> CClientConfigurationEventHandler::GetGonfigsWithNotificationsModules()
{
    std::set<int> modules;
    for (EPokerModules module : GetConfigLobbyModules())
        modules.insert(int(module));
    if (CCommonHandler* central = Central()) {
        CPDataHolder store = central->GetDataHolder();
        if (store->IsLoggedIn() && store->IsServiceEnabled(EPS_MAIN_NAVIGATION_CONFIG)) {
            const std::string properties = store->GetServiceConfigurationProperty(EPS_MAIN_NAVIGATION_CONFIG);
            if (!properties.empty())
                for (const SMainMenuItemData& item : GetMainNavigationConfigModules(properties))
                    modules.insert(int(item.m_eModule));
        }
    }
    for (long long id : Config().GetActiveItemsAsId("myaccountmodules"))
        modules.insert(MyAccountModuleType(id));
    return modules;
}

void CClientConfigurationEventHandler::SubscribeModulesForNotifications()
{
    CCommonHandler* central = Central();
    if (!central || !Config().GetValueAsBool("lobby.notifications.turned.on", false))
        return;
    CPDataHolder store = central->GetDataHolder();
    if (!store->IsLoggedIn())
        return;
    const std::set<int> modules = GetGonfigsWithNotificationsModules();
    const auto inHeader = [](const char* element) {
        return Config().GetAttributeValueFromNodeAsBool("dl.pokerclient.modules.settings", element, "show_in_header");
    };
    std::set<int> groups;
    if (modules.count(29) && store->IsServiceEnabled(EPS_ENABLE_LEADERBOARDS))
        groups.insert(NGT_LEADERBOARDS);
    if (modules.count(118))
        groups.insert({int(NGT_TOKENS), int(NGT_FREE_BLINDS), int(NGT_CASH_GAME_TICKET)});
    if (store->IsServiceEnabled(EPS_CLIENT_RESOURCES_AVATARS_AND_EMOJIS))
        groups.insert(NGT_AVATAR_PACKS);
    if (inHeader("randomReward"))
        groups.insert(NGT_RANDOM_REWARDS);
    if (modules.count(112) || inHeader("missions"))
        groups.insert(NGT_MISSIONS);
    if (modules.count(117) || inHeader("bonus"))
        groups.insert(NGT_BONUS);
    if (store->IsServiceEnabled(EPS_ACTIVATE_POKER_BINGO))
        groups.insert(NGT_BINGO);
    groups.insert(NGT_HALL_OF_FAME);
    POKER_SESSION_FLOW(SendSubscribeNotificationsRequest, groups);
}

void CClientConfigurationEventHandler::ProcessUploadLogFilesService()
{
    CCommonHandler* central = Central();
    if (!central)
        return;
    {
        CPDataHolder store = central->GetDataHolder();
        if (!store->IsLoggedIn() || !store->IsServiceEnabled(EPS_ENABLE_UPLOAD_CLIENT_LOG_FILES))
            return;
        const QJsonObject properties =
            ParseProperties(store->GetServiceConfigurationProperty(EPS_ENABLE_UPLOAD_CLIENT_LOG_FILES));
        if (!properties.isEmpty()) {
            store->GetSessionState().SetFileUploadConfig(
                properties.value(QLatin1String("url")).toString().toStdString(),
                properties.value(QLatin1String("header")).toString().toStdString());
        }
    }
    central->StartLogFilesToUploadThread();
}
