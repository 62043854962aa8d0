// The central handler's start: default locale, translator language and the
// games-tab preferences read from the configuration.
#include "PokerCommon/Config/PokerConfig.h"
#include "lobby/Styles/CPokerStyles.h"
#include "lobby/Translation/CPokerTranslator.h"
#include "notifications/ConnectionTracking/CClientConnectionTrackingNotification.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"
#include "channel/client_debug_request.pb.h"
#include "tests/PokerCommon/Xml/XmlTestUtil.h"

#include <QLocale>

#include <algorithm>
#include <QTemporaryDir>

namespace {

class HandlerInitiateTest : public CHandlerFixture
{
};

TEST(HandlerLocaleRule, CentsSeparatorChoosesTheDefaultLocale)
{
    struct Case
    {
        const char* separator;
        const char* locale;
    };
    const Case cases[] = {{",", "it_IT"}, {".", "en_US"}, {"", "en_US"}, {" ,", "en_US"}, {",,", "en_US"}};
    for (const Case& c : cases) {
        const QLocale locale = CCommonHandler::DefaultLocaleForCentsSeparator(c.separator);
        EXPECT_EQ(locale.name(), QString(c.locale)) << "separator [" << c.separator << "]";
        EXPECT_EQ(locale.numberOptions(), QLocale::NumberOptions(QLocale::RejectGroupSeparator));
    }
}

TEST_F(HandlerInitiateTest, SetLocaleOptionsMakesTheDefaultLocaleRejectGroupSeparators)
{
    const QLocale before;
    const std::string oldSeparator = getPokerStylesFunction()->moneyFormat.centsSeparator;
    getPokerStylesFunction()->moneyFormat.centsSeparator = ",";
    m_pHandler->SetLocaleOptions();
    const QLocale italian;
    EXPECT_EQ(italian.name(), QString("it_IT"));
    bool ok = true;
    italian.toDouble(QString("1.234,5"), &ok);
    EXPECT_FALSE(ok) << "a group separator must not be accepted";
    EXPECT_DOUBLE_EQ(italian.toDouble(QString("1234,5"), &ok), 1234.5);
    EXPECT_TRUE(ok);

    getPokerStylesFunction()->moneyFormat.centsSeparator = ".";
    m_pHandler->SetLocaleOptions();
    EXPECT_EQ(QLocale().name(), QString("en_US"));

    getPokerStylesFunction()->moneyFormat.centsSeparator = oldSeparator;
    QLocale::setDefault(before);
}

TEST_F(HandlerInitiateTest, TranslatorTakesTheActiveLanguageOfTheStore)
{
    CPokerTranslator* translator = CPokerTranslator::Instance();
    const QString before = translator->GetCurrentLanguage();
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetActiveLanguage("PT-BR");
    }
    m_pHandler->CreateTranslator();
    EXPECT_EQ(translator->GetCurrentLanguage(), QString("PT-BR"));
    EXPECT_TRUE(translator->ContainsTranslatableModule(ETM_SHARED));
    EXPECT_TRUE(translator->ContainsTranslatableModule(ETM_BRAND_TRANSLATIONS));
    EXPECT_FALSE(translator->ContainsTranslatableModule(ETM_CLIENT_TRANSLATIONS));
    translator->SetLanguage(before);
}

