#include "PokerCommon/Client/ClientFeatures.h"

#include <algorithm>
#include <mutex>

#include <QJsonDocument>
#include <QJsonObject>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Core/EPokerReadData.h"
#include "PokerCommon/Core/RIraviObject.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "notifications/ClientServices/CPokerReadClientServices.h"

namespace {

// The stores are written on module threads and read on the GUI thread.
struct SFeatureStores
{
    std::mutex mutex;
    QJsonArray qcixFeatures;
    std::map<ESocialMediaType, SSocialMediaData> shareData;
    std::set<ESocialMediaShareType> shareScreens;
    bool nicknameVisible = true;
    int shareCounter = 0;
    SGeoComplyData geoComply;
    QString appsflyerData;
};

SFeatureStores& Stores()
{
    static SFeatureStores stores;
    return stores;
}

QJsonObject ParseObject(const QString& json, bool* ok = nullptr)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (ok)
        *ok = error.error == QJsonParseError::NoError && doc.isObject();
    return doc.object();
}

const char* const kServiceIds[] = {
    "sixPlus", "clientTutorials", "speedType", "groupMissionStartTC", "widgetLogs", "casinoGalleryCustomPlatform",
    "globalSitOut", "tableOrientation", "activateGroupView", "hideQuickView", "KalviraThemes", "enableCoinsBalance",
    "enableAwardBalance", "showUkLogo", "allowCashTicketBuyin", "enableKalvira", "enableKO", "ClientResources",
    "enableEmojis", "enableLeaderboards", "HideCasinoGames", "enableTimeLimits", "CasinoGalleryGames",
    "enableRunItTwice", "enableEarlyLeaveCashTable", "enableShowMuck", "enableAggressor", "enableMultiCurrency",
    "enableCasinoGamesQCIX", "enableCasinoLocalServer", "enableRabbitHunt", "enableCashout",
    "enableRegisterConfirmation", "enableHud", "ClientTranslations", "mainNavigationConfig", "CustomTableThemes",
    "enableEngagementMessages", "pemMessagesConfiguration", "hideSNGTab", "enableSatelliteKalviraVisuals",
    "enableTaxInformation", "clientResourcesAvatarsAndEmojis", "enableAllInOuts", "enableKalviraDeals",
    "enableInactivityLogicVQS", "tableConfigurations", "cashGamesDescriptionFormat", "enableBadges",
    "enableProcessesScan", "enableHHExport", "enableConfigurableBettingSlider", "enableVideoTutorials",
    "trackingControl", "enableKalviraRespin", "enableHighlightDuringHand", "heartBeatConnectionCheck",
    "enableUploadClientLogFiles", "activatePokerBingo", "enableSocialSharing", "enablePokerSchool",
    "enableDownloadClientLogs", "enableCasinoGalleryContent", "enableTournamentDeals", "enableCasinoMinigames",
    "enableThrowables", "enableKalviraMysteryBounty", "enableAnimatedBackgrounds"};
static_assert(sizeof(kServiceIds) / sizeof(kServiceIds[0]) == 68);

} // namespace

void InitQCIXDefaultFeatures()
{
    std::lock_guard lock(Stores().mutex);
    Stores().qcixFeatures = QJsonArray{"autoplay", "closegame", "openpage", "gameround", "sound"};
}

void SetQCIXFeatures(const QString& json)
{
    const QJsonObject object = ParseObject(json);
    if (object.isEmpty() || !object.value(QStringLiteral("features")).isArray())
        return;
    const QJsonArray features = object.value(QStringLiteral("features")).toArray();
    if (features.isEmpty())
        return;
    std::lock_guard lock(Stores().mutex);
    Stores().qcixFeatures = features;
}

QJsonArray GetQCIXFeatures()
{
    std::lock_guard lock(Stores().mutex);
    return Stores().qcixFeatures;
}

void InitSocialMediaShareDefaultModulesData()
{
    std::lock_guard lock(Stores().mutex);
    for (ESocialMediaShareType screen : {ESMST_TOURNAMENT_WIN, ESMST_HISTORY, ESMST_BADGE, ESMST_AVATAR})
        Stores().shareScreens.insert(screen);
}

