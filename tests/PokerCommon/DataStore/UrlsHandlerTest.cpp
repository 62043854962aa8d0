// URL ids: the configured lists, the tags put into URLs, modules' requests
// and their answers, and temporary tokens.
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/DataStore/Urls/CPokerUrlsHandler.h"
#include "notifications/Urls/CPokerReceivedUrlsNotification.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The central handler's side as the URL-id handler sees it: what would be
// sent to the server and to modules is recorded.
class CRecordingHost : public IPokerUrlsHandlerHost
{
public:
    struct SAnswer
    {
        EPokerModules module;
        long long code;
        UrlPacksById urls;
    };

    bool IsClientRegistered() const override { return m_bRegistered; }
    bool SendUrlIdsWithPrefix(const std::set<std::string>& ids, const std::string&, const std::string&) override
    {
        m_vecUrlRequests.push_back(ids);
        return true;
    }
    bool SendTempTokenRequest(const std::string& serviceType, const std::string& systemId, const std::string& data,
                              const std::string& urlId, const std::string&) override
    {
        m_vecTokenRequests.push_back({serviceType, systemId, data, urlId});
        return true;
    }
    void Notify(const CPokerSharedPointer<RIraviShareCommunication>& p) override
    {
        if (auto* urls = dynamic_cast<CPokerReceivedUrlsNotification*>(p.get()))
            m_vecAnswers.push_back({urls->GetModuleId(), urls->GetModuleCode(), urls->GetUrlMap()});
        else if (dynamic_cast<CUrlsUpdateRequiredNotification*>(p.get()))
            ++m_iUpdateRequired;
    }
    bool MultipleTempTokenHandling() const override { return m_bMultipleTokens; }

    bool m_bRegistered = true;
    bool m_bMultipleTokens = true;
    std::vector<std::set<std::string>> m_vecUrlRequests;
    std::vector<std::vector<std::string>> m_vecTokenRequests;
    std::vector<SAnswer> m_vecAnswers;
    int m_iUpdateRequired = 0;
};

SUrlPack Pack(int priority, const std::string& url)
{
    SUrlPack pack;
    pack.m_iPriority = priority;
    pack.m_sUrl = url;
    return pack;
}

SRequestUrlIdPack Ask(const std::string& id, bool runtime = false, int index = 0)
{
    SRequestUrlIdPack pack;
    pack.m_sUrlId = id;
    pack.m_bRuntimeIssuer = runtime;
    pack.m_iUrlIndex = index;
    return pack;
}

const EPokerModules kModule = EPokerModules(3);

class UrlsHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = m_Dir.filePath("poker_urls.xml");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?><urls>"
                   "<online><u name=\"cashier\"/><u name=\"help\" defaultUrl=\"https://help/[skin]\"/>"
                   "<u name=\"game\"/><u name=\"tokens\"/></online>"
                   "<offline><u name=\"news\"/><u name=\"promo\"/></offline></urls>");
        file.close();
        Urls().SetHost(&m_Host);
        Urls().LoadUrlsConfig(path.toStdString());
        m_Store.SetLoggedIn(true);
    }
    CPokerUrlsHandler& Urls() { return m_Store.GetUrlsHandler(); }

    QTemporaryDir m_Dir;
    CPokerDataHolder m_Store;
    CRecordingHost m_Host;
};

} // namespace

TEST_F(UrlsHandlerTest, ReceivedUrlsAreSortedByPriorityAndAnUnknownIdFallsBackToItsDefault)
{
    for (int priority : {5, 1, 3})
        Urls().AddUrlId("game", Pack(priority, "https://g/" + std::to_string(priority)));
    Urls().AddUrlId("game", Pack(3, "https://g/3"));
    const std::vector<SUrlPack> game = m_Store.GetUrls("game");
    ASSERT_EQ(game.size(), 3u);
    EXPECT_EQ(game[0].m_iPriority, 1);
    EXPECT_EQ(game[2].m_iPriority, 5);

    // No empty list is made for an id asked before the server answered it.
    const std::vector<SUrlPack> help = m_Store.GetUrls("help");
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].m_sUrl, "https://help/[skin]");
    EXPECT_TRUE(m_Store.GetUrls("nothing").empty());
    EXPECT_EQ(m_Store.GetUrls().count("help"), 0u);
    EXPECT_EQ(m_Store.GetUrls().count("nothing"), 0u);

    // Only the ids of the current login state are visible.
    Urls().AddUrlId("news", Pack(0, "https://news"));
    EXPECT_EQ(Urls().GetCurrentUrlMap().count("news"), 0u);
    m_Store.SetLoggedIn(false);
    EXPECT_EQ(Urls().GetCurrentUrlMap().count("news"), 1u);
    EXPECT_EQ(Urls().GetCurrentUrlMap().count("game"), 0u);
}

