#include "lobby/Styles/CPokerStyles.h"

#include <QFile>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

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

std::string ReadSeparator(PokerConfig* config, const char* key)
{
    std::string value = config->GetValueFromNode("formatters", key);
    if (value == "space")
        value = kNbspMarkup;
    return value;
}

} // namespace

bool CPokerStyles::LoadPokerStylesConfig(const QString& stylesFile)
{
    QFile styles(stylesFile);
    if (!styles.open(QIODevice::ReadOnly | QIODevice::Text))
        return true;
    styles.close();

    PokerConfig* config = HelpersConfig();
    ReadMoneyFormatName(config->GetValueFromNode("formatters", "money.MainFormat"), moneyFormat.mainFormat);
    ReadMoneyFormatName(config->GetValueFromNode("formatters", "money.KalviraFormat"), moneyFormat.kalviraFormat);
    moneyFormat.useThousandsSeparator = config->GetValueFromNodeAsBool("formatters", "money.UseThousandsSeparator");
    moneyFormat.centsSeparator = ReadSeparator(config, "money.CentsSeparatorStrings");
    moneyFormat.thousandsSeparator = ReadSeparator(config, "money.ThousandsSeparatorStrings");
    moneyFormat.currencySignSeparator = ReadSeparator(config, "money.CurrencySignSeparator");
    moneyFormat.currencySignFront = config->GetValueFromNodeAsBool("formatters", "money.CurrencySignFront");
    pointOnTheTable = config->GetValueAsInt("pointOnTheTable", -1);
    // An item's text is the language code; an item without text is named by it.
    languages.clear();
    for (const auto& [name, item] : (*config)["settings.languages"].m_mapChildren)
        languages.push_back(item.m_sValue.empty() ? name : item.m_sValue);
    return true;
}

bool LoadPokerStylesConfig()
{
    return CPokerStyles::m_pokerStylesData.LoadPokerStylesConfig();
}
