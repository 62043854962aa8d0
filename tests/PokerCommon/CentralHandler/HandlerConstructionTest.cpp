// Start-up configuration of the central handler: settings defaults, the
// player's default-configuration file, serials, settings mode, nickname
// limits, timers, main-menu modules and supported casinos.
#include "HandlerTestSupport.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/DataStore/CServerConfig.h"
#include "PokerCommon/Xml/CXMLWrapperInterface.h"
#include "lobby/Styles/CPokerStyles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>

namespace {

// The direct children of the default-configuration file's root, with the root's name.
struct SDefaultFile
{
    bool exists = false;
    std::string root;
    std::map<std::string, std::string> elements;
    int childCount = 0;
};

SDefaultFile ReadDefaultFile()
{
    SDefaultFile result;
    CXMLWrapperInterface* xml = CXMLWrapperInterface::CreateXMLWrapperObject();
    if (xml->Open(CCommonHandler::GetDefaultConfigPath().toStdWString(), XML_MODE_READ)) {
        result.exists = true;
        const int root = xml->GetRootTag();
        xml->GetName(root, result.root);
        result.childCount = xml->GetChildCount(root);
        for (int i = 0; i < result.childCount; ++i) {
            const int child = xml->GetChildAt(root, i);
            std::string name, value;
            xml->GetName(child, name);
            xml->GetValue(child, value);
            result.elements[name] = value;
        }
    }
    CXMLWrapperInterface::DestroyXMLWrapperObject(xml);
    return result;
}

void WriteDefaultFile(const std::string& content)
{
    const QString path = CCommonHandler::GetDefaultConfigPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
    file.write(content.c_str());
    file.close();
}

} // namespace

class HandlerConstructionTest : public CHandlerFixture
{
protected:
    void SetUp() override
    {
        QFile::remove(CCommonHandler::GetDefaultConfigPath());
        m_savedLanguages = getPokerStylesFunction()->languages;
        // The styles record takes the offered languages from the configuration
        // while the handler is made.
        m_languagesConfig = WriteLanguagesConfig();
        SetHelpersConfigForTest(m_languagesConfig.get());
        CHandlerFixture::SetUp();
    }
    void TearDown() override
    {
        CHandlerFixture::TearDown();
        SetHelpersConfigForTest(nullptr);
        getPokerStylesFunction()->languages = m_savedLanguages;
        QFile::remove(CCommonHandler::GetDefaultConfigPath());
    }

    // Makes the handler's loaders read these configuration items.
    void UseConfig(const std::string& items)
    {
        const QString path = m_configDir.filePath("poker_config_" + QString::number(++m_configCount) + ".xml");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<poker_config>\n");
        file.write(items.c_str());
        file.write("\n</poker_config>\n");
        file.close();
        m_config = std::make_unique<PokerConfig>(path.toStdWString());
        m_config->load();
        m_pHandler->SetStartupConfigForTests(m_config.get(), path.toStdWString());
    }

    std::map<std::string, std::string> Settings() { return m_pHandler->GetDataHolder()->GetSettingsData().GetSettingsMap(); }

    QTemporaryDir m_configDir;
    int m_configCount = 0;
    std::unique_ptr<PokerConfig> m_config;
    std::unique_ptr<PokerConfig> WriteLanguagesConfig()
    {
        const QString path = m_configDir.filePath("poker_config_languages.xml");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<poker_config><param name=\"settings.languages\">"
                       "<param name=\"1\">en</param><param name=\"2\">de</param><param name=\"3\">it</param>"
                       "</param></poker_config>\n");
        file.close();
        auto config = std::make_unique<PokerConfig>(path.toStdWString());
        config->load();
        return config;
    }

    std::vector<std::string> m_savedLanguages;
    std::unique_ptr<PokerConfig> m_languagesConfig;
};

