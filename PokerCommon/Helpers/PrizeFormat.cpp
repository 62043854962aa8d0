#include "PokerCommon/Helpers/PrizeFormat.h"

#include <cstdio>

#include <QVariantMap>

#include "PokerCommon/Helpers/CurrencyHelpers.h"
#include "PokerCommon/Helpers/MoneyFormat.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Records/SPrizeItem.h"
#include "PokerCommon/Records/SPokerReadTournamentPrizePlayer.h"

namespace {

const SMoneyFormatSettings& Settings()
{
    return MoneyFormatSettings();
}

bool IsPhysical(int type) { return type == 2 || type == 8; }
bool IsTicket(int type) { return type == 5 || type == 10; }

std::string FormattedPrize(EPrizeType type, long long amount, const std::string& currency)
{
    if (amount <= 0)
        return {};
    const std::string sign = GetPrizeSign(type, currency);
    return KalviraPrizeFormat(amount, sign.empty() ? EMF_NORMAL_NOZERO : Settings().kalviraFormat, sign,
                              Settings().useThousandsSeparator);
}

} // namespace

SMoneyFormatData::SMoneyFormatData()
    : m_eFormat(MoneyFormatSettings().mainFormat),
      m_bUseThousandsSeparator(MoneyFormatSettings().useThousandsSeparator)
{
}

std::string GetPrizeSign(EPrizeType type, const std::string& currency)
{
    if (type == EPT_TOURNAMENT_MONEY)
        return GetTournamentMoneyCurrency();
    return CurrencySignUtf8(currency);
}

std::string KalviraPrizeFormat(long long amount, EMoneyFormat format, const std::string& sign,
                               bool useThousandsSeparator)
{
    std::string shownSign = sign;
    long long value = amount;
    const std::string& separator = Settings().currencySignSeparator;
    const bool front = Settings().currencySignFront;

    const std::string playerSign = CurrencySignUtf8(GetPlayerCurrencyCode());
    if (ShowAmountsInPlayerCurrency() && !sign.empty() && !playerSign.empty() && playerSign != sign) {
        ForEachCurrencyRate([&](const std::string& code, double rate) {
            if (CurrencySignUtf8(code) != sign)
                return false;
            if (rate != 0) {
                value = RoundAlwaysUp(static_cast<double>(amount) / rate);
                shownSign = playerSign;
            }
            return true;
        });
    }

    if (amount <= 9999999)
        return MoneyFormat(amount, format, sign, useThousandsSeparator, true, false, false);

    const std::string number =
        value > 99999999 ? std::to_string(value / 100000000) + "M" : std::to_string(value / 100000) + "K";
    return front ? shownSign + separator + number : number + separator + shownSign;
}

void GetKalviraPrizeString(EPrizeType type, long long amount, const std::string& currency,
                           const std::string& prizeName, std::string& textId, std::string& firstLine,
                           std::string& secondLine, bool classic)
{
    const std::string formatted = FormattedPrize(type, amount, currency);
    if (IsPhysical(type)) {
        textId = classic ? "kalvira_prize_tile_physical_txt" : "kalvira_tile_prize_physical_new_qml_txt";
        firstLine = prizeName;
    } else if (IsTicket(type)) {
        textId = classic ? "kalvira_prize_tile_cash_ticket_txt" : "kalvira_tile_prize_cash_ticket_line1_new_qml_txt";
        if (!formatted.empty()) {
            firstLine = classic ? formatted : "kalvira_tile_token_win_txt";
            secondLine = formatted;
        } else {
            firstLine = classic ? "" : "{ref:common_games_token_txt}";
        }
    } else {
        textId = classic ? "kalvira_prize_tile_number_txt" : "kalvira_tile_prize_number_new_qml_txt";
        firstLine = classic ? formatted : " " + formatted;
    }
}

std::string GetKalviraPrizeValue(EPrizeType type, const std::string& prizeName, long long amount,
                                 const std::string& currency, bool plainSpaces)
{
    if (type == EPT_PHYSICAL)
        return prizeName;
    const std::string formatted = MoneyFormat(amount, EMF_NORMAL_NOZERO, GetPrizeSign(type, currency),
                                              Settings().useThousandsSeparator, true, plainSpaces, false);
    if (IsTicket(type))
        return amount <= 0 ? "common_games_freeroll_txt" : formatted + " {ref:common_games_token_txt}";
    return formatted;
}

void GetKMBPrizeFormattedValue(const SPrizeItem& prize, QString& text, QList<QVariant>& arguments)
{
    const EPrizeType type = static_cast<EPrizeType>(prize.m_iPrizeType);
    const std::string formatted = FormattedPrize(type, prize.m_iAmount, prize.m_sCurrency);
    if (type == EPT_NONE) {
        text = QStringLiteral("{ref:common_prize_nothing_txt}");
    } else if (IsPhysical(type)) {
        text = QString::fromStdString(prize.m_sText);
    } else if (IsTicket(type)) {
        text = formatted.empty() ? QStringLiteral("{ref:common_games_token_txt}")
                                 : QStringLiteral("{ref:kalvira_tile_token_win_txt}");
        QVariantMap placeholder;
        placeholder.insert(QStringLiteral("@amount"), QString::fromStdString(formatted));
        arguments.append(placeholder);
    } else {
        text = QString::fromStdString(formatted);
    }
}

