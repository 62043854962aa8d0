#include "lobby/Styles/CPokerStyles.h"

#include <utility>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Xml/CXMLWrapperInterface.h"

CPokerStyles CPokerStyles::m_pokerStylesData;

CPokerStyles* CPokerStyles::Get()
{
    return &m_pokerStylesData;
}

CPokerStyles* getPokerStylesFunction()
{
    return &CPokerStyles::m_pokerStylesData;
}

namespace {

void ReadMoneyFormatName(const std::string& name, EMoneyFormat& format)
{
    if (name == "EMF_NORMAL")
        format = EMF_NORMAL;
    else if (name == "EMF_NORMAL_NOZERO")
        format = EMF_NORMAL_NOZERO;
    else if (name == "EMF_ROUND")
        format = EMF_ROUND;
    else if (name == "EMF_COMPACT")
        format = EMF_COMPACT;
}

std::string ReadSeparator(const PokerConfig* config, const char* key)
{
    std::string value = config->GetValueFromNode("formatters", key);
    if (value == "space")
        value = kNbspMarkup;
    return value;
}

// The children's values in the configuration's order (by child name).
void AppendChildValues(const PokerConfig* config, const char* entry, std::vector<std::string>& out)
{
    for (const auto& [name, item] : (*config)[entry].m_mapChildren)
        out.push_back(item.m_sValue.empty() ? name : item.m_sValue);
}

// Every element is found by a depth-first search from the root.
void ReadCards(CXMLWrapperInterface* xml, int root, const char* name, std::vector<std::string>& cards)
{
    const int element = xml->FindChildByName(root, name, false);
    if (element < 0)
        return;
    cards.clear();
    const int count = xml->GetChildCount(element);
    for (int i = 0; i < count; ++i) {
        const int child = xml->GetChildAt(element, i);
        std::string text;
        if (child < 0)
            continue;
        xml->GetValue(child, text);
        cards.push_back(text);
    }
}

} // namespace

void CPokerStyles::LoadRiverJackpotHands(const QString& stylesFile)
{
    CXMLWrapperInterface* xml = CXMLWrapperInterface::CreateXMLWrapperObject();
    if (!xml)
        return;
    if (!xml->Open(stylesFile.toStdWString(), XML_MODE_READ)) {
        const QByteArray path = stylesFile.toUtf8();
        Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_WRN, "%s: styles file [%s] unreadable, default river jackpot cards kept\n",
            "CPokerStyles::LoadPokerStylesConfig", path.constData());
        CXMLWrapperInterface::DestroyXMLWrapperObject(xml);
        return;
    }
    const int root = xml->GetRootTag();
    std::pair<const char*, std::vector<std::string>*> hands[] = {
        {"RJRoyalFlush", &riverJackpotHands.RJRoyalFlush},
        {"RJStraightFlush", &riverJackpotHands.RJStraightFlush},
        {"RJThreeKind", &riverJackpotHands.RJThreeKind},
        {"RJPerfectThreeKind", &riverJackpotHands.RJPerfectThreeKind},
        {"RJFlush", &riverJackpotHands.RJFlush},
        {"RJStraight", &riverJackpotHands.RJStraight},
        {"RJPair", &riverJackpotHands.RJPair},
        {"RJPerfectPair", &riverJackpotHands.RJPerfectPair},
    };
    if (root >= 0) {
        for (auto& [name, cards] : hands)
            ReadCards(xml, root, name, *cards);
    }
    xml->Close();
    CXMLWrapperInterface::DestroyXMLWrapperObject(xml);
}

bool CPokerStyles::LoadPokerStylesConfig(const QString& stylesFile)
{
    const PokerConfig* config = HelpersConfig();
    useGamesCustomSorting = config->GetValueAsBool("useGamesCustomSorting", false);
    AppendChildValues(config, "premiumTablesFilter", premiumTablesFilter);

    cashierUrlID = config->GetValue("cashierUrlID");
    myAccountUrlID = config->GetValue("myAccountUrlID");
    inboxIconURLID = config->GetValue("inboxIconURLID");
    contactUsOfflineUrlId = config->GetValue("contactUsOfflineUrlId");
    contactUsOnlineUrlId = config->GetValue("contactUsOnlineUrlId");
    helpOfflineUrlId = config->GetValue("helpOfflineUrlId");
    helpOnlineUrlId = config->GetValue("helpOnlineUrlId");

    cashierExternal = config->GetValueAsBool("cashierExternal", false);
    contactUsExternal = config->GetValueAsBool("contactUsExternal", false);
    externalHelp = config->GetValueAsBool("externalHelp", false);
    pointOnTheTable = config->GetValueAsInt("pointOnTheTable", -1);

    // The date-time patterns, children of "dateTimeFormat" named like the members.
    const std::pair<const char*, std::string*> patterns[] = {
        {"yearsToDays", &dateTimeFormats.yearsToDays},
        {"yearsToMinutes", &dateTimeFormats.yearsToMinutes},
        {"yearsToSeconds", &dateTimeFormats.yearsToSeconds},
        {"daysToMinutes", &dateTimeFormats.daysToMinutes},
        {"hoursToMinutes", &dateTimeFormats.hoursToMinutes},
        {"hoursToSeconds", &dateTimeFormats.hoursToSeconds},
        {"abbWeekDayYearToMinute", &dateTimeFormats.abbWeekDayYearToMinute},
        {"abbWeekToMinute", &dateTimeFormats.abbWeekToMinute},
        {"gameBox_startTimeFormat_days", &lobby.gameBox_startTimeFormat_days},
        {"gameBox_startTimeFormat_hours", &lobby.gameBox_startTimeFormat_hours},
        {"gameBox_startTimeFormat_mins", &lobby.gameBox_startTimeFormat_mins},
        {"gameBox_LR_timeFormat", &lobby.gameBox_LR_timeFormat},
    };
    for (const auto& [key, member] : patterns)
        *member = config->GetValueFromNode("dateTimeFormat", key);

    registerNowWindowWidth = config->GetValue("registerNowWindowWidth");
    registerNowWindowHeight = config->GetValue("registerNowWindowHeight");

    languages.clear();
    AppendChildValues(config, "settings.languages", languages);

    LoadRiverJackpotHands(stylesFile);

    ReadMoneyFormatName(config->GetValueFromNode("formatters", "money.MainFormat"), moneyFormat.mainFormat);
    ReadMoneyFormatName(config->GetValueFromNode("formatters", "money.KalviraFormat"), moneyFormat.kalviraFormat);
    moneyFormat.useThousandsSeparator = config->GetValueFromNodeAsBool("formatters", "money.UseThousandsSeparator");
    moneyFormat.centsSeparator = ReadSeparator(config, "money.CentsSeparatorStrings");
    moneyFormat.thousandsSeparator = ReadSeparator(config, "money.ThousandsSeparatorStrings");
    moneyFormat.currencySignSeparator = ReadSeparator(config, "money.CurrencySignSeparator");
    moneyFormat.currencySignFront = config->GetValueFromNodeAsBool("formatters", "money.CurrencySignFront");
    return true;
}

bool LoadPokerStylesConfig()
{
    return CPokerStyles::m_pokerStylesData.LoadPokerStylesConfig();
}
