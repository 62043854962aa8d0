#include "PokerCommon/Helpers/MoneyFormat.h"

#include <atomic>
#include <cmath>
#include <cstdio>

#include <QJsonValue>
#include <QVariant>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Helpers/CurrencyHelpers.h"
#include "PokerCommon/Helpers/StringHelpers.h"

namespace {
std::atomic<const SMoneyFormatSettings*> s_moneyFormatSettings{nullptr};
} // namespace

const SMoneyFormatSettings& MoneyFormatSettings()
{
    static const SMoneyFormatSettings defaults;
    const SMoneyFormatSettings* settings = s_moneyFormatSettings.load();
    return settings ? *settings : defaults;
}

void SetMoneyFormatSettingsSource(const SMoneyFormatSettings* settings)
{
    s_moneyFormatSettings.store(settings);
}

namespace {

const std::string kSup = "<sup>";
const std::string kSupSmall = "<sup style=\"font-size:small;\">";
const std::string kSupEnd = "</sup>";

std::string GroupThousands(long long whole, const std::string& separator)
{
    if (whole < 1000)
        return std::to_string(whole);
    std::string result;
    char buffer[8];
    while (whole >= 1000) {
        std::snprintf(buffer, sizeof(buffer), "%03lld", whole % 1000);
        result = separator + buffer + result;
        whole /= 1000;
    }
    return std::to_string(whole) + result;
}

std::string TwoDigits(long long value)
{
    char buffer[8];
    std::snprintf(buffer, sizeof(buffer), "%02lld", value);
    return buffer;
}

} // namespace

std::string CurrencySignUtf8(const std::string& code)
{
    return getCurrencySymbolByCode(code).toStdString();
}

bool ShowAmountsInPlayerCurrency()
{
    return HelpersConfig()->GetValueAsBool("show.client.amounts.in.player.currency", false);
}

std::string MoneyFormat(long long amount, EMoneyFormat format, const std::string& sign, bool useThousandsSeparator,
                        bool allowPlayerCurrency, bool plainSpaces, bool dropMarkupSignSpace)
{
    const SMoneyFormatSettings& settings = MoneyFormatSettings();
    long long magnitude = amount < 0 ? -amount : amount;
    std::string centsSeparator = settings.centsSeparator;
    std::string thousandsSeparator = settings.thousandsSeparator;
    std::string signSeparator = settings.currencySignSeparator;

    if (dropMarkupSignSpace && signSeparator == kNbspMarkup)
        signSeparator.clear();
    if (plainSpaces) {
        for (std::string* separator : {&centsSeparator, &thousandsSeparator, &signSeparator})
            if (*separator == kNbspMarkup)
                *separator = " ";
    }

    std::string playerSign = CurrencySignUtf8(GetPlayerCurrencyCode());
    bool converted = false;
    if (allowPlayerCurrency && ShowAmountsInPlayerCurrency() && sign != GetTournamentMoneyCurrency()) {
        std::string comparisonSign = sign;
        const bool small = sign.find(kSupSmall) != std::string::npos;
        if (small || sign.find(kSup) != std::string::npos) {
            ReplaceStrAll(comparisonSign, kSup, "");
            ReplaceStrAll(comparisonSign, kSupSmall, "");
            ReplaceStrAll(comparisonSign, kSupEnd, "");
            playerSign = (small ? kSupSmall : kSup) + playerSign + kSupEnd;
        }
        if (!sign.empty() && !playerSign.empty() && sign != playerSign) {
            ForEachCurrencyRate([&](const std::string& code, double rate) {
                if (CurrencySignUtf8(code) != comparisonSign)
                    return false;
                if (rate != 0) {
                    magnitude = RoundToNearestCent(static_cast<double>(magnitude) / rate);
                    converted = true;
                }
                return true;
            });
        }
    }

    std::string number;
    if (format >= EMF_NORMAL && format <= EMF_NORMAL_TRIM) {
        long long whole = magnitude / 100;
        const long long cents = magnitude % 100;
        bool group = useThousandsSeparator && magnitude >= 100000;
        if (format == EMF_ROUND) {
            whole = static_cast<long long>(std::floor(static_cast<double>(magnitude) / 100.0 + 0.5));
            group = useThousandsSeparator && whole >= 1000;
        }
        number = group ? GroupThousands(whole, thousandsSeparator) : std::to_string(whole);

        switch (format) {
        case EMF_NORMAL:
        case EMF_NORMAL_FIXED:
            number += centsSeparator + TwoDigits(cents);
            break;
        case EMF_NORMAL_NOZERO:
            if (cents != 0)
                number += centsSeparator + TwoDigits(cents);
            break;
        case EMF_NORMAL_TRIM:
            if (cents != 0)
                number += centsSeparator + (cents % 10 == 0 ? std::to_string(cents / 10) : TwoDigits(cents));
            break;
        default:
            break;
        }
    }

    const std::string& shownSign = converted ? playerSign : sign;
    std::string result;
    if (shownSign.empty())
        result = number;
    else if (settings.currencySignFront)
        result = shownSign + signSeparator + number;
    else
        result = number + signSeparator + shownSign;
    if (amount < 0)
        result = "-" + result;
    return result;
}

