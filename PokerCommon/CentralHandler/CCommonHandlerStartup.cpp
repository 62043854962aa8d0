// What the central handler reads before it can connect: the server
// configuration, languages, regulation, settings defaults, the player's own
// default-configuration file (language, software serial, casino), serials,
// nickname limits, main-menu modules and the supported casinos.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/DataStore/CServerConfig.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Platform/PokerPlatform.h"
#include "PokerCommon/Xml/CXMLWrapperInterface.h"
#include "lobby/Styles/CPokerStyles.h"
#include "lobby/Styles/CTableThemesEditorDecoder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr int kMissionsModuleType = 112;

// The document of the default-configuration file, closed (and written back
// when opened for writing) and destroyed with this guard.
class CDefaultConfigFile
{
public:
    explicit CDefaultConfigFile(bool write) : m_pXml(CXMLWrapperInterface::CreateXMLWrapperObject())
    {
        const QString path = CCommonHandler::GetDefaultConfigPath();
        if (write)
            QDir().mkpath(QFileInfo(path).absolutePath());
        // An unreadable or missing file reads as empty; a writer still writes it.
        m_bRead = m_pXml && m_pXml->Open(path.toStdWString(), write ? XML_MODE_READ_WRITE : XML_MODE_READ);
    }
    ~CDefaultConfigFile()
    {
        if (m_pXml) {
            m_pXml->Close();
            CXMLWrapperInterface::DestroyXMLWrapperObject(m_pXml);
        }
    }
    CDefaultConfigFile(const CDefaultConfigFile&) = delete;
    CDefaultConfigFile& operator=(const CDefaultConfigFile&) = delete;

    // The text of a direct child of the root; false when there is none.
    bool Read(const std::string& element, std::string& value)
    {
        const int id = Find(element);
        if (id < 0)
            return false;
        value.clear();
        m_pXml->GetValue(id, value);
        return true;
    }
    int Find(const std::string& element)
    {
        if (!m_pXml)
            return -1;
        const int root = m_pXml->GetRootTag();
        return root < 0 ? -1 : m_pXml->FindChildByName(root, element, true);
    }
    // The element under the root, appended (with the root "defines" when
    // there is none) when missing; -1 when it cannot be made.
    int FindOrCreate(const std::string& element)
    {
        if (!m_pXml)
            return -1;
        const int found = Find(element);
        if (found >= 0)
            return found;
        int root = m_pXml->GetRootTag();
        if (root < 0)
            root = m_pXml->CreateRoot("defines");
        return root < 0 ? -1 : m_pXml->CreateSubElement(root, element, -1);
    }
    CXMLWrapperInterface* Xml() { return m_pXml; }

private:
    CXMLWrapperInterface* m_pXml;
    bool m_bRead = false;
};

bool WriteDefaultConfigElement(const char* operation, const std::string& element, const std::string& value)
{
    CDefaultConfigFile file(true);
    const int id = file.FindOrCreate(element);
    if (id < 0) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s:Can't create element %s'\n", operation, element.c_str());
        return false;
    }
    file.Xml()->SetValue(id, value);
    return true;
}

} // namespace

QString CCommonHandler::GetDefaultConfigPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/default_config.xml");
}

void CCommonHandler::SetStartupConfigForTests(PokerConfig* config, const std::wstring& path)
{
    m_pStartupConfig = config;
    m_sStartupConfigPath = path;
}

PokerConfig& CCommonHandler::StartupConfig() const
{
    return m_pStartupConfig ? *m_pStartupConfig : *getPokerConfigInstance();
}

bool CCommonHandler::LoadConfig()
{
    CPDataHolder data = GetDataHolder();
    PokerConfig& config = StartupConfig();
    // 1. The server configuration is read when the server side is built.
    // 2.
    LoadLanguages();
    LoadRegulationData();
    m_TablePositioner.LoadConfiguration();
    // 3.
    LoadPlayerSettingsMode();
    // 4. Defaults over the current settings.
    std::map<std::string, std::string> settings = data->GetSettingsData().GetSettingsMap();
    ReadDefaultSettings(settings);
    data->GetSettingsData().SetSettingsMap(settings);
    // 5.-6.
    m_bDefaultLanguageKnown = LoadDefaultConfig();
    LoadSoftwareSerial();
    LoadHardwareSerial();
    LoadNicknameRestrictions();
    // 7.-9.
    const int inactivityMinutes = config.GetValueAsInt("Inactivity_Timer", -1);
    if (inactivityMinutes > 0) {
        data->SetInactivityTimer(static_cast<long long>(inactivityMinutes) * 60000);
    }
    const int waitSeconds = config.GetValueAsInt("secondsWaitForResponse", -1);
    if (waitSeconds > 0)
        data->SetSecWaitForBeforelogoutmsgResponse(waitSeconds);
    data->SetUrlsPrefix(config.GetValue("vqs-urls-prefix"));
    return true;
}