void InitSocialMediaShareDefaultData()
{
    InitSocialMediaShareDefaultModulesData();
    PokerConfig* config = HelpersConfig();
    const bool redesign = config->GetValueAsBool("lobby.redesign", false);
    static const char* const kIcons[] = {"icon-facebook", "icon-twitter", "icon-reddit", "icon-copy-link"};
    const SPokerConfigItem& node = (*config)["social.media.share.config"];
    std::lock_guard lock(Stores().mutex);
    for (const auto& [name, child] : node.m_mapChildren) {
        const auto type = static_cast<ESocialMediaType>(child.GetEnumAttribute("enum_id"));
        SSocialMediaData data;
        data.m_ePlatform = type;
        data.m_sShareURL = child.GetCustomAttribute("shareURL");
        if (type >= ESMT_FACEBOOK && type <= ESMT_COPY_URL)
            data.m_sIconURL = std::string(redesign ? "qrc:/Redesign/Dialogs/" : "qrc:/Images/") + kIcons[type - 1];
        data.m_bCopyLink = type == ESMT_COPY_URL;
        Stores().shareData[type] = data;
    }
}

void SetSocialMediaServiceData(const QString& json)
{
    bool ok = false;
    const QJsonObject object = ParseObject(json, &ok);
    if (!ok || object.isEmpty())
        return;
    std::string sharingUrl;
    {
        std::lock_guard lock(Stores().mutex);
        auto& stores = Stores();
        if (object.contains(QStringLiteral("socialMedia"))) {
            for (const QJsonValue& value : object.value(QStringLiteral("socialMedia")).toArray()) {
                const QJsonObject element = value.toObject();
                const QString typeText = element.value(QStringLiteral("type")).toString();
                if (typeText.isEmpty())
                    continue;
                ESocialMediaType type = static_cast<ESocialMediaType>(0);
                if (typeText == QLatin1String("facebook"))
                    type = ESMT_FACEBOOK;
                else if (typeText == QLatin1String("twitter"))
                    type = ESMT_TWITTER;
                else if (typeText == QLatin1String("reddit"))
                    type = ESMT_REDDIT;
                else if (typeText == QLatin1String("copyurl"))
                    type = ESMT_COPY_URL;
                const auto it = stores.shareData.find(type);
                if (it == stores.shareData.end())
                    continue;
                if (element.contains(QStringLiteral("shareURL"))) {
                    const QString url = element.value(QStringLiteral("shareURL")).toString();
                    if (!url.isEmpty())
                        it->second.m_sShareURL = url.toStdString();
                }
                if (element.contains(QStringLiteral("active")) &&
                    element.value(QStringLiteral("active")).toString() != QLatin1String("true"))
                    stores.shareData.erase(it);
            }
        }
        if (object.contains(QStringLiteral("excludedScreens"))) {
            for (const QJsonValue& value : object.value(QStringLiteral("excludedScreens")).toArray()) {
                const QString screen = value.toString();
                if (screen == QLatin1String("tournament_win"))
                    stores.shareScreens.erase(ESMST_TOURNAMENT_WIN);
                else if (screen == QLatin1String("history"))
                    stores.shareScreens.erase(ESMST_HISTORY);
                else if (screen == QLatin1String("badge"))
                    stores.shareScreens.erase(ESMST_BADGE);
                else if (screen == QLatin1String("avatar"))
                    stores.shareScreens.erase(ESMST_AVATAR);
            }
        }
        if (object.contains(QStringLiteral("playerNicknameVisible")))
            stores.nicknameVisible =
                object.value(QStringLiteral("playerNicknameVisible")).toString() == QLatin1String("true");
        sharingUrl = object.value(QStringLiteral("socialSharingURL")).toString().toStdString();
    }
    if (!sharingUrl.empty())
        HelpersConfig()->SetCustomNodeAttribute("external_social_sharing_url", sharingUrl);
}