TEST_F(HandlerConstructionTest, ConstructionStoresTheLoadedSettingsAsSystemSettingsAndTheStartValues)
{
    // A second handler, built over a file that names the player's language.
    CCommonHandler::DestroyGlobalInstance();
    WriteDefaultFile("<defines><default-language>de</default-language></defines>\n");
    m_pHandler = CCommonHandler::GetInstance();

    CPDataHolder data = m_pHandler->GetDataHolder();
    const auto& settings = data->GetSettingsData();
    EXPECT_EQ(settings.GetSettingsMap().at("LanguageSection"), "de");
    EXPECT_EQ(settings.GetSystemSettings(), settings.GetSettingsMap());
    EXPECT_TRUE(m_pHandler->IsDefaultLanguageKnown());
    EXPECT_EQ(data->GetDefaultLanguageCode(), "de");
    EXPECT_EQ(data->GetTourTimingInterval(), 15);
    EXPECT_FALSE(data->GetSoftwareSerial().empty());
    EXPECT_EQ(getPokerStylesFunction()->casinoName, m_pHandler->GetServerConfig().m_sCasinoName);
    // Not configured in the shipped configuration.
    EXPECT_EQ(getPokerStylesFunction()->updateAppUrlId, "macos_update_appstore");
    EXPECT_EQ(m_pHandler->GetZMRJackpotUpdateTime(), -1);
    EXPECT_EQ(m_pHandler->GetZMRJackpotUpdatePercentage(), -1.0);
    EXPECT_EQ(m_pHandler->GetZMRJackpotUpdateInterval(), -1);
}

TEST_F(HandlerConstructionTest, DefaultSettingsComeFromEveryDefaultsNode)
{
    UseConfig(R"(
  <param name="dl.pokerclient.settings">
    <param name="sound" value="1"/>
    <param name="novalue"/>
    <param name="shared" value="from-client-settings"/>
  </param>
  <param name="dl.settings.defaults">
    <param name="deck" enum_id="4" value="ignored"/>
    <param name="shared" value="from-defaults"/>
  </param>
  <param name="grinder.settings.defaults">
    <param name="deck" enum_id="7"/>
  </param>
  <param name="settings.screen.defaults">
    <param name="chat">off</param>
  </param>
  <param name="dl.settings.table.themes.editor.default">
    <param name="cash" enum_id="0"><param name="backround">1</param><param name="pattern">2</param><param name="felt">3</param></param>
    <param name="speed" enum_id="1"><param name="background">5</param><param name="felt">6</param></param>
    <param name="unknown" enum_id="9"><param name="felt">6</param></param>
  </param>)");

    std::map<std::string, std::string> settings{{"kept", "x"}};
    EXPECT_TRUE(m_pHandler->ReadDefaultSettings(settings));
    const std::map<std::string, std::string> expected{
        {"kept", "x"},
        {"sound", "1"},
        {"novalue", ""},
        {"shared", "from-defaults"},
        {"deck", "4"},
        {"chat", "off"},
        {"TableThemeEditorCashTables", "background=1;pattern=2;felt=3;"},
        // "background" is not the child's name: only the felt is read.
        {"TableThemeEditorSpeedTables", "background=-1;pattern=-1;felt=6;"},
    };
    EXPECT_EQ(settings, expected);

    // Grinder mode adds its own defaults over the common ones.
    m_pHandler->GetDataHolder()->SetPlayerSettingsMode(1);
    settings.clear();
    m_pHandler->ReadDefaultSettings(settings);
    EXPECT_EQ(settings.at("deck"), "7");

    UseConfig("<param name=\"settings.screen.defaults\"><param name=\"chat\">on</param></param>");
    settings.clear();
    EXPECT_FALSE(m_pHandler->ReadDefaultSettings(settings));
    EXPECT_EQ(settings, (std::map<std::string, std::string>{{"chat", "on"}}));
}

TEST_F(HandlerConstructionTest, LoadConfigPutsTheDefaultsInTheSettingsMap)
{
    UseConfig(R"(<param name="dl.pokerclient.settings"><param name="sound" value="1"/></param>
                 <default-language>it</default-language>)");
    m_pHandler->GetDataHolder()->GetSettingsData().SetSetting("player", "mine");
    EXPECT_TRUE(m_pHandler->LoadConfig());
    const auto settings = Settings();
    EXPECT_EQ(settings.at("sound"), "1");
    EXPECT_EQ(settings.at("player"), "mine");
    EXPECT_EQ(settings.at("LanguageSection"), "it");
}