bool CCommonHandler::LoadLanguages()
{
    CPDataHolder data = GetDataHolder();
    for (const std::string& code : getPokerStylesFunction()->languages)
        data->AddLanugage(code, code);
    data->SetDefaultLanguageCode(StartupConfig().GetValue("default-language"));
    return true;
}

bool CCommonHandler::LoadRegulationData()
{
    CXMLWrapperInterface* xml = CXMLWrapperInterface::CreateXMLWrapperObject();
    if (xml && xml->Open(m_sStartupConfigPath, XML_MODE_READ)) {
        const int root = xml->GetRootTag();
        int value = 0;
        const int regulation = xml->FindChildByName(root, "regulation", true);
        if (regulation >= 0 && xml->GetValue(regulation, value))
            GetDataHolder()->SetRegulationType(value);
        const int externalBalance = xml->FindChildByName(root, "external_balance", true);
        if (externalBalance >= 0 && xml->GetValue(externalBalance, value))
            GetDataHolder()->SetExternalBalanceType(value);
    }
    CXMLWrapperInterface::DestroyXMLWrapperObject(xml);
    return true;
}

void CCommonHandler::LoadPlayerSettingsMode()
{
    // Children are visited in name order; the check is case-sensitive.
    int mode = 0;
    for (const auto& [name, item] : StartupConfig()["PlayerSettingsMode"].m_mapChildren) {
        if (item.GetCustomAttribute("checked") == "true") {
            mode = static_cast<int>(item.GetEnumAttribute("enum_id"));
            break;
        }
    }
    GetDataHolder()->SetPlayerSettingsMode(mode);
}

namespace {

void ReadEnumOrValueDefaults(const SPokerConfigItem& node, std::map<std::string, std::string>& settings)
{
    for (const auto& [name, item] : node.m_mapChildren) {
        const long long enumId = item.GetEnumAttribute("enum_id");
        settings[name] = enumId >= 0 ? std::to_string(enumId) : item.GetCustomAttribute("value");
    }
}

} // namespace