TEST_F(UrlsHandlerTest, CommonTagsNeverCarryCredentials)
{
    SAccountInfo account;
    account.m_sUserName = "player1";
    account.m_sLoginToken = "LOGIN-TOKEN";
    account.m_bRealMode = true;
    account.m_sCurrencyCode = "EUR";
    m_Store.SetAccountInfo(account);
    m_Store.SetUserPass("p@ss word");
    Urls().LoadCommonTags();
    const TUrlTags& tags = Urls().GetCommonTags();
    for (const char* secret : {"password", "secret", "logintoken"}) {
        ASSERT_EQ(tags.count(secret), 1u) << secret;
        EXPECT_EQ(tags.at(secret), "") << secret;
    }
    EXPECT_EQ(tags.at("username"), "player1");
    EXPECT_EQ(tags.at("realmode"), "1");
    EXPECT_EQ(tags.at("currency"), "EUR");

    m_Store.SetLoggedIn(false);
    m_Store.SetAccountInfo(SAccountInfo());
    Urls().LoadCommonTags();
    EXPECT_EQ(Urls().GetCommonTags().at("username"), "offline");
    EXPECT_EQ(Urls().GetCommonTags().at("realmode"), m_Store.GetServerConfig().m_bIsFun ? "0" : "1");
}

TEST_F(UrlsHandlerTest, KnownDefaultAndIdIsUrlAnswersComeAtOnceWithTagsSubstituted)
{
    Urls().LoadCommonTags();
    Urls().AddUrlId("game", Pack(0, "https://g/first"));
    Urls().AddUrlId("game", Pack(1, "https://g/second?skin=[skin]"));
    SRequestUrlIdPack asIs = Ask("https://direct/[dlclient]");
    asIs.m_bIdIsUrl = true;
    Urls().ProcessRequestedUrlIds({Ask("game", false, 5), Ask("help"), asIs, Ask("")}, kModule, 7, "");

    ASSERT_EQ(m_Host.m_vecAnswers.size(), 1u);
    const UrlPacksById& urls = m_Host.m_vecAnswers[0].urls;
    EXPECT_EQ(m_Host.m_vecAnswers[0].code, 7);
    const std::string skin = m_Store.GetServerConfig().m_sCasinoSkin;
    EXPECT_EQ(urls.at("game").at(0).m_sUrl, "https://g/second?skin=" + skin);
    EXPECT_EQ(urls.at("help").at(0).m_sUrl, "https://help/" + skin);
    EXPECT_EQ(urls.at("https://direct/[dlclient]").at(0).m_sUrl, "https://direct/true");
    EXPECT_TRUE(m_Host.m_vecUrlRequests.empty());

    // An id with no answer yet is kept for the module, and the module's
    // second request only adds its tags.
    SRequestUrlIdPack tagged = Ask("cashier");
    tagged.m_mapTags["a"] = "1";
    Urls().ProcessRequestedUrlIds({tagged}, kModule, 7, "");
    tagged.m_mapTags = {{"b", "2"}};
    Urls().ProcessRequestedUrlIds({tagged}, kModule, 7, "");
    const auto& recorded = Urls().GetModulesRequestedUrlIds().at({kModule, 7});
    ASSERT_EQ(recorded.size(), 4u); // game, help, the direct URL and cashier
    EXPECT_EQ(recorded.back().m_mapTags, (TUrlTags{{"a", "1"}, {"b", "2"}}));
}