TEST_F(HandlerConstructionTest, AutoTopUpDefaultsFromTheOlderKeys)
{
    std::map<std::string, std::string> none;
    m_pHandler->ReadDefaultAutoTopup(none);
    EXPECT_EQ(none, (std::map<std::string, std::string>{
                        {"auto_top_up_check1", "0"}, {"auto_top_up_dropdown", "0"}, {"auto_top_up_radio3", "0"},
                        {"auto_top_up_radio8", "0"}, {"auto_top_up_radio9", "0"}, {"auto_top_up_radio1", "0"},
                        {"auto_top_up_radio2", "0"}, {"auto_top_up_radio4", "0"}, {"auto_top_up_radio10", "0"},
                        {"auto_top_up_textInputAmount", "50"}}));

    std::map<std::string, std::string> older{{"enable_AutoTopUp", "1"},
                                             {"initial_buy_in_option", "3"},
                                             {"out_of_chips_option", "1"},
                                             {"below_default_stack_option", "2"}};
    m_pHandler->ReadDefaultAutoTopup(older);
    EXPECT_EQ(older.at("auto_top_up_check1"), "1");
    EXPECT_EQ(older.at("auto_top_up_dropdown"), "3");
    EXPECT_EQ(older.at("auto_top_up_radio3"), "1");
    EXPECT_EQ(older.at("auto_top_up_radio8"), "1");
    EXPECT_EQ(older.at("auto_top_up_radio9"), "2");
    EXPECT_EQ(older.at("enable_AutoTopUp"), "1");
    EXPECT_EQ(older.at("auto_top_up_textInputAmount"), "50");
}