bool CCommonHandler::ReadDefaultSettings(std::map<std::string, std::string>& settings)
{
    PokerConfig& config = StartupConfig();
    bool any = false;
    for (const auto& [name, item] : config["dl.pokerclient.settings"].m_mapChildren) {
        settings[name] = item.GetCustomAttribute("value");
        any = true;
    }
    const int mode = GetDataHolder()->GetPlayerSettingsMode();
    ReadEnumOrValueDefaults(config["dl.settings.defaults"], settings);
    if (mode == 1)
        ReadGrinderDefaultSettings(settings);
    for (const auto& [name, item] : config["settings.screen.defaults"].m_mapChildren)
        settings[name] = item.m_sValue;
    for (const auto& [name, tableType] : config["dl.settings.table.themes.editor.default"].m_mapChildren) {
        STableThemeEditorSettingsData theme;
        theme.background = tableType["backround"].GetValueAsInt(-1);
        theme.pattern = tableType["pattern"].GetValueAsInt(-1);
        theme.felt = tableType["felt"].GetValueAsInt(-1);
        const QString key = CTableThemesEditorDecoder::GetTableTypeSettingsKey(
            static_cast<ETableThemeEditorType>(tableType.GetEnumAttribute("enum_id")));
        // A table type the editor does not know has no setting to fill.
        if (!key.isEmpty())
            settings[key.toStdString()] = CTableThemesEditorDecoder::GetTableThemesEditorSettingsValue(theme);
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s, Apply Default Settings\n", "ReadDefaultSettings");
    return any;
}

void CCommonHandler::ReadGrinderDefaultSettings(std::map<std::string, std::string>& settings)
{
    ReadEnumOrValueDefaults(StartupConfig()["grinder.settings.defaults"], settings);
}

void CCommonHandler::ReadDefaultAutoTopup(std::map<std::string, std::string>& settings)
{
    const auto valueOf = [&settings](const char* key) {
        const auto it = settings.find(key);
        return it == settings.end() ? std::string("0") : it->second;
    };
    const bool hasInitialOption = settings.count("initial_buy_in_option") > 0;
    // Read every older value before writing any current one.
    const std::string check = valueOf("enable_AutoTopUp");
    const std::string dropdown = valueOf("initial_buy_in_option");
    const std::string outOfChips = valueOf("out_of_chips_option");
    const std::string belowStack = valueOf("below_default_stack_option");
    settings["auto_top_up_check1"] = check;
    settings["auto_top_up_dropdown"] = dropdown;
    settings["auto_top_up_radio3"] = hasInitialOption ? "1" : "0";
    settings["auto_top_up_radio8"] = outOfChips;
    settings["auto_top_up_radio9"] = belowStack;
    for (const char* key : {"auto_top_up_radio1", "auto_top_up_radio2", "auto_top_up_radio4", "auto_top_up_radio10"})
        settings[key] = "0";
    settings["auto_top_up_textInputAmount"] = "50";
}

bool CCommonHandler::LoadDefaultConfig()
{
    CPDataHolder data = GetDataHolder();
    std::string language;
    bool fromFile = false;
    {
        CDefaultConfigFile file(false);
        fromFile = file.Read("default-language", language);
        std::string folder;
        if (fromFile && file.Read("registry-folder", folder))
            data->SetRegistryFolder(folder);
    }
    if (!fromFile)
        language = StartupConfig().GetValue("default-language");
    if (language.empty())
        return false;
    data->SetDefaultLanguageCode(language);
    data->GetSettingsData().SetSetting("LanguageSection", language);
    return true;
}

void CCommonHandler::LoadSoftwareSerial()
{
    std::string serial;
    {
        CDefaultConfigFile file(true);
        if (!file.Read("software-serial", serial)) {
            const int id = file.FindOrCreate("software-serial");
            if (id < 0) {
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s:Can't create element %s'\n", "LoadSoftwareSerial",
                    "software-serial");
            } else {
                serial = GetSoftwareSerial();
                file.Xml()->SetValue(id, serial);
            }
        }
    }
    GetDataHolder()->SetSoftwareSerial(serial);
}

void CCommonHandler::LoadHardwareSerial()
{
    GetDataHolder()->SetHardwareSerial(GetHardwareSerial());
}

void CCommonHandler::LoadNicknameRestrictions()
{
    PokerConfig& config = StartupConfig();
    CPDataHolder data = GetDataHolder();
    data->SetMinNicknameLength(config.GetValueAsInt("min-nickname-length", -1));
    data->SetMaxNicknameLength(config.GetValueAsInt("max-nickname-length", -1));
}

bool CCommonHandler::SaveDefaultConfig()
{
    const std::string language = GetDataHolder()->GetActiveLanguage();
    WriteDefaultConfigElement("SaveDefaultConfig", "default-language", language);
    return true;
}

bool CCommonHandler::SaveUserNameToDefaultConfig(const std::string& userName)
{
    WriteDefaultConfigElement("SaveUserNameToDefaultConfig", "username", userName);
    return true;
}

void CCommonHandler::SaveCasinoNameToDefaultConfig()
{
    WriteDefaultConfigElement("SaveCasinoNameToDefaultConfig", "casino-name", GetServerConfig().m_sCasinoName);
}

bool CCommonHandler::SetActiveLanguage(const std::string& language)
{
    {
        CPDataHolder data = GetDataHolder();
        data->SetDefaultLanguageCode(language);
        data->SetActiveLanguage(language);
        data->GetSettingsData().SetSetting("LanguageSection", language);
    }
    SaveDefaultConfig();
    return true;
}