TEST_F(UrlsHandlerTest, RequestsBeforeRegistrationWaitAndARuntimeIssuerIsAnsweredLater)
{
    m_Host.m_bRegistered = false;
    Urls().ProcessRequestedUrlIds({Ask("game"), Ask("tokens", true)}, kModule, 9, "req");
    EXPECT_TRUE(m_Host.m_vecAnswers.empty());
    EXPECT_EQ(Urls().GetPostponedUrlIds().size(), 2u);
    // The runtime issuer is kept although its request was postponed.
    EXPECT_EQ(Urls().GetRuntimeIssuers().count("tokens"), 1u);

    m_Host.m_bRegistered = true;
    Urls().RequestUrlIds();
    ASSERT_EQ(m_Host.m_vecUrlRequests.size(), 1u);
    EXPECT_EQ(m_Host.m_vecUrlRequests[0].count("tokens"), 1u);
    EXPECT_TRUE(Urls().GetPostponedUrlIds().empty());

    Urls().AddUrlPackMap({{"tokens", {Pack(0, "https://t")}}, {"game", {Pack(0, "https://g")}}});
    Urls().ProcessReceivedUrls(true);
    ASSERT_EQ(m_Host.m_vecAnswers.size(), 1u);
    EXPECT_EQ(m_Host.m_vecAnswers[0].code, 9);
    EXPECT_EQ(m_Host.m_vecAnswers[0].urls.count("tokens"), 1u);
    EXPECT_EQ(m_Host.m_vecAnswers[0].urls.count("game"), 0u);
    EXPECT_TRUE(Urls().GetRuntimeIssuers().empty());

    // With nothing for a runtime issuer the recorded requests are answered.
    Urls().ProcessReceivedUrls(true);
    ASSERT_EQ(m_Host.m_vecAnswers.size(), 2u);
    EXPECT_EQ(m_Host.m_vecAnswers[1].urls.at("game").at(0).m_sUrl, "https://g");
    EXPECT_TRUE(Urls().GetModulesRequestedUrlIds().empty());
}

TEST_F(UrlsHandlerTest, LanguageChangeHoldsRequestsUntilTheLastAnswer)
{
    Urls().SetUrlsHandlerLngChangeMode(true);
    Urls().IncrementRequestCounter();
    Urls().IncrementRequestCounter();
    Urls().ProcessRequestedUrlIds({Ask("game")}, kModule, 1, "");
    EXPECT_EQ(Urls().GetPostponedUrlIds().count("game"), 1u);
    Urls().DecrementRequestCounter();
    Urls().AddUrlPackMap({{"help", {Pack(0, "https://h")}}});
    EXPECT_EQ(m_Host.m_iUpdateRequired, 0);
    EXPECT_EQ(Urls().DecrementRequestCounter(), 0);
    EXPECT_EQ(Urls().DecrementRequestCounter(), 0);
    Urls().AddUrlPackMap({{"game", {Pack(0, "https://g")}}});
    EXPECT_EQ(m_Host.m_iUpdateRequired, 1);
    EXPECT_FALSE(Urls().GetUrlsHandlerLngChangeMode());
    ASSERT_EQ(m_Host.m_vecUrlRequests.size(), 1u);
    EXPECT_EQ(m_Host.m_vecUrlRequests[0], (std::set<std::string>{"game"}));
}

TEST_F(UrlsHandlerTest, UrlWithTwoTokensIsAnsweredOnceBothArrivedAndOnlyToItsModule)
{
    const std::string first = "temptoken_serviceType:casino_systemId:12";
    const std::string second = "temptoken_serviceType:bingo_systemId:34";
    Urls().AddUrlPackMap({{"tokens", {Pack(0, "https://t?a=" + first + "&b=" + second)}}});
    Urls().ProcessRequestedUrlIds({Ask("tokens", true)}, kModule, 4, "");
    Urls().ProcessReceivedUrls(true);
    ASSERT_EQ(m_Host.m_vecTokenRequests.size(), 2u);
    EXPECT_EQ(m_Host.m_vecTokenRequests[0], (std::vector<std::string>{"casino", "12", first, "tokens"}));
    EXPECT_EQ(m_Host.m_vecTokenRequests[1], (std::vector<std::string>{"bingo", "34", second, "tokens"}));
    EXPECT_TRUE(m_Host.m_vecAnswers.empty());

    // The first token is held for the URL, not handed on to anyone.
    EXPECT_TRUE(m_Store.ProcessTempTokenResponse("T1", "casino", first, "tokens", true));
    EXPECT_TRUE(m_Host.m_vecAnswers.empty());
    EXPECT_TRUE(m_Store.ProcessTempTokenResponse("T2", "bingo", second, "tokens", true));
    ASSERT_EQ(m_Host.m_vecAnswers.size(), 1u);
    EXPECT_EQ(m_Host.m_vecAnswers[0].code, 4);
    EXPECT_EQ(m_Host.m_vecAnswers[0].urls.at("tokens").at(0).m_sUrl, "https://t?a=T1&b=T2");
    EXPECT_TRUE(Urls().GetUrlTokenIssuers().empty());
    // Nothing waits any more: the token is reported as not taken.
    EXPECT_FALSE(m_Store.ProcessTempTokenResponse("T3", "bingo", second, "tokens", true));
}