QString GetExtraPrizeAsString(const SPokerReadTournamentPrizePlayer& row)
{
    const std::string a = MoneyFormat(row.m_iNumericValue, EMF_NORMAL_NOZERO,
                                      GetPrizeSign(row.m_ePrizeType, row.m_sCurrency), true, true, false, false);
    const std::string& first = row.m_sStringValue;
    const std::string& second = row.m_sStringShortValue;
    std::string result;
    if (IsTicket(row.m_ePrizeType))
        result = !second.empty() ? second : !first.empty() ? first : a;
    else if (row.m_ePrizeType == EPT_PHYSICAL)
        result = !second.empty() ? second : first;
    else if (!first.empty() || !second.empty())
        result = first;
    else if (row.m_ePrizeType == EPT_POINTS)
        result = MoneyFormat(row.m_iNumericValue, EMF_NORMAL_NOZERO, row.m_sCurrency, true, true, false, false);
    else
        result = a;
    return QString::fromStdString(result);
}

std::string ReplaceGtdTag(const std::string& text, long long amount, const std::string& currency, EPrizeType type)
{
    const std::string value =
        MoneyFormat(amount, Settings().mainFormat, GetPrizeSign(type, currency), true, false, false, false);
    return StringReplaceTags(text, {{"gtd_amount", value}});
}

std::string TournamentMoneyFormat(SMoneyFormatData& d)
{
    const std::string tmSign = GetTournamentMoneyCurrency();
    const std::string sign = CurrencySignUtf8(d.m_sCurrency);
    auto format = [&](long long amount, const std::string& s) {
        return MoneyFormat(amount, d.m_eFormat, s, d.m_bUseThousandsSeparator, d.m_bShowInPlayerCurrency,
                           d.m_bPlainSpaces, false);
    };

    if (GetTournamentMoneyEnabled() && d.m_llTournamentMoney > 0 && GetNetworkCurrency() == d.m_sSourceCurrency) {
        if (d.m_llTournamentMoney >= d.m_llAmount) {
            d.m_bPaidWithTournamentMoney = true;
            return format(d.m_llAmount, tmSign);
        }
        d.m_llRemainingAmount = d.m_llAmount - d.m_llTournamentMoney;
        std::string result = format(d.m_llTournamentMoney, tmSign) + (d.m_bLineBreak ? " +<br/>" : " + ");
        const std::string converted =
            GetConvertedAmount(d.m_llRemainingAmount, d.m_sTargetCurrency, d.m_sSourceCurrency, d.m_dCurrencyRate,
                               d.m_bSpaceBeforeBracket, d.m_bConvertedOnly, d.m_bIgnoreRegulation);
        if (converted.empty() || !d.m_bConvertedOnly)
            result += format(d.m_llRemainingAmount, sign);
        if (!converted.empty()) {
            result += converted;
            d.m_bConvertedAppended = true;
        }
        return result;
    }

    std::string result = format(d.m_llAmount, sign);
    const std::string converted =
        GetConvertedAmount(d.m_llAmount, d.m_sTargetCurrency, d.m_sSourceCurrency, d.m_dCurrencyRate,
                           d.m_bSpaceBeforeBracket, d.m_bConvertedOnly, d.m_bIgnoreRegulation);
    if (!converted.empty()) {
        if (d.m_bConvertedOnly) {
            result = converted;
        } else {
            result += converted;
            d.m_bConvertedAppended = true;
        }
    }
    return result;
}

void FormatTournamentMoneyToPlayerBalance(std::string& text, long long tournamentMoney, bool lineBreak,
                                          bool showZero, bool inFront)
{
    if (!GetTournamentMoneyEnabled())
        return;
    if (tournamentMoney < 1 && !showZero)
        return;
    const std::string tmSign = GetTournamentMoneyCurrency();
    const std::string t = MoneyFormat(tournamentMoney, tmSign.empty() ? EMF_NORMAL_NOZERO : Settings().mainFormat,
                                      tmSign, Settings().useThousandsSeparator, false, false, false);
    const char* joint = lineBreak ? "<br/>" : " | ";
    text = inFront ? t + joint + text : text + joint + t;
}

std::string GetBingoPokerWinProbability(long long probability)
{
    const std::string& cents = Settings().centsSeparator;
    if (probability == 0)
        return "< 0" + cents + "001%";
    const long long whole = probability / 1000;
    std::string result;
    if (probability < 1000000) {
        result = std::to_string(whole);
    } else {
        long long w = whole;
        std::string groups;
        char buffer[8];
        while (w >= 1000) {
            std::snprintf(buffer, sizeof(buffer), "%03lld", w % 1000);
            groups = Settings().thousandsSeparator + buffer + groups;
            w /= 1000;
        }
        result = std::to_string(w) + groups;
    }
    char fraction[32];
    std::snprintf(fraction, sizeof(fraction), "%03lld", probability - whole * 1000);
    return result + cents + fraction + "%";
}

void GetExternalBalance(const char* reply, long long& amount, std::string& currency)
{
    if (!reply)
        return;
    const std::string text = reply;
    const size_t open = text.find('(');
    if (open == std::string::npos)
        return;
    const size_t comma = text.find(',', open + 1);
    if (comma == std::string::npos)
        return;
    const std::string number = text.substr(open + 1, comma - open - 1);
    const size_t point = number.find('.');
    if (point == std::string::npos)
        return;
    const std::string units = number.substr(0, point);
    std::string fraction = number.substr(point + 1);
    if (units.empty() && fraction.empty()) {
        amount = -1;
    } else {
        // Scale the fraction to exactly two digits so that "12.5" reads 1250 cents.
        fraction.resize(2, '0');
        amount = StringToInt64(units + fraction);
    }

    const size_t quote = text.find('\'', open);
    if (quote == std::string::npos)
        return;
    const size_t closing = text.find('\'', quote + 1);
    if (closing == std::string::npos)
        return;
    currency = text.substr(quote + 1, closing - quote - 1);
}