void CCommonHandler::ReadModulesOrder()
{
    PokerConfig& config = StartupConfig();
    CPDataHolder data = GetDataHolder();
    std::map<std::string, std::string> settings = data->GetSettingsData().GetSettingsMap();
    for (const auto& [name, item] : config["betting.buttons"].m_mapChildren)
        data->AddBettingButton(settings, static_cast<int>(item.GetEnumAttribute("enum_id")),
                               static_cast<int>(item.GetEnumAttribute("type")),
                               item.GetCustomAttributeAsInt("value", -1), false);
    data->GetSettingsData().SetSettingsMap(settings);
    data->SetLoadPokerModuleOnEnter(config["poker-lobby"]["load_poker_module_on_enter"].GetValueAsBool(false));
    for (const auto& [name, item] : config["dl.pokerclient.modules"].m_mapChildren) {
        if (!item.GetCustomAttributeAsBool("visible"))
            continue;
        SMainMenuItemData module;
        module.m_eModule = static_cast<EPokerModules>(item.GetEnumAttribute("enum_id"));
        module.m_sVQSKey = item.GetCustomAttribute("vqs_key");
        module.m_sTranslationKey = item.GetCustomAttribute("translation_key");
        module.m_bExternal = item.GetCustomAttribute("target") == "external";
        data->AddMainMenuModule(module);
    }
    for (const auto& [name, item] : config["dl.pokerclient.modules.settings"].m_mapChildren) {
        if (name != "missions")
            continue;
        if (!data->HasMainMenuModule(kMissionsModuleType) && item.GetCustomAttributeAsBool("show_in_header")) {
            SMainMenuItemData missions;
            missions.m_eModule = static_cast<EPokerModules>(kMissionsModuleType);
            data->AddInvisibleLobbyModule(missions);
        }
        break;
    }
    data->SetHHReplayerNotifTimeOut(config.GetValueAsInt("hhreplayer.Timeout", -1));
    data->SetExterbalBalanceInterval(config.GetValueAsInt("external.Balance.Interval", -1));
}

void CCommonHandler::ReadLoginSupportedCasinosData()
{
    CPDataHolder data = GetDataHolder();
    std::map<std::string, CLoginSupportedCasino> casinos;
    for (const auto& [casinoName, casinoItem] : StartupConfig()["supported.casinos"].m_mapChildren) {
        CLoginSupportedCasino casino;
        casino.SetCasinoName(casinoName);
        // Children in name order: a long name overrides the short one it follows.
        for (const auto& [name, item] : casinoItem.m_mapChildren) {
            if (name == "casino-skin") {
                casino.SetCasinoSkin(item.m_sValue);
            } else if (name == "casino-short-name") {
                casino.SetCasinoShortName(item.m_sValue);
                casino.SetCasinoLongName(item.m_sValue);
            } else if (name == "casino-long-name") {
                casino.SetCasinoLongName(item.m_sValue);
            } else if (name == "systemId") {
                casino.SetSystemId(PokerConfigText::ToInt(item.m_sValue, 0));
            } else if (name == "regulation") {
                casino.SetRegulation(PokerConfigText::ToInt(item.m_sValue, 0));
            } else if (name == "server.list") {
                CLoginSupportedCasino::TServerList servers;
                for (const auto& [serverName, server] : item.m_mapChildren) {
                    const std::string address = server.GetCustomAttribute("address");
                    const int port = server.GetCustomAttributeAsInt("port", 0);
                    if (!address.empty() && port != 0)
                        servers.emplace_back(address, port);
                }
                casino.SetServerList(servers);
            }
        }
        casinos[casinoName] = casino;
    }
    data->SetLoginSupportedCasinos(casinos);

    std::string chosen;
    {
        CDefaultConfigFile file(false);
        file.Read("default-casino", chosen);
        std::string lastCasino;
        if (file.Read("casino-name", lastCasino))
            chosen = lastCasino;
    }
    CServerConfig server = GetServerConfig();
    const auto it = casinos.find(chosen);
    if (chosen.empty() || chosen == server.m_sCasinoName || it == casinos.end())
        return;
    const CLoginSupportedCasino& casino = it->second;
    server.m_vecServers = casino.GetServerList();
    server.m_sCasinoName = casino.GetCasinoName();
    server.m_sCasinoSkin = casino.GetCasinoSkin();
    server.m_sCasinoShortName = casino.GetCasinoShortName();
    server.m_sCasinoLongName = casino.GetCasinoLongName();
    server.m_sSystemId = std::to_string(casino.GetSystemId());
    SetServerConfig(server);
    data->SetRegulationType(casino.GetRegulation());
    getPokerStylesFunction()->casinoName = casino.GetCasinoName();
}