std::map<ESocialMediaType, SSocialMediaData> GetSocialMediaShareData()
{
    std::lock_guard lock(Stores().mutex);
    return Stores().shareData;
}

std::set<ESocialMediaShareType> GetSocialMediaShareModulesData()
{
    std::lock_guard lock(Stores().mutex);
    return Stores().shareScreens;
}

int GetSocialMediaShareID()
{
    std::lock_guard lock(Stores().mutex);
    return ++Stores().shareCounter;
}

std::string GetSocialMediaString(ESocialMediaType type)
{
    switch (type) {
    case ESMT_FACEBOOK: return "facebook";
    case ESMT_TWITTER: return "twitter";
    case ESMT_REDDIT: return "reddit";
    case ESMT_COPY_URL: return "copyurl";
    default: return {};
    }
}

bool GetSocialMediaPlayerNicknameVisible()
{
    std::lock_guard lock(Stores().mutex);
    return Stores().nicknameVisible;
}

void SetGeoComplyData(SGeoComplyData& data)
{
    std::lock_guard lock(Stores().mutex);
    Stores().geoComply = data;
}

SGeoComplyData GetGeoComplyData()
{
    std::lock_guard lock(Stores().mutex);
    return Stores().geoComply;
}

std::string DecodeServiceToID(EPokerServices service)
{
    const int value = static_cast<int>(service);
    return value >= 1 && value <= 68 ? kServiceIds[value - 1] : "";
}

ClientServicesMap ReadClientServicesFor(RIraviObject& module, std::vector<EPokerServices> services)
{
    CPokerSharedPointer<CPokerReadClientServices> query(
        CPokerReadClientServices::Construct(EPRD_CLIENT_SERVICES, EPM_UNKNOWN, 0));
    query->SetServicesToRead(services);
    module.ReadData(query);
    return query->GetReadServices();
}

bool IsClientServiceEnabled(const ClientServicesMap& services, EPokerServices service)
{
    const auto it = services.find(service);
    return it != services.end() && it->second.m_bEnabled;
}

bool GetClientFeatureServiceEnabled(const std::string& feature, const ClientServicesMap& services)
{
    if (feature.empty())
        return false;
    if (feature == "runittwice")
        return IsClientServiceEnabled(services, EPS_ENABLE_RUN_IT_TWICE);
    if (feature == "allincashout")
        return IsClientServiceEnabled(services, EPS_ENABLE_CASHOUT);
    if (feature == "kalviraboost")
        return IsClientServiceEnabled(services, EPS_ENABLE_KALVIRA_RESPIN);
    return true;
}

std::set<EPokerModules> GetConfigLobbyModules()
{
    std::set<EPokerModules> modules;
    for (const auto& [name, child] : (*HelpersConfig())["dl.pokerclient.modules"].m_mapChildren)
        modules.insert(static_cast<EPokerModules>(child.GetEnumAttribute("enum_id")));
    return modules;
}

int GetModuleID(const QString& name)
{
    static const std::pair<const char*, int> kNames[] = {{"poker", 12},      {"events", 16},    {"casino", 13},
                                                         {"leaderboards", 29}, {"missions", 112}, {"myaccount", 11},
                                                         {"cashier", 14},    {"promotions", 15}};
    for (const auto& [text, module] : kNames)
        if (name == QLatin1String(text))
            return module;
    return 0;
}

std::vector<SMainMenuItemData> GetMainNavigationConfigModules(const std::string& json)
{
    std::vector<SMainMenuItemData> items;
    bool ok = false;
    const QJsonObject object = ParseObject(QString::fromStdString(json), &ok);
    if (!ok || object.isEmpty())
        return items;
    for (const QJsonValue& value : object.value(QStringLiteral("modules")).toArray()) {
        const QJsonObject entry = value.toObject();
        SMainMenuItemData item;
        const int module = GetModuleID(entry.value(QStringLiteral("moduleID")).toString());
        item.m_eModule = static_cast<EPokerModules>(module);
        const bool visible = entry.value(QStringLiteral("visible")).toString() == QLatin1String("true");
        item.m_sVQSKey = entry.value(QStringLiteral("vqs_key")).toString().toStdString();
        item.m_sTranslationKey = entry.value(QStringLiteral("translation_key")).toString().toStdString();
        item.m_bExternal = entry.value(QStringLiteral("target")).toString() == QLatin1String("external");
        if (module > 0 && visible)
            items.push_back(item);
    }
    return items;
}

