// Login, logout and side-game addresses built by the main lobby.
#include "lobby/MainLobby/LobbyUrls.h"

#include <gtest/gtest.h>

namespace {

using namespace LobbyUrls;

SLoginUrlInput FullInput()
{
    SLoginUrlInput in;
    in.m_sPlatform = "desktop";
    in.m_sClientPlatform = "linux";
    in.m_sClientType = "download";
    in.m_sTagLanguage = "EN";
    in.m_sActiveLanguage = "EN";
    in.m_sCasinoSkin = "Corvalde";
    in.m_sVersion = "1.2.34";
    in.m_sSoftSerial = "soft 1";
    in.m_sHardSerial = "hard/2";
    in.m_sCasinoName = "corvalde";
    in.m_sSystemId = "7";
    return in;
}

TEST(LobbyUrlsTest, ParametersJoinWithTheSeparatorTheUrlNeeds)
{
    struct SCase
    {
        const char* url;
        const char* param;
        const char* expected;
    };
    for (const SCase& c : {SCase{"https://a.example/login", "x=1", "https://a.example/login?x=1"},
                           SCase{"https://a.example/login?y=2", "x=1", "https://a.example/login?y=2&x=1"},
                           SCase{"https://a.example/login?", "x=1", "https://a.example/login?x=1"},
                           SCase{"https://a.example/login?y=2&", "x=1", "https://a.example/login?y=2&x=1"},
                           SCase{"https://a.example/login", "", "https://a.example/login"}})
        EXPECT_EQ(AppendUrlParam(c.url, c.param), c.expected) << c.url;
}

TEST(LobbyUrlsTest, LoginPageFillsItsTagsEncodedAndKeepsTheVersionWhole)
{
    SLoginUrlInput in = FullInput();
    in.m_sTemplate = "https://login.example/[lang]/[clientskin]?v=[ver]&d=[deviceid]&s=[serial]&p=[platform]"
                     "&cp=[clientplatform]&ct=[clienttype]&c=[casino]&id=[systemid]";
    in.m_sAddedParams = "mode=full";
    const SLoginUrl login = BuildLoginUrl(in);
    EXPECT_EQ(login.m_sUrl, "https://login.example/en/corvalde?v=1.2.34&d=soft%201&s=hard%2F2&p=desktop&cp=linux"
                            "&ct=download&c=corvalde&id=7&mode=full");
    const std::map<std::string, std::string> params{
        {"clientPlatform", "linux"}, {"clientType", "poker"},     {"languageCode", "EN"},       {"casinoname", "corvalde"},
        {"systemId", "7"},           {"clientSkin", "corvalde"}, {"clientVersion", "1.2.34"}};
    EXPECT_EQ(login.m_mapParams, params);
}

TEST(LobbyUrlsTest, UnknownValuesLeaveNoTagBehindAndFallbacksApply)
{
    SLoginUrlInput in;
    in.m_sTemplate = "https://login.example/[lang]/page?ver=[ver]&serial=[serial]";
    in.m_sAddedParams = "a=1";
    SLoginUrl login = BuildLoginUrl(in);
    EXPECT_EQ(login.m_sUrl, "https://login.example//page?ver=&serial=&a=1");
    EXPECT_EQ(login.m_mapParams.count("clientVersion"), 0u);
    EXPECT_EQ(login.m_mapParams.at("languageCode"), "");

    // No template: the fallback page, without the added parameters.
    in.m_sTemplate.clear();
    in.m_sFallbackUrl = "https://external.example/login";
    EXPECT_EQ(BuildLoginUrl(in).m_sUrl, "https://external.example/login");
    // An explicit page wins over everything.
    in.m_sTemplate = "https://login.example/";
    in.m_bUseExplicit = true;
    in.m_sExplicitUrl = "https://register.example/new";
    EXPECT_EQ(BuildLoginUrl(in).m_sUrl, "https://register.example/new");
}

TEST(LobbyUrlsTest, ForcedLogoutMarkerUsesTheRightSeparator)
{
    SLoginUrlInput in = FullInput();
    in.m_bForceLogoutParam = true;
    for (const auto& [tmpl, expected] :
         std::map<std::string, std::string>{{"https://out.example/bye", "https://out.example/bye?pokerForceLogout=1"},
                                            {"https://out.example/bye?l=[lang]", "https://out.example/bye?l=en&pokerForceLogout=1"}}) {
        in.m_sTemplate = tmpl;
        EXPECT_EQ(BuildLoginUrl(in).m_sUrl, expected);
    }
}

TEST(LobbyUrlsTest, LoginErrorTexts)
{
    for (const auto& [kind, text] : std::map<int, std::string>{{0, "error_no_login_common_error"},
                                                               {1, "error_no_login_tp_link"},
                                                               {2, "error_no_login_tp_link"},
                                                               {3, "error_no_login_link"},
                                                               {4, "error_no_login_link"},
                                                               {5, "error_no_login_common_error"}})
        EXPECT_EQ(GetLoginErrorString(kind), text) << kind;
}

TEST(LobbyUrlsTest, TheAnsweredGameStartsNotTheFirstPending)
{
    const std::map<std::string, std::string> pending{{"a-game", "Alpha"}, {"b-game", "Beta"}};
    UrlPacksById answer;
    answer["b-game"] = {SUrlPack{0, "https://games.example/b", "", "", false, ""}};
    EXPECT_EQ(SelectAnsweredGameUrlId(pending, answer), "b-game");
    answer["a-game"] = {};
    EXPECT_EQ(SelectAnsweredGameUrlId(pending, answer), "b-game");
    answer["a-game"] = {SUrlPack{0, "https://games.example/a", "", "", false, ""}};
    EXPECT_EQ(SelectAnsweredGameUrlId(pending, answer), "a-game");
    EXPECT_EQ(SelectAnsweredGameUrlId({}, answer), "");
    EXPECT_FALSE(IsCasinoAnswer(answer));
    answer["live-game"] = {};
    EXPECT_TRUE(IsCasinoAnswer(answer));
}

TEST(LobbyUrlsTest, FlashGameUrlGetsItsParametersCodeAndIntegrationMarker)
{
    struct SCase
    {
        std::string url;
        std::map<std::string, std::string> params;
        bool casino;
        bool qcix;
        std::string expected;
    };
    const std::vector<SCase> cases = {
        {"https://g.example/play?x=0", {{"b", "2"}, {"a", "1"}}, false, false, "https://g.example/play?x=0&a=1&b=2"},
        {"https://g.example/play", {{"b", "2"}, {"a", "1"}}, false, false, "https://g.example/play?a=1&b=2"},
        {"https://g.example/[gameCode]/[gameCode]", {}, false, false, "https://g.example/Slot%201/Slot%201"},
        {"https://g.example/play", {{"q", "a&b=c"}}, false, false, "https://g.example/play?q=a%26b%3Dc"},
        {"https://g.example/play", {}, true, true, "https://g.example/play?integration=qcix"},
        {"https://g.example/play?integration=qcix", {}, true, true, "https://g.example/play?integration=qcix"},
        {"https://g.example/play?x=0", {}, true, true, "https://g.example/play?x=0&integration=qcix"},
        {"https://g.example/play", {}, true, false, "https://g.example/play"},
        {"https://g.example/play", {}, false, true, "https://g.example/play"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(BuildFlashGameUrl(c.url, c.params, "Slot 1", c.casino, c.qcix), c.expected) << c.url;
}

TEST(LobbyUrlsTest, SideGamesHistoryTakesTheEncodedGameTypeOnce)
{
    const std::string url = "https://h.example/history?type=[gametype]&again=[gametype]";
    EXPECT_EQ(SideGamesHistoryUrl(url, "slots"), "https://h.example/history?type=slots&again=[gametype]");
    EXPECT_EQ(SideGamesHistoryUrl(url, "a&b=c d"), "https://h.example/history?type=a%26b%3Dc%20d&again=[gametype]");
    EXPECT_EQ(SideGamesHistoryUrl(url, ""), url);
    EXPECT_EQ(SideGamesHistoryUrl("https://h.example/history", "slots"), "https://h.example/history");
}

} // namespace
