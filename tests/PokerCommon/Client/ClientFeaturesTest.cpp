#include "PokerCommon/Client/ClientFeatures.h"

#include <gtest/gtest.h>

#include "PokerCommon/Core/RIraviObject.h"
#include "notifications/ClientServices/CPokerReadClientServices.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"

using namespace helpers_test;

namespace {
ClientServicesMap Enabled(std::initializer_list<EPokerServices> services)
{
    ClientServicesMap map;
    for (EPokerServices s : services)
        map[s].m_bEnabled = true;
    return map;
}

// Answers the client-services query as the central handler does.
class ServicesRoot : public RIraviObject
{
public:
    void Notify(CPokerSharedPointer<RIraviShareCommunication>, bool) override {}
    void WriteData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SendData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}
    void UnsubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}
    void ReadData(CPokerSharedPointer<RIraviShareCommunication> p) override
    {
        CPokerSharedPointer<CPokerReadClientServices> query(p);
        ASSERT_EQ(query->GetReadDataID(), EPRD_CLIENT_SERVICES);
        for (EPokerServices s : query->GetServicesToRead()) {
            SServiceData data;
            data.m_sID = DecodeServiceToID(s);
            data.m_bEnabled = s == EPS_ENABLE_CASHOUT;
            query->InsertService(s, data);
        }
    }
};
} // namespace

TEST(ClientFeatures, QcixFeatures)
{
    InitQCIXDefaultFeatures();
    const QJsonArray defaults{"autoplay", "closegame", "openpage", "gameround", "sound"};
    EXPECT_EQ(GetQCIXFeatures(), defaults);
    SetQCIXFeatures(R"({"features":[]})");
    SetQCIXFeatures("not json");
    SetQCIXFeatures(R"({"features":"sound"})");
    EXPECT_EQ(GetQCIXFeatures(), defaults);
    SetQCIXFeatures(R"({"features":["sound"]})");
    EXPECT_EQ(GetQCIXFeatures(), QJsonArray{"sound"});
    InitQCIXDefaultFeatures();
}

TEST(ClientFeatures, SocialSharing)
{
    ScopedTestConfig config(R"(<param name="social.media.share.config">
        <param name="a" enum_id="1" shareURL="https://fb/"/>
        <param name="b" enum_id="3" shareURL="https://rd/"/>
        <param name="c" enum_id="4" shareURL="https://cp/"/>
    </param>
    <param name="lobby.redesign">true</param>
    <param name="external_social_sharing_url">old</param>)");
    InitSocialMediaShareDefaultData();
    auto data = GetSocialMediaShareData();
    ASSERT_EQ(data.count(ESMT_REDDIT), 1u);
    EXPECT_EQ(data[ESMT_FACEBOOK].m_sIconURL, "qrc:/Redesign/Dialogs/icon-facebook");
    EXPECT_EQ(data[ESMT_REDDIT].m_sShareURL, "https://rd/");
    EXPECT_TRUE(data[ESMT_COPY_URL].m_bCopyLink);
    EXPECT_FALSE(data[ESMT_FACEBOOK].m_bCopyLink);
    EXPECT_EQ(GetSocialMediaShareModulesData().size(), 4u);

    SetSocialMediaServiceData(R"({"socialMedia":[{"type":"facebook","shareURL":""},{"type":"copyurl"},
        {"type":"reddit","active":"false"},{"type":"copyurl","active":true}],
        "excludedScreens":["history","unknown"],"playerNicknameVisible":"no","socialSharingURL":"https://share/"})");
    data = GetSocialMediaShareData();
    EXPECT_EQ(data[ESMT_FACEBOOK].m_sShareURL, "https://fb/");
    EXPECT_EQ(data.count(ESMT_REDDIT), 0u);
    EXPECT_EQ(data.count(ESMT_COPY_URL), 0u); // a JSON boolean is not the text "true"
    EXPECT_EQ(GetSocialMediaShareModulesData(), (std::set<ESocialMediaShareType>{ESMST_TOURNAMENT_WIN, ESMST_BADGE, ESMST_AVATAR}));
    EXPECT_FALSE(GetSocialMediaPlayerNicknameVisible());
    EXPECT_EQ(config.Config()->GetValue("external_social_sharing_url"), "https://share/");
    SetSocialMediaServiceData(R"({"playerNicknameVisible":"true"})");
    EXPECT_TRUE(GetSocialMediaPlayerNicknameVisible());

    const int first = GetSocialMediaShareID();
    EXPECT_EQ(GetSocialMediaShareID(), first + 1);
    EXPECT_EQ(GetSocialMediaString(ESMT_COPY_URL), "copyurl");
    EXPECT_EQ(GetSocialMediaString(static_cast<ESocialMediaType>(5)), "");
}

