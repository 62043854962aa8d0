#include "PokerCommon/Helpers/CurrencyHelpers.h"

#include <cmath>
#include <mutex>

namespace {

struct SCurrencyState
{
    std::mutex mutex;
    std::string playerCurrency;
    std::map<std::string, double> rates;
    std::string regulationCurrency;
    bool balanceInNetworkCurrency = false;
    std::string networkCurrency;
    bool tournamentMoneyEnabled = false;
    std::string tournamentMoneyCurrency;
    std::string tournamentMoneyName;
};

SCurrencyState& State()
{
    static SCurrencyState state;
    return state;
}

std::map<std::string, QString> BuildSignTable()
{
    std::map<std::string, QString> table;
    for (const char* code : {"ars", "aud", "cad", "clp", "cop", "dop", "hkd", "mxn", "nzd", "sgd", "twd", "usd"})
        table[code] = QStringLiteral("$");
    for (const char* code : {"dkk", "isk", "nok", "sek"})
        table[code] = QStringLiteral("kr");
    for (const char* code : {"bgn", "chf", "eek", "gel", "kgs", "kzt", "lvl", "mdl", "mop", "pln", "rsd", "rup",
                             "try", "uah", "vdo"})
        table[code] = QString::fromLatin1(code).toUpper();
    table["bnd"] = QStringLiteral("BND$");
    table["brl"] = QStringLiteral("R$");
    table["cny"] = QString(QChar(0x00A5));
    table["jpy"] = QString(QChar(0x00A5));
    table["czk"] = QStringLiteral("K") + QChar(0x010D);
    table["eur"] = QString(QChar(0x20AC));
    table["gbp"] = QString(QChar(0x00A3));
    table["ghs"] = QStringLiteral("GH") + QChar(0x20B5);
    table["huf"] = QStringLiteral("Ft");
    table["idr"] = QStringLiteral("Rp");
    table["ils"] = QString(QChar(0x20AA));
    table["inr"] = QStringLiteral("Rs");
    table["krw"] = QString(QChar(0x20A9));
    table["mnt"] = QString(QChar(0x20AE));
    table["myr"] = QStringLiteral("RM");
    table["pen"] = QStringLiteral("S/");
    table["php"] = QStringLiteral("P");
    table["ron"] = QStringLiteral("L");
    table["rub"] = QStringLiteral("Rb");
    table["thb"] = QString(QChar(0x0E3F));
    table["veb"] = QStringLiteral("Bs");
    table["vnd"] = QString(QChar(0x20AB));
    table["zar"] = QStringLiteral("R");
    table["lm"] = QStringLiteral("lm");
    table["play"] = QString();
    return table;
}

// Built before main and never changed afterwards, so read without a guard.
const std::map<std::string, QString> g_mapCurrencySigns = BuildSignTable();

} // namespace

void SetPlayerCurrencyCode(const std::string& code)
{
    std::lock_guard lock(State().mutex);
    State().playerCurrency = code;
}

std::string GetPlayerCurrencyCode()
{
    std::lock_guard lock(State().mutex);
    return State().playerCurrency;
}

void SetCurrencyRate(const std::string& code, double rate)
{
    std::lock_guard lock(State().mutex);
    State().rates[code] = rate;
}

double GetGlobalCurrencyRate(const std::string& code)
{
    std::lock_guard lock(State().mutex);
    const auto it = State().rates.find(code);
    return it == State().rates.end() ? 1.0 : it->second;
}

void ForEachCurrencyRate(const std::function<bool(const std::string&, double)>& fn)
{
    std::lock_guard lock(State().mutex);
    for (const auto& [code, rate] : State().rates)
        if (fn(code, rate))
            return;
}

void SetRegulationCurrencyCode(const std::string& code)
{
    const std::string lower = QString::fromUtf8(code.c_str(), static_cast<qsizetype>(code.size())).toLower().toStdString();
    const bool known = g_mapCurrencySigns.count(lower) != 0;
    std::lock_guard lock(State().mutex);
    State().regulationCurrency = known ? code : std::string();
}

std::string GetRegulationCurrencyCode()
{
    std::lock_guard lock(State().mutex);
    return State().regulationCurrency;
}

bool GetStoredRegulationCurrencyRate(double& rate)
{
    std::lock_guard lock(State().mutex);
    if (State().regulationCurrency.empty())
        return false;
    const auto it = State().rates.find(State().regulationCurrency);
    if (it == State().rates.end())
        return false;
    rate = it->second;
    return true;
}

double GetRegulationCurrencyRate()
{
    double rate = 1.0;
    GetStoredRegulationCurrencyRate(rate);
    return rate;
}

long long GetRegulatoryValue(long long amount, double rate)
{
    if (rate == 0)
        return amount;
    const double value = static_cast<double>(amount) * (GetRegulationCurrencyRate() / rate);
    return static_cast<long long>(Round(value));
}

void SetPlayerBalanceInNetworkCurrency(bool value)
{
    std::lock_guard lock(State().mutex);
    State().balanceInNetworkCurrency = value;
}

bool GetPlayerBalanceInNetworkCurrency()
{
    std::lock_guard lock(State().mutex);
    return State().balanceInNetworkCurrency;
}

void SetNetworkCurrency(const std::string& code)
{
    std::lock_guard lock(State().mutex);
    State().networkCurrency = code;
}

std::string GetNetworkCurrency()
{
    std::lock_guard lock(State().mutex);
    return State().networkCurrency;
}

void SetTournamentMoneyEnabled(bool value)
{
    std::lock_guard lock(State().mutex);
    State().tournamentMoneyEnabled = value;
}

bool GetTournamentMoneyEnabled()
{
    std::lock_guard lock(State().mutex);
    return State().tournamentMoneyEnabled;
}

void SetTournamentMoneyCurrency(const std::string& text)
{
    std::lock_guard lock(State().mutex);
    State().tournamentMoneyCurrency = text;
}

std::string GetTournamentMoneyCurrency()
{
    std::lock_guard lock(State().mutex);
    return State().tournamentMoneyCurrency;
}

void SetTournamentMoneyName(const std::string& text)
{
    std::lock_guard lock(State().mutex);
    State().tournamentMoneyName = text;
}

std::string GetTournamentMoneyName()
{
    std::lock_guard lock(State().mutex);
    return State().tournamentMoneyName;
}

const QString& getCurrencySymbolByCode(const std::string& code)
{
    static const QString empty;
    std::string lower = code;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    const auto it = g_mapCurrencySigns.find(lower);
    return it == g_mapCurrencySigns.end() ? empty : it->second;
}

std::string GetHtmlEncodedCurrencySymbol(const std::string& code)
{
    if (code == "EUR")
        return "%E2%82%AC";
    if (code == "USD")
        return "%24";
    return code;
}

double Round(double x)
{
    return x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5);
}

double RoundNoneExport(double x)
{
    return Round(x);
}

long long RoundAlwaysUp(double x)
{
    // Any fraction rounds up; a quotient that is whole but for the last bits
    // of a division (30.000000000000004) stays whole.
    return static_cast<long long>(std::ceil(x - 1e-9));
}

int FloatToInt(float x)
{
    return static_cast<int>(std::floor(x + 0.5f));
}

long long RoundToNearestCent(double x)
{
    constexpr double kJustBelowHalf = 0.49999999999999994;
    return static_cast<long long>(x < 0 ? x - kJustBelowHalf : x + kJustBelowHalf);
}
