#pragma once
// The process-wide styles record. Filled once at start by LoadPokerStylesConfig
// and only read afterwards.
#include <string>
#include <vector>

#include <QString>

#include "PokerCommon/Helpers/EMoneyFormat.h"

#include "PokerCommon/Records/SMoneyFormatSettings.h"

class CPokerStyles
{
public:
    static CPokerStyles* Get();
    // Reads the record from the configuration; nothing is read when the styles
    // file cannot be opened. Always returns true.
    bool LoadPokerStylesConfig(const QString& stylesFile = QStringLiteral(":/xml/poker_styles.xml"));

    SMoneyFormatSettings moneyFormat;
    // Points type shown at tables ("pointOnTheTable"); -1: that of the balance.
    int pointOnTheTable = -1;
    // start-up: offered language codes ("settings.languages", in item order),
    // the casino name and the update-check URL id the central handler sets
    std::vector<std::string> languages;
    std::string casinoName;
    std::string updateCheckUrlId;

    static CPokerStyles m_pokerStylesData;
};

CPokerStyles* getPokerStylesFunction();
bool LoadPokerStylesConfig();