TEST_F(UrlsHandlerTest, ServiceTokenLeavesNoWaitingRequestUnanswered)
{
    const std::string placeholder = "temptoken_serviceType:casino_systemId:5";
    Urls().AddUrlPackMap({{"game", {Pack(0, "https://g?t=" + placeholder)}}, {"cashier", {Pack(0, "https://c?t=" + placeholder)}}});
    long long now = 1000;
    static long long* clock = nullptr;
    clock = &now;
    Urls().SetClock([] { return *clock; });
    Urls().ProcessRequestedUrlIds({Ask("game")}, kModule, 1, "");
    Urls().ProcessRequestedUrlIds({Ask("cashier")}, kModule, 2, "");
    ASSERT_EQ(m_Host.m_vecTokenRequests.size(), 2u);
    EXPECT_EQ(m_Host.m_vecTokenRequests[0], (std::vector<std::string>{"casino", "5", "", ""}));

    // The cashier's URL is gone when the token arrives: the game is answered,
    // the cashier's request keeps waiting instead of being dropped.
    Urls().RemoveUrlId("cashier");
    EXPECT_TRUE(m_Store.ProcessTempTokenResponse("TOK", "casino", "", "", false));
    ASSERT_EQ(m_Host.m_vecAnswers.size(), 1u);
    EXPECT_EQ(m_Host.m_vecAnswers[0].urls.at("game").at(0).m_sUrl, "https://g?t=TOK");
    EXPECT_EQ(Urls().GetUrlTokenIssuers().count("game"), 0u);
    ASSERT_EQ(Urls().GetTokenIssuers().at("casino").size(), 1u);

    // A request that never gets its token is answered, without a URL, when
    // it has waited too long.
    EXPECT_EQ(Urls().ExpireTempTokenIssuers(now + 5000, 10000), 0);
    EXPECT_EQ(Urls().ExpireTempTokenIssuers(now + 10000, 10000), 1);
    ASSERT_EQ(m_Host.m_vecAnswers.size(), 2u);
    EXPECT_EQ(m_Host.m_vecAnswers[1].code, 2);
    EXPECT_TRUE(m_Host.m_vecAnswers[1].urls.at("cashier").empty());
    EXPECT_TRUE(Urls().GetTokenIssuers().empty());
    EXPECT_TRUE(Urls().GetUrlTokenIssuers().empty());
}

TEST_F(UrlsHandlerTest, TokenIssuersIgnoreNegativeCodesAndMissingPlaceholders)
{
    Urls().AddTempTokenIssuer("casino", "ph", "game", kModule, -1, {});
    Urls().AddTempTokenIssuer("casino", "", "game", kModule, 1, {});
    Urls().AddTempTokenIssuerOld("", "game", kModule, 1, {});
    EXPECT_TRUE(Urls().GetTokenIssuers().empty());
    EXPECT_TRUE(Urls().GetUrlTokenIssuers().empty());

    std::string systemId = "keep";
    std::string serviceType = "keep";
    EXPECT_FALSE(CPokerUrlsHandler::CheckUrlForTokenOld("https://x?a=b", systemId, serviceType));
    EXPECT_EQ(systemId, "keep");
    EXPECT_TRUE(CPokerUrlsHandler::CheckUrlForTokenOld("https://x?a=temptoken_serviceType:9_systemId:7", systemId,
                                                       serviceType));
    EXPECT_EQ(systemId, "7");
    EXPECT_EQ(serviceType, "");
}
