#pragma once
// Fixtures shared by the helper tests: a configuration read from a test XML
// file, and styles settings.
#include <memory>
#include <string>

#include <QFile>
#include <QTemporaryDir>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Helpers/MoneyFormat.h"
#include "lobby/Styles/CPokerStyles.h"

namespace helpers_test {

// Installs a configuration made of the given XML items (the children of the
// document element) for the helpers, and restores the client's store after.
class ScopedTestConfig
{
public:
    explicit ScopedTestConfig(const std::string& items)
    {
        const QString path = m_dir.path() + "/poker_config.xml";
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n");
            file.write(items.c_str());
            file.write("\n</config>\n");
            file.close();
        }
        m_config = std::make_unique<PokerConfig>(path.toStdWString());
        SetHelpersConfigForTest(m_config.get());
    }
    ~ScopedTestConfig() { SetHelpersConfigForTest(nullptr); }
    PokerConfig* Config() { return m_config.get(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PokerConfig> m_config;
};

// Settings A: cents ".", thousands ",", no sign separator, sign in front.
inline SMoneyFormatSettings SettingsA()
{
    SMoneyFormatSettings s;
    s.centsSeparator = ".";
    s.thousandsSeparator = ",";
    s.currencySignSeparator = "";
    s.currencySignFront = true;
    s.mainFormat = EMF_NORMAL_NOZERO;
    s.kalviraFormat = EMF_NORMAL_NOZERO;
    s.useThousandsSeparator = true;
    return s;
}

// Settings B: cents ",", thousands ".", sign separator "space", sign after.
inline SMoneyFormatSettings SettingsB()
{
    SMoneyFormatSettings s = SettingsA();
    s.centsSeparator = ",";
    s.thousandsSeparator = ".";
    s.currencySignSeparator = kNbspMarkup;
    s.currencySignFront = false;
    return s;
}

// Puts money settings into the styles record and restores them after.
class ScopedMoneySettings
{
public:
    explicit ScopedMoneySettings(const SMoneyFormatSettings& settings)
        : m_saved(getPokerStylesFunction()->moneyFormat)
    {
        // The client hands the styles' record to the helpers at start-up.
        SetMoneyFormatSettingsSource(&getPokerStylesFunction()->moneyFormat);
        getPokerStylesFunction()->moneyFormat = settings;
    }
    ~ScopedMoneySettings() { getPokerStylesFunction()->moneyFormat = m_saved; }

private:
    SMoneyFormatSettings m_saved;
};

inline constexpr const char* kShowInPlayerCurrency =
    "<param name=\"show.client.amounts.in.player.currency\">true</param>";

} // namespace helpers_test
