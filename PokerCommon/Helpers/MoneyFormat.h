#pragma once
// Amounts (cents) as display texts: the main formatter, stakes in K/M,
// bracketed conversions, amounts in big blinds and ordinal suffix ids.
#include <string>

#include <QJsonObject>
#include <QString>

#include "PokerCommon/Helpers/EMoneyFormat.h"
#include "PokerCommon/Records/SMoneyFormatSettings.h"

std::string MoneyFormat(long long amount, EMoneyFormat format, const std::string& sign, bool useThousandsSeparator,
                        bool allowPlayerCurrency, bool plainSpaces, bool dropMarkupSignSpace);

std::string GetConvertedAmount(long long amount, const std::string& targetCurrency, const std::string& sourceCurrency,
                               double rate, bool spaceBeforeBracket, bool bare, bool ignoreRegulation);

void SetRegulatoryConvertedPlayerBalance(std::string& text, long long amount, const std::string& currency);

std::string StakesAmountFormat(long long amount, EMoneyFormat format, const std::string& sign,
                               bool useThousandsSeparator);
std::string AbbreviationAmountFormat(long long value, int precision);

QString GetSuffixTag(long long place);

QString ConvertAmountInBB(long long bigBlind, long long amount, bool suffix, bool plainSpace, bool brackets);

long long ParseMoneyValue(const QJsonObject& object, const QString& key);

// The sign of a currency code as UTF-8 (empty for unknown codes).
std::string CurrencySignUtf8(const std::string& code);
// Whether the configuration asks to show foreign amounts in the player's currency.
bool ShowAmountsInPlayerCurrency();

// The money display settings in force: those the styles registered at
// start-up (SetMoneyFormatSettingsSource), the defaults before that.
const SMoneyFormatSettings& MoneyFormatSettings();
// The styles' settings record; it outlives every formatting call.
void SetMoneyFormatSettingsSource(const SMoneyFormatSettings* settings);