TEST(ClientFeatures, Services)
{
    EXPECT_EQ(DecodeServiceToID(static_cast<EPokerServices>(0)), "");
    EXPECT_EQ(DecodeServiceToID(static_cast<EPokerServices>(69)), "");
    EXPECT_EQ(DecodeServiceToID(EPS_SIX_PLUS), "sixPlus");
    EXPECT_EQ(DecodeServiceToID(EPS_MAIN_NAVIGATION_CONFIG), "mainNavigationConfig");
    EXPECT_EQ(DecodeServiceToID(EPS_ENABLE_SOCIAL_SHARING), "enableSocialSharing");
    EXPECT_EQ(DecodeServiceToID(EPS_ENABLE_ANIMATED_BACKGROUNDS), "enableAnimatedBackgrounds");

    EXPECT_FALSE(GetClientFeatureServiceEnabled("runittwice", {}));
    EXPECT_TRUE(GetClientFeatureServiceEnabled("runittwice", Enabled({EPS_ENABLE_RUN_IT_TWICE})));
    EXPECT_TRUE(GetClientFeatureServiceEnabled("allincashout", Enabled({EPS_ENABLE_CASHOUT})));
    EXPECT_FALSE(GetClientFeatureServiceEnabled("kalviraboost", Enabled({EPS_ENABLE_CASHOUT})));
    EXPECT_TRUE(GetClientFeatureServiceEnabled("widgetLogs", {}));
    EXPECT_TRUE(GetClientFeatureServiceEnabled("RunItTwice", {}));
    EXPECT_TRUE(GetClientFeatureServiceEnabled("kalviraarena", {}));
    EXPECT_FALSE(GetClientFeatureServiceEnabled("", Enabled({EPS_ENABLE_CASHOUT})));

    ServicesRoot root;
    const ClientServicesMap read = ReadClientServicesFor(root, {EPS_ENABLE_CASHOUT, EPS_ENABLE_HUD});
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(IsClientServiceEnabled(read, EPS_ENABLE_CASHOUT));
    EXPECT_FALSE(IsClientServiceEnabled(read, EPS_ENABLE_HUD));
    EXPECT_FALSE(IsClientServiceEnabled(read, EPS_SIX_PLUS));
    EXPECT_EQ(read.at(EPS_ENABLE_HUD).m_sID, "enableHud");
}

TEST(ClientFeatures, ModulesAndTiles)
{
    ScopedTestConfig config(R"(<param name="dl.pokerclient.modules">
        <param name="a" enum_id="12"/><param name="b" enum_id="12"/><param name="c" enum_id="111"/></param>
    <param name="my.profile.tiles.sections"><param name="s1"><param name="t1" enum_id="3"/></param></param>
    <param name="my.profile.header.tiles"><param name="h1" enum_id="7"/></param>
    <param name="mobile.menu.config"><param name="m1" actiontype="ACT_LOYALTY"/></param>)");
    EXPECT_EQ(GetConfigLobbyModules(), (std::set<EPokerModules>{EPM_GAMES, EPM_VIP}));
    EXPECT_EQ(GetMyProfileConfiguredTiles(), (std::set<EMyProfileTile>{EMPT_VIP, static_cast<EMyProfileTile>(7)}));
    EXPECT_TRUE(IsVipModuleEnabled());
    EXPECT_TRUE(IsLoyaltyModuleEnabled()); // not redesigned: the mobile menu decides

    ScopedTestConfig redesigned(R"(<param name="lobby.redesign">true</param>
    <param name="mobile.menu.config"><param name="m1" actiontype="ACT_LOYALTY"/></param>)");
    EXPECT_FALSE(IsLoyaltyModuleEnabled());
    EXPECT_FALSE(IsVipModuleEnabled());
}