std::string GetConvertedAmount(long long amount, const std::string& targetCurrency, const std::string& sourceCurrency,
                               double rate, bool spaceBeforeBracket, bool bare, bool ignoreRegulation)
{
    const SMoneyFormatSettings& settings = MoneyFormatSettings();
    const std::string targetSign = CurrencySignUtf8(targetCurrency);
    const std::string regulation = GetRegulationCurrencyCode();
    std::string text;
    if (regulation.empty() || ignoreRegulation) {
        if (ShowAmountsInPlayerCurrency())
            return {};
        if (sourceCurrency == targetCurrency || rate == 0)
            return {};
        const long long value = RoundToNearestCent(static_cast<double>(amount) / rate);
        text = MoneyFormat(value, targetSign.empty() ? EMF_NORMAL_NOZERO : settings.mainFormat, targetSign,
                           settings.useThousandsSeparator, true, false, false);
    } else {
        if (sourceCurrency == regulation)
            return {};
        const double regulationRate = GetRegulationCurrencyRate();
        if (rate == 0 || regulationRate == 0)
            return {};
        const long long value = RoundToNearestCent(static_cast<double>(amount) * (regulationRate / rate));
        text = MoneyFormat(value, settings.mainFormat, CurrencySignUtf8(regulation), settings.useThousandsSeparator,
                           false, false, false);
    }
    if (bare)
        return text;
    return (spaceBeforeBracket ? " (" : "(") + text + ")";
}

void SetRegulatoryConvertedPlayerBalance(std::string& text, long long amount, const std::string& currency)
{
    const std::string regulation = GetRegulationCurrencyCode();
    if (regulation.empty() || currency == regulation)
        return;
    double rate = 1.0;
    if (GetStoredRegulationCurrencyRate(rate) && rate == 0)
        return;
    const SMoneyFormatSettings& settings = MoneyFormatSettings();
    const long long value = RoundToNearestCent(static_cast<double>(amount) * rate);
    text += " (" +
            MoneyFormat(value, settings.mainFormat, CurrencySignUtf8(regulation), settings.useThousandsSeparator, false,
                        false, false) +
            ")";
}

namespace {

// Remainder digits with leading zeros kept and trailing zeros removed.
std::string TrimmedRemainder(long long remainder, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%0*lld", width, remainder);
    std::string digits = buffer;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

} // namespace

std::string StakesAmountFormat(long long amount, EMoneyFormat format, const std::string& sign,
                               bool useThousandsSeparator)
{
    if (amount <= 99999)
        return MoneyFormat(amount, format, sign, useThousandsSeparator, true, false, false);

    std::string separator = MoneyFormatSettings().thousandsSeparator;
    ReplaceStrAll(separator, kNbspMarkup, " ");

    const long long units = amount / 100;
    std::string result = sign;
    if (amount <= 99999999) {
        const long long remainder = units % 1000;
        result += std::to_string(units / 1000);
        if (remainder != 0)
            result += separator + TrimmedRemainder(remainder, 3);
        result += "K";
    } else {
        const long long remainder = units % 1000000;
        result += std::to_string(units / 1000000);
        if (remainder != 0)
            result += separator + TrimmedRemainder(remainder, 6);
        result += "M";
    }
    return result;
}

std::string AbbreviationAmountFormat(long long value, int precision)
{
    if (value >= 1000) {
        long long step = static_cast<long long>(std::pow(10.0, precision));
        if (value >= 1000000)
            step *= 1000;
        if (step > 0)
            value -= value % step;
    }
    return StakesAmountFormat(value * 100, EMF_NORMAL_NOZERO, std::string(),
                              MoneyFormatSettings().useThousandsSeparator);
}

QString GetSuffixTag(long long place)
{
    const long long lastTwo = place % 100;
    if (lastTwo >= 10 && lastTwo <= 20)
        return QStringLiteral("position_fourth_txt");
    switch (place % 10) {
    case 1: return QStringLiteral("position_first_txt");
    case 2: return QStringLiteral("position_second_txt");
    case 3: return QStringLiteral("position_third_txt");
    default: return QStringLiteral("position_fourth_txt");
    }
}

QString ConvertAmountInBB(long long bigBlind, long long amount, bool suffix, bool plainSpace, bool brackets)
{
    const long long hundredths = bigBlind > 0 ? amount * 100 / bigBlind : 0;
    std::string result = brackets ? " (" : "";
    result += MoneyFormat(hundredths, EMF_NORMAL_NOZERO, std::string(),
                          MoneyFormatSettings().useThousandsSeparator, true, plainSpace, false);
    if (suffix)
        result += plainSpace ? " {ref:table_amounts_in_bigblind_txt}"
                             : "<span>&nbsp;</span>{ref:table_amounts_in_bigblind_txt}";
    if (brackets)
        result += ")";
    return QString::fromStdString(result);
}

long long ParseMoneyValue(const QJsonObject& object, const QString& key)
{
    if (!object.contains(key))
        return 0;
    const double value = object.value(key).toVariant().toDouble();
    return static_cast<long long>(Round(value * 100.0));
}