TEST_F(HandlerInitiateTest, SpeedLimitRangesComeFromTheConfiguration)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.xml");
    // Children are visited by name: "b" comes after "a10" and overwrites key 1.
    xmltest::WriteFile(path, R"(<?xml version="1.0"?><config>
  <param name="GamesTabTourneySpeedLimitRanges">
    <param name="b" enum_id="EGTTSLR_TURBO_MIN" value="6"/>
    <param name="a10" enum_id="EGTTSLR_TURBO_MIN" value="4"/>
    <param name="a2" enum_id="EGTTSLR_TURBO_MAX" value="10"/>
    <param name="c" enum_id="0" value="abc"/>
  </param>
</config>)");
    PokerConfig config(xmltest::W(path));
    config.load();
    m_pHandler->ReadGameTabPreferencesFrom(config);

    CPDataHolder holder = m_pHandler->GetDataHolder();
    EXPECT_EQ(holder->GetGamesTabTourSpeedLimitsRange(EGTTSLR_TURBO_MIN), 6);
    EXPECT_EQ(holder->GetGamesTabTourSpeedLimitsRange(EGTTSLR_TURBO_MAX), 10);
    // A value that is not a number is kept as -1, unlike a key never given (0).
    EXPECT_EQ(holder->GetGamesTabTourSpeedLimitsRange(EGTTSLR_NO_TURBO), -1);
    EXPECT_EQ(holder->GetGamesTabTourSpeedLimitsRange(EGTTSLR_UNKNOWN), 0);
}

// The start against a loopback game server, with a factory that records the
// order in which the top-level modules are made.
class HandlerStartTest : public CPeerHandlerFixture
{
protected:
    void SetUp() override
    {
        CPeerHandlerFixture::SetUp();
        m_pHandler->SetModuleFactoryForTests(
            [this](EPokerModules type, long long code, RIraviObject*, CPokerSharedPointer<RIraviObject>& module) {
                auto* made = new CTestTopModule(type, static_cast<unsigned long long>(code));
                std::lock_guard<std::mutex> lock(m_orderMutex);
                m_order.push_back(type);
                m_byType[type] = made;
                module = CPokerSharedPointer<RIraviObject>(made);
                m_keep.push_back(module);
            },
            [](RIraviObject*) {});
    }
    CTestTopModule* MadeOf(EPokerModules type)
    {
        std::lock_guard<std::mutex> lock(m_orderMutex);
        return m_byType.count(type) ? m_byType[type] : nullptr;
    }

    std::mutex m_orderMutex;
    std::vector<EPokerModules> m_order;
    std::map<EPokerModules, CTestTopModule*> m_byType;
};

TEST_F(HandlerStartTest, SelectedModuleOfTheLobbyIsNoneWithoutALobby)
{
    EXPECT_EQ(m_pHandler->GetMainLobbySelectedModule(), EPM_UNKNOWN);
    EXPECT_EQ(GetCommonHandlerClient(), m_pHandler);
}

// The lobby first, then the dialog manager; the lobby hears that the link
// opened although the link opened before the lobby existed.
TEST_F(HandlerStartTest, StartMakesTheLobbyThenTheDialogManagerAndTellsTheLobbyTheLinkOpened)
{
    ASSERT_TRUE(server.Listen());
    CServerConfig config = m_pHandler->GetServerConfig();
    config.m_vecServers = {{"localhost", server.Port()}};
    m_pHandler->SetServerConfig(config);
    InitiateAndSettle();
    {
        std::lock_guard<std::mutex> lock(m_orderMutex);
        EXPECT_EQ(m_order, (std::vector<EPokerModules>{EPM_LOBBY_WIDGET, EPM_DIALOG_MANAGER}));
    }
    CTestTopModule* lobby = MadeOf(EPM_LOBBY_WIDGET);
    CTestTopModule* manager = MadeOf(EPM_DIALOG_MANAGER);
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(lobby->Ids(), (std::vector<int>{EPN_CREATE_MODULE, EPN_SHOW_MODULE, EPN_CLIENT_CONNECTION_TRACKING}));
    EXPECT_EQ(manager->Ids(), (std::vector<int>{EPN_CREATE_MODULE, EPN_SHOW_MODULE}));
    auto* tracking = dynamic_cast<CClientConnectionTrackingNotification*>(lobby->At(2).get());
    ASSERT_NE(tracking, nullptr);
    EXPECT_EQ(tracking->GetClientConnectionTracking(), ECCT_CONNECTION_OPENED);
}

} // namespace