TEST(ClientFeatures, MainNavigation)
{
    EXPECT_EQ(GetModuleID("poker"), 12);
    EXPECT_EQ(GetModuleID("promotions"), 15);
    EXPECT_EQ(GetModuleID("Poker"), 0);
    const auto items = GetMainNavigationConfigModules(R"({"modules":[
        {"moduleID":"poker","visible":"true","vqs_key":"v","translation_key":"t","target":"external"},
        {"moduleID":"Poker","visible":"true"},
        {"moduleID":"cashier","visible":"false"},
        {"moduleID":"missions","visible":"true","target":"External"}]})");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].m_eModule, EPM_GAMES);
    EXPECT_EQ(items[0].m_sVQSKey, "v");
    EXPECT_EQ(items[0].m_sTranslationKey, "t");
    EXPECT_TRUE(items[0].m_bExternal);
    EXPECT_EQ(items[1].m_eModule, EPM_MISSIONS);
    EXPECT_FALSE(items[1].m_bExternal);
    EXPECT_TRUE(GetMainNavigationConfigModules("{}").empty());
    EXPECT_TRUE(GetMainNavigationConfigModules("oops").empty());
}

TEST(ClientFeatures, VideosAndSmallStores)
{
    const auto videos = GetAvailablePokerSchoolVideos(true, R"({"videosList":[
        {"url":"u1","titleTrKey":"t1"},{"titleTrKey":"t2"},{"url":"u3"}]})", {});
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(videos[0].m_sThumbnailURL, "qrc:/Images/PokerSchool/thumbnail-1");
    EXPECT_EQ(videos[1].m_sTitle, "poker_school_video_title_3_txt");
    EXPECT_EQ(videos[1].m_sThumbnailURL, "qrc:/Images/PokerSchool/thumbnail-3");
    EXPECT_TRUE(GetAvailablePokerSchoolVideos(false, R"({"videosList":[{"url":"u"}]})", {}).empty());

    const QString tutorials = R"({"tutorialsList":["RunItTwice","Basics",""]})";
    {
        ScopedTestConfig config(R"(<param name="myaccountmodules"><param name="v" enum_id="14">true</param></param>)");
        EXPECT_EQ(GetAvailableVideoTutorials(true, tutorials, {}), (std::vector<std::string>{"basics"}));
        EXPECT_EQ(GetAvailableVideoTutorials(true, tutorials, Enabled({EPS_ENABLE_RUN_IT_TWICE})),
                  (std::vector<std::string>{"runittwice", "basics"}));
        EXPECT_TRUE(GetAvailableVideoTutorials(false, tutorials, {}).empty());
    }
    {
        ScopedTestConfig config("");
        EXPECT_TRUE(GetAvailableVideoTutorials(true, tutorials, {}).empty());
        EXPECT_FALSE(CheckReachedMaxPlayerNotes(0));
        EXPECT_FALSE(CheckReachedMaxPlayerNotes(1000000));
    }
    {
        ScopedTestConfig config(R"(<param name="max.playernotes.count">0</param>)");
        EXPECT_TRUE(CheckReachedMaxPlayerNotes(0));
    }
    {
        ScopedTestConfig config(R"(<param name="max.playernotes.count">10</param>)");
        EXPECT_FALSE(CheckReachedMaxPlayerNotes(9));
        EXPECT_TRUE(CheckReachedMaxPlayerNotes(10));
    }

    EXPECT_EQ(FormatLobbyNotificationsCount(99), "99");
    EXPECT_EQ(FormatLobbyNotificationsCount(100), "99+");
    EXPECT_EQ(FormatLobbyNotificationsCount(5000), "99+");
    EXPECT_EQ(FormatLobbyNotificationsCount(-3), "-3");

    SGeoComplyData geo;
    geo.m_sLicense = "lic";
    geo.m_sUserId = "u1";
    SetGeoComplyData(geo);
    EXPECT_EQ(GetGeoComplyData().m_sUserId, "u1");
    SetGlobalVesmarAppsflyerData("af");
    EXPECT_EQ(GetGlobalVesmarAppsflyerData(), "af");
}