std::set<EMyProfileTile> GetMyProfileConfiguredTiles()
{
    std::set<EMyProfileTile> tiles;
    PokerConfig* config = HelpersConfig();
    for (const auto& [sectionName, section] : (*config)["my.profile.tiles.sections"].m_mapChildren)
        for (const auto& [tileName, tile] : section.m_mapChildren)
            tiles.insert(static_cast<EMyProfileTile>(tile.GetEnumAttribute("enum_id")));
    for (const auto& [tileName, tile] : (*config)["my.profile.header.tiles"].m_mapChildren)
        tiles.insert(static_cast<EMyProfileTile>(tile.GetEnumAttribute("enum_id")));
    return tiles;
}

bool IsVipModuleEnabled()
{
    return GetMyProfileConfiguredTiles().count(EMPT_VIP) != 0;
}

bool IsLoyaltyModuleEnabled()
{
    PokerConfig* config = HelpersConfig();
    if (config->GetValueAsBool("main.lobby.redesign", false) || config->GetValueAsBool("lobby.redesign", false))
        return GetMyProfileConfiguredTiles().count(EMPT_LOYALTY) != 0;
    for (const auto& [name, child] : (*config)["mobile.menu.config"].m_mapChildren)
        if (child.GetCustomAttribute("actiontype") == "ACT_LOYALTY")
            return true;
    return false;
}

std::vector<SPokerSchoolVideoData> GetAvailablePokerSchoolVideos(bool enabled, const QString& json,
                                                                 const ClientServicesMap&)
{
    std::vector<SPokerSchoolVideoData> videos;
    if (!enabled || json.isEmpty())
        return videos;
    const QJsonArray list = ParseObject(json).value(QStringLiteral("videosList")).toArray();
    int position = 0;
    for (const QJsonValue& value : list) {
        ++position;
        const QJsonObject entry = value.toObject();
        const std::string url = entry.value(QStringLiteral("url")).toString().toStdString();
        std::string title = entry.value(QStringLiteral("titleTrKey")).toString().toStdString();
        if (title.empty())
            title = "poker_school_video_title_" + std::to_string(position) + "_txt";
        if (url.empty())
            continue;
        videos.push_back({title, url, "qrc:/Images/PokerSchool/thumbnail-" + std::to_string(position)});
    }
    return videos;
}

std::vector<std::string> GetAvailableVideoTutorials(bool enabled, const QString& json,
                                                    const ClientServicesMap& services)
{
    std::vector<std::string> tutorials;
    if (!enabled)
        return tutorials;
    const std::vector<long long> ids = HelpersConfig()->GetActiveItemsAsId("myaccountmodules");
    if (std::find(ids.begin(), ids.end(), 14) == ids.end() || json.isEmpty())
        return tutorials;
    for (const QJsonValue& value : ParseObject(json).value(QStringLiteral("tutorialsList")).toArray()) {
        const std::string name = strToLower(value.toString().toStdString());
        if (!name.empty() && GetClientFeatureServiceEnabled(name, services))
            tutorials.push_back(name);
    }
    return tutorials;
}

bool CheckReachedMaxPlayerNotes(unsigned long long notes)
{
    const long long limit = HelpersConfig()->GetValueAsInt("max.playernotes.count", -1);
    return notes >= static_cast<unsigned long long>(limit);
}

void SetGlobalVesmarAppsflyerData(const QString& data)
{
    std::lock_guard lock(Stores().mutex);
    Stores().appsflyerData = data;
}

QString GetGlobalVesmarAppsflyerData()
{
    std::lock_guard lock(Stores().mutex);
    return Stores().appsflyerData;
}
