#pragma once
// Which client features and services are on: QCIX features, social sharing,
// client services, lobby module lists, videos and small process-wide stores.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QString>

#include "PokerCommon/Core/EPokerModules.h"
#include "PokerCommon/Helpers/EPokerServices.h"
#include "PokerCommon/Helpers/NotificationsCount.h"
#include "PokerCommon/Records/SGeoComplyData.h"

class RIraviObject;

enum ESocialMediaType : int
{
    ESMT_FACEBOOK = 1,
    ESMT_TWITTER = 2,
    ESMT_REDDIT = 3,
    ESMT_COPY_URL = 4,
};

enum ESocialMediaShareType : int
{
    ESMST_TOURNAMENT_WIN = 1,
    ESMST_HISTORY = 2,
    ESMST_BADGE = 3,
    ESMST_AVATAR = 4,
};

enum EMyProfileTile : int
{
    EMPT_VIP = 3,
    EMPT_LOYALTY = 4,
};

struct SSocialMediaData
{
    ESocialMediaType m_ePlatform = ESMT_FACEBOOK;
    std::string m_sShareURL;
    std::string m_sIconURL;
    bool m_bCopyLink = false;
};

struct SMainMenuItemData
{
    EPokerModules m_eModule = EPM_UNKNOWN;
    std::string m_sVQSKey;
    std::string m_sTranslationKey;
    bool m_bExternal = false;
};

struct SPokerSchoolVideoData
{
    std::string m_sTitle;
    std::string m_sVideoURL;
    std::string m_sThumbnailURL;
};

void InitQCIXDefaultFeatures();
void SetQCIXFeatures(const QString& json);
QJsonArray GetQCIXFeatures();

void InitSocialMediaShareDefaultData();
void InitSocialMediaShareDefaultModulesData();
void SetSocialMediaServiceData(const QString& json);
std::map<ESocialMediaType, SSocialMediaData> GetSocialMediaShareData();
std::set<ESocialMediaShareType> GetSocialMediaShareModulesData();
int GetSocialMediaShareID();
std::string GetSocialMediaString(ESocialMediaType type);
bool GetSocialMediaPlayerNicknameVisible();

void SetGeoComplyData(SGeoComplyData& data);
SGeoComplyData GetGeoComplyData();

std::string DecodeServiceToID(EPokerServices service);
ClientServicesMap ReadClientServicesFor(RIraviObject& module, std::vector<EPokerServices> services);
bool IsClientServiceEnabled(const ClientServicesMap& services, EPokerServices service);
bool GetClientFeatureServiceEnabled(const std::string& feature, const ClientServicesMap& services);

std::set<EPokerModules> GetConfigLobbyModules();
std::vector<SMainMenuItemData> GetMainNavigationConfigModules(const std::string& json);
int GetModuleID(const QString& name);
std::set<EMyProfileTile> GetMyProfileConfiguredTiles();
bool IsVipModuleEnabled();
bool IsLoyaltyModuleEnabled();
std::vector<SPokerSchoolVideoData> GetAvailablePokerSchoolVideos(bool enabled, const QString& json,
                                                                 const ClientServicesMap& services);
std::vector<std::string> GetAvailableVideoTutorials(bool enabled, const QString& json,
                                                    const ClientServicesMap& services);
bool CheckReachedMaxPlayerNotes(unsigned long long notes);
void SetGlobalVesmarAppsflyerData(const QString& data);
QString GetGlobalVesmarAppsflyerData();
