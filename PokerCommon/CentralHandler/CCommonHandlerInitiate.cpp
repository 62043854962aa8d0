// The central handler's start: translator, default locale, games-tab
// preferences and the start-up steps after the connection is opened.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "lobby/Styles/CPokerStyles.h"
#include "lobby/Translation/CPokerTranslator.h"

#include <QLocale>
#include <QString>

namespace {

// Children of a threshold item, in name order: "enum_id" is the key and
// "value" the whole number (-1 when missing or not a number).
template <class TStore>
void ReadThresholds(const SPokerConfigItem& item, TStore store)
{
    for (const auto& [name, child] : item.m_mapChildren)
        store(int(child.GetEnumAttribute("enum_id")), StringToInt(child.GetCustomAttribute("value")));
}

} // namespace

void CCommonHandler::CreateTranslator()
{
    CPokerTranslator* translator = CPokerTranslator::Instance(nullptr, nullptr);
    if (!translator)
        return;
    translator->AddTranslatableModule(ETM_SHARED);
    translator->AddTranslatableModule(ETM_BRAND_TRANSLATIONS);
    std::string language;
    {
        CPDataHolder holder = GetDataHolder();
        language = holder->GetActiveLanguage();
    }
    translator->SetLanguage(QString::fromStdString(language));
}

QLocale CCommonHandler::DefaultLocaleForCentsSeparator(const std::string& centsSeparator)
{
    QLocale locale(centsSeparator == "," ? QStringLiteral("it_IT") : QStringLiteral("en_US"));
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

void CCommonHandler::SetLocaleOptions()
{
    const CPokerStyles* styles = getPokerStylesFunction();
    QLocale::setDefault(DefaultLocaleForCentsSeparator(styles ? styles->moneyFormat.centsSeparator : std::string()));
}

void CCommonHandler::ReadGameTabPreferences()
{
    ReadGameTabPreferencesFrom(*getPokerConfigInstance());
}

void CCommonHandler::ReadGameTabPreferencesFrom(const PokerConfig& config)
{
    CPDataHolder holder = GetDataHolder();
    ReadThresholds(config["GamesTabTourneySpeedLimitRanges"],
                   [&](int key, int value) { holder->CreateGamesTabTourSpeedLimitsRange(key, value); });
}