TEST_F(HandlerConstructionTest, LanguageFromTheDefaultFileOrTheConfiguration)
{
    UseConfig("<default-language>en</default-language>");
    struct SCase
    {
        const char* file; // nullptr: no file
        bool known;
        const char* language;
        const char* registryFolder;
    };
    const SCase cases[] = {
        {nullptr, true, "en", ""},
        {"<defines><default-language>de</default-language><registry-folder>reg</registry-folder></defines>", true,
         "de", "reg"},
        // Any root name is read.
        {"<other><default-language>it</default-language></other>", true, "it", ""},
        // The folder counts only with a language in the file.
        {"<defines><registry-folder>reg</registry-folder></defines>", true, "en", ""},
        {"not xml", true, "en", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        QFile::remove(CCommonHandler::GetDefaultConfigPath());
        if (c.file)
            WriteDefaultFile(c.file);
        {
            CPDataHolder data = m_pHandler->GetDataHolder();
            data->SetRegistryFolder("");
            data->SetDefaultLanguageCodeValue("");
        }
        m_pHandler->LoadLanguages();
        EXPECT_EQ(m_pHandler->LoadDefaultConfig(), c.known);
        CPDataHolder data = m_pHandler->GetDataHolder();
        EXPECT_EQ(data->GetDefaultLanguageCode(), c.language);
        EXPECT_EQ(Settings().at("LanguageSection"), c.language);
        EXPECT_EQ(data->GetRegistryFolder(), c.registryFolder);
    }

    // No language anywhere: nothing is stored.
    UseConfig("<network-name>x</network-name>");
    QFile::remove(CCommonHandler::GetDefaultConfigPath());
    m_pHandler->GetDataHolder()->GetSettingsData().RemoveSetting("LanguageSection");
    EXPECT_FALSE(m_pHandler->LoadDefaultConfig());
    std::string value;
    EXPECT_FALSE(m_pHandler->GetDataHolder()->GetSettingsData().GetSetting("LanguageSection", value));
}

TEST_F(HandlerConstructionTest, ActiveLanguageIsWrittenUnderDefinesAndReadBack)
{
    const std::string serial = m_pHandler->GetDataHolder()->GetSoftwareSerial();
    m_pHandler->LoadLanguages();
    EXPECT_TRUE(m_pHandler->SetActiveLanguage("it"));
    m_pHandler->SaveUserNameToDefaultConfig("player1");

    const SDefaultFile file = ReadDefaultFile();
    ASSERT_TRUE(file.exists);
    EXPECT_EQ(file.root, "defines");
    EXPECT_EQ(file.elements, (std::map<std::string, std::string>{
                                 {"software-serial", serial}, {"default-language", "it"}, {"username", "player1"}}));

    m_pHandler->GetDataHolder()->SetDefaultLanguageCodeValue("en");
    EXPECT_TRUE(m_pHandler->LoadDefaultConfig());
    EXPECT_EQ(m_pHandler->GetDataHolder()->GetDefaultLanguageCode(), "it");

    // Writing again replaces the element instead of adding one.
    m_pHandler->SetActiveLanguage("de");
    EXPECT_EQ(ReadDefaultFile().elements.at("default-language"), "de");
    EXPECT_EQ(ReadDefaultFile().childCount, 3);
}

TEST_F(HandlerConstructionTest, SoftwareSerialIsMadeOnceAndKept)
{
    // First run: the file is made with the root and the one serial.
    QFile::remove(CCommonHandler::GetDefaultConfigPath());
    m_pHandler->LoadSoftwareSerial();
    SDefaultFile file = ReadDefaultFile();
    ASSERT_TRUE(file.exists);
    EXPECT_EQ(file.root, "defines");
    EXPECT_EQ(file.childCount, 1);
    const std::string serial = file.elements["software-serial"];
    EXPECT_FALSE(serial.empty());
    EXPECT_EQ(m_pHandler->GetDataHolder()->GetSoftwareSerial(), serial);

    m_pHandler->GetDataHolder()->SetSoftwareSerial("");
    m_pHandler->LoadSoftwareSerial();
    EXPECT_EQ(m_pHandler->GetDataHolder()->GetSoftwareSerial(), serial);
    EXPECT_EQ(ReadDefaultFile().childCount, 1);

    // An element with empty text stays empty.
    WriteDefaultFile("<defines><software-serial></software-serial></defines>");
    m_pHandler->LoadSoftwareSerial();
    EXPECT_EQ(m_pHandler->GetDataHolder()->GetSoftwareSerial(), "");
    EXPECT_EQ(ReadDefaultFile().elements.at("software-serial"), "");
}

TEST_F(HandlerConstructionTest, PlayerSettingsModeFromTheFirstCheckedItem)
{
    struct SCase
    {
        const char* items;
        int mode;
    };
    const SCase cases[] = {
        {R"(<param name="b_grinder" checked="true" enum_id="1"/><param name="a_normal" checked="false" enum_id="0"/>)", 1},
        // Name order decides between two checked items.
        {R"(<param name="b_normal" checked="true" enum_id="0"/><param name="a_grinder" checked="true" enum_id="1"/>)", 1},
        {R"(<param name="a_normal" checked="true" enum_id="0"/><param name="b_grinder" checked="true" enum_id="1"/>)", 0},
        {R"(<param name="grinder" checked="True" enum_id="1"/>)", 0},
        {"", 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.items);
        UseConfig(std::string("<param name=\"PlayerSettingsMode\">") + c.items + "</param>");
        m_pHandler->GetDataHolder()->SetPlayerSettingsMode(5);
        m_pHandler->LoadPlayerSettingsMode();
        EXPECT_EQ(m_pHandler->GetDataHolder()->GetPlayerSettingsMode(), c.mode);
    }
}

TEST_F(HandlerConstructionTest, LimitsTimersAndPrefixFromTheConfiguration)
{
    struct SCase
    {
        const char* items;
        int minNick, maxNick;
        long long inactivityMs;
        int waitSeconds;
        const char* prefix;
    };
    const SCase cases[] = {
        {"<min-nickname-length>3</min-nickname-length><max-nickname-length>12</max-nickname-length>"
         "<Inactivity_Timer>5</Inactivity_Timer><secondsWaitForResponse>7</secondsWaitForResponse>"
         "<vqs-urls-prefix>pre_</vqs-urls-prefix>",
         3, 12, 300000, 7, "pre_"},
        // Zero or missing leaves the store's values.
        {"<Inactivity_Timer>0</Inactivity_Timer><secondsWaitForResponse>0</secondsWaitForResponse>", -1, -1, 0, 0,
         ""},
        {"<network-name>x</network-name>", -1, -1, 0, 0, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.items);
        {
            CPDataHolder data = m_pHandler->GetDataHolder();
            data->SetInactivityTimer(0);
            data->SetSecWaitForBeforelogoutmsgResponse(0);
        }
        UseConfig(c.items);
        m_pHandler->LoadConfig();
        CPDataHolder data = m_pHandler->GetDataHolder();
        EXPECT_EQ(data->GetMinNicknameLength(), c.minNick);
        EXPECT_EQ(data->GetMaxNicknameLength(), c.maxNick);
        EXPECT_EQ(data->GetInactivityTimer(), c.inactivityMs);
        EXPECT_EQ(data->GetSecWaitForBeforelogoutmsgResponse(), c.waitSeconds);
        EXPECT_EQ(data->GetUrlsPrefix(), c.prefix);
    }
}

TEST_F(HandlerConstructionTest, RegulationAndExternalBalanceReadFromTheFile)
{
    UseConfig("<regulation>2</regulation><external_balance>1</external_balance>");
    m_pHandler->LoadRegulationData();
    CPDataHolder data = m_pHandler->GetDataHolder();
    EXPECT_EQ(data->GetRegulationData().m_iRegulationType, 2);
    EXPECT_EQ(data->GetExternalBalanceType(), 1);
}

TEST_F(HandlerConstructionTest, MainMenuModulesMissionsInHeaderAndTimeouts)
{
    UseConfig(R"(
  <param name="dl.pokerclient.modules">
    <param name="01_home" visible="true" enum_id="3" vqs_key="home_key" translation_key="txt_home"/>
    <param name="02_hidden" visible="false" enum_id="4"/>
    <param name="03_shop" visible="true" enum_id="5" target="external"/>
  </param>
  <param name="dl.pokerclient.modules.settings">
    <param name="missions" show_in_header="true"/>
  </param>
  <param name="poker-lobby"><param name="load_poker_module_on_enter">true</param></param>
  <hhreplayer.Timeout>9</hhreplayer.Timeout>
  <external.Balance.Interval>30</external.Balance.Interval>)");
    m_pHandler->ReadModulesOrder();
    {
        CPDataHolder data = m_pHandler->GetDataHolder();
        const auto& menu = data->GetMainMenuRow();
        ASSERT_EQ(menu.size(), 2u);
        EXPECT_EQ(int(menu[0].m_eModule), 3);
        EXPECT_EQ(menu[0].m_sVQSKey, "home_key");
        EXPECT_EQ(menu[0].m_sTranslationKey, "txt_home");
        EXPECT_FALSE(menu[0].m_bExternal);
        EXPECT_EQ(int(menu[1].m_eModule), 5);
        EXPECT_TRUE(menu[1].m_bExternal);
        ASSERT_EQ(data->GetInvisibleLobbyModules().size(), 1u);
        EXPECT_EQ(int(data->GetInvisibleLobbyModules()[0].m_eModule), 112);
        EXPECT_TRUE(data->GetLoadPokerModuleOnEnter());
        EXPECT_EQ(data->GetHHReplayerNotifTimeOut(), 9);
        EXPECT_EQ(data->GetExterbalBalanceInterval(), 30);
    }

    // Missions already in the menu: no invisible module is added.
    CCommonHandler::DestroyGlobalInstance();
    m_pHandler = CCommonHandler::GetInstance();
    UseConfig(R"(
  <param name="dl.pokerclient.modules"><param name="m" visible="true" enum_id="112"/></param>
  <param name="dl.pokerclient.modules.settings"><param name="missions" show_in_header="true"/></param>)");
    m_pHandler->ReadModulesOrder();
    CPDataHolder data = m_pHandler->GetDataHolder();
    EXPECT_EQ(data->GetMainMenuRow().size(), 1u);
    EXPECT_TRUE(data->GetInvisibleLobbyModules().empty());
    EXPECT_EQ(data->GetHHReplayerNotifTimeOut(), -1);
}

TEST_F(HandlerConstructionTest, SupportedCasinoFromTheDefaultFileReplacesTheServers)
{
    UseConfig(R"(
  <param name="supported.casinos">
    <param name="alpha">
      <param name="casino-long-name">Alpha Long</param>
      <param name="casino-short-name">Alpha</param>
      <param name="casino-skin">askin</param>
      <param name="systemId">7</param>
      <param name="regulation">3</param>
      <param name="server.list">
        <param name="s1" address="10.0.0.1" port="443"/>
        <param name="s2" address="" port="443"/>
        <param name="s3" address="10.0.0.3" port="0"/>
        <param name="s4" address="10.0.0.4" port="8443"/>
      </param>
    </param>
    <param name="beta"><param name="casino-skin">bskin</param></param>
  </param>)");
    const CServerConfig original = m_pHandler->GetServerConfig();

    // A casino not in the list changes nothing; "casino-name" wins over "default-casino".
    WriteDefaultFile("<defines><default-casino>alpha</default-casino><casino-name>gamma</casino-name></defines>");
    m_pHandler->ReadLoginSupportedCasinosData();
    EXPECT_EQ(m_pHandler->GetServerConfig().m_sCasinoName, original.m_sCasinoName);
    EXPECT_EQ(m_pHandler->GetDataHolder()->GetLoginSupportedCasinos().size(), 2u);

    WriteDefaultFile("<defines><casino-name>alpha</casino-name><default-casino>beta</default-casino></defines>");
    m_pHandler->ReadLoginSupportedCasinosData();
    const CServerConfig server = m_pHandler->GetServerConfig();
    EXPECT_EQ(server.m_sCasinoName, "alpha");
    EXPECT_EQ(server.m_sCasinoSkin, "askin");
    // Names in order: the long name is set before the short name sets both.
    EXPECT_EQ(server.m_sCasinoShortName, "Alpha");
    EXPECT_EQ(server.m_sCasinoLongName, "Alpha");
    EXPECT_EQ(server.m_sSystemId, "7");
    EXPECT_EQ(server.m_vecServers,
              (std::vector<std::pair<std::string, int>>{{"10.0.0.1", 443}, {"10.0.0.4", 8443}}));
    EXPECT_EQ(server.m_bUseSSL, original.m_bUseSSL);
    EXPECT_EQ(m_pHandler->GetDataHolder()->GetRegulationData().m_iRegulationType, 3);
    EXPECT_EQ(getPokerStylesFunction()->casinoName, "alpha");
}

TEST_F(HandlerConstructionTest, BettingButtonsFromTheConfigurationWriteTheirSettingKeys)
{
    {
        CPDataHolder data = m_pHandler->GetDataHolder();
        std::map<std::string, std::string> settings;
        data->AddBettingButton(settings, 40, 3, 75, true);
        EXPECT_EQ(settings, (std::map<std::string, std::string>{{"settings_pre_flop_btn2_type", "3"},
                                                                {"settings_pre_flop_btn2_value", "75"},
                                                                {"settings_pre_flop_btn2_value_new", "750"}}));
        // Outside the eight buttons: kept, but no setting.
        settings.clear();
        data->AddBettingButton(settings, 47, 1, 2, true);
        EXPECT_TRUE(settings.empty());
        SBettingTypeValue preset;
        ASSERT_TRUE(data->GetBettingButton(47, preset));
        EXPECT_EQ(preset.m_iType, 1);
        EXPECT_EQ(preset.m_iValue, 2);
        data->AddBettingButton(settings, 47, 4, 5, false);
        ASSERT_TRUE(data->GetBettingButton(47, preset));
        EXPECT_EQ(preset.m_iType, 4);
        EXPECT_EQ(preset.m_iValue, 5);
        EXPECT_FALSE(data->GetBettingButton(38, preset));
    }

    UseConfig(R"(<param name="betting.buttons">
    <param name="a" enum_id="39" type="2" value="50"/>
    <param name="b" enum_id="46" type="1"/>
  </param>)");
    m_pHandler->ReadModulesOrder();
    const auto settings = Settings();
    EXPECT_EQ(settings.at("settings_pre_flop_btn1_type"), "2");
    EXPECT_EQ(settings.at("settings_pre_flop_btn1_value"), "50");
    EXPECT_EQ(settings.at("settings_post_flop_btn4_type"), "1");
    EXPECT_EQ(settings.at("settings_post_flop_btn4_value"), "-1");
    EXPECT_EQ(settings.count("settings_pre_flop_btn1_value_new"), 0u);
}
