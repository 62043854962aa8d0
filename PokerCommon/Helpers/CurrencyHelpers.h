#pragma once
// Process-wide currency state (player, regulation, network and tournament-money
// currencies, rate table), the code-to-sign table and shared rounding helpers.
#include <functional>
#include <map>
#include <string>

#include <QString>

void SetPlayerCurrencyCode(const std::string& code);
std::string GetPlayerCurrencyCode();

void SetCurrencyRate(const std::string& code, double rate);
double GetGlobalCurrencyRate(const std::string& code);
// Runs fn over the rate table (ascending by code) under the state guard;
// fn returns true to stop the walk.
void ForEachCurrencyRate(const std::function<bool(const std::string& code, double rate)>& fn);

void SetRegulationCurrencyCode(const std::string& code);
std::string GetRegulationCurrencyCode();
double GetRegulationCurrencyRate();
// The regulation rate when one is stored for the regulation code.
bool GetStoredRegulationCurrencyRate(double& rate);
long long GetRegulatoryValue(long long amount, double rate);

void SetPlayerBalanceInNetworkCurrency(bool value);
bool GetPlayerBalanceInNetworkCurrency();
void SetNetworkCurrency(const std::string& code);
std::string GetNetworkCurrency();
void SetTournamentMoneyEnabled(bool value);
bool GetTournamentMoneyEnabled();
void SetTournamentMoneyCurrency(const std::string& text);
std::string GetTournamentMoneyCurrency();
void SetTournamentMoneyName(const std::string& text);
std::string GetTournamentMoneyName();

const QString& getCurrencySymbolByCode(const std::string& code);
std::string GetHtmlEncodedCurrencySymbol(const std::string& code);

double Round(double x);
double RoundNoneExport(double x);
long long RoundAlwaysUp(double x);
int FloatToInt(float x);
// Nearest whole cent, halves away from zero (adds the largest double below 0.5).
long long RoundToNearestCent(double x);
