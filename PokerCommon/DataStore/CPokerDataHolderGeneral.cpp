// The store's general items: account, balances, server time, services and
// the per-table bookkeeping that table and tournament windows read.
#include "PokerCommon/DataStore/CPokerDataHolder.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/DateTimeFormat.h"
#include "PokerCommon/Helpers/CurrencyHelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <ctime>

bool CPokerDataHolder::ServerTimeShownByDefault()
{
    const PokerConfig* config = PokerConfig::instance();
    return !(config && config->GetValueAsBool("default.time.zone.local", false));
}

void CPokerDataHolder::SetAccountInfo(const SAccountInfo& info)
{
    m_AccountInfo.m_sUserName = info.m_sUserName;
    m_AccountInfo.m_sNickname = info.m_sNickname;
    m_AccountInfo.m_sLoginToken = info.m_sLoginToken;
    m_AccountInfo.m_bRealMode = info.m_bRealMode;
    m_AccountInfo.m_sCurrencyCode = info.m_sCurrencyCode;
    m_AccountInfo.m_bBeginner = info.m_bBeginner;
    m_AccountInfo.m_bChangeNicknameAllowed = info.m_bChangeNicknameAllowed;
}

void CPokerDataHolder::UpdateAccountDetails(const std::string& region, const std::string& countryName,
                                            const std::string& countryCode, const std::string& city, int vipLevel,
                                            int avatarId, const std::string& avatarUrl, bool changeNicknameAllowed)
{
    m_AccountInfo.m_sDisplayRegion = region;
    m_AccountInfo.m_sCountryName = countryName;
    m_AccountInfo.m_sCountryCode = countryCode;
    m_AccountInfo.m_sCity = city;
    m_AccountInfo.m_iVipLevel = vipLevel;
    m_AccountInfo.m_iAvatarId = avatarId;
    m_AccountInfo.m_sAvatarUrl = avatarUrl;
    m_AccountInfo.m_bChangeNicknameAllowed = changeNicknameAllowed;
}

void CPokerDataHolder::SetBalancePointsSession(EBalancePointsType type, long long value)
{
    if (type >= 0 && type <= 2)
        m_BalanceInfo.m_arrPointsSession[type] = value;
}

long long CPokerDataHolder::GetBalancePointsSession(EBalancePointsType type) const
{
    return (type >= 0 && type <= 2) ? m_BalanceInfo.m_arrPointsSession[type] : 0;
}

void CPokerDataHolder::SetBalancePointsTotal(EBalancePointsType type, long long value)
{
    if (type >= 0 && type <= 2)
        m_BalanceInfo.m_arrPointsTotal[type] = value;
}

long long CPokerDataHolder::GetBalancePointsTotal(EBalancePointsType type) const
{
    return (type >= 0 && type <= 2) ? m_BalanceInfo.m_arrPointsTotal[type] : 0;
}

void CPokerDataHolder::ClearBalanceInfo()
{
    m_BalanceInfo.m_llRealBalance = 0;
    m_BalanceInfo.m_llFunBalance = 0;
    m_BalanceInfo.m_sWalletCurrency.clear();
    for (int i = 0; i < 3; ++i) {
        m_BalanceInfo.m_arrPointsSession[i] = 0;
        m_BalanceInfo.m_arrPointsTotal[i] = 0;
    }
}

double CPokerDataHolder::GetCurrencyRate(const std::string& currency) const
{
    const auto it = m_mapCurrencyRates.find(currency);
    if (it != m_mapCurrencyRates.end())
        return it->second;
    return currency == m_AccountInfo.m_sCurrencyCode ? 1.0 : 0.0;
}

bool CPokerDataHolder::FindCurrencyRate(const std::string& currency, double& rate) const
{
    const auto it = m_mapCurrencyRates.find(currency);
    if (it != m_mapCurrencyRates.end()) {
        rate = it->second;
        return true;
    }
    if (!currency.empty() && currency == m_BalanceInfo.m_sWalletCurrency) {
        rate = 1.0;
        return true;
    }
    return false;
}

long long CPokerDataHolder::GetServerTimeSeconds() const
{
    return static_cast<long long>(std::time(nullptr)) + m_ServerTime.m_llTimeDiff;
}

long long CPokerDataHolder::GetServerTimeMs() const
{
    const long long localMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
    return localMs + m_ServerTime.m_llTimeDiff * 1000;
}

long long CPokerDataHolder::GetConvertTime(long long t) const
{
    if (m_bServerTimeShown)
        return t + m_ServerTime.m_llTimeAdjust;
    return t + CalcTimezoneDiff() - m_ServerTime.m_llTimeDiff;
}

bool CPokerDataHolder::IsServiceEnabled(EPokerServices service) const
{
    const auto it = m_mapClientServices.find(service);
    return it != m_mapClientServices.end() && it->second.m_bEnabled;
}

std::string CPokerDataHolder::GetServiceConfigurationProperty(EPokerServices service) const
{
    const auto it = m_mapClientServices.find(service);
    return it == m_mapClientServices.end() ? std::string() : it->second.m_sProperties;
}

long long CPokerDataHolder::GetTicketSavedForTable(long long tableCode) const
{
    const auto it = m_mapSavedTickets.find(tableCode);
    return it == m_mapSavedTickets.end() ? -1 : it->second;
}

bool CPokerDataHolder::GetSpeedTableRestoreSession(long long code) const
{
    const auto it = m_mapSpeedRestoreSessions.find(code);
    return it == m_mapSpeedRestoreSessions.end() || it->second;
}

std::string CPokerDataHolder::GetTournamentSubscription(long long tournamentCode) const
{
    const auto it = m_mapTournamentSubscriptions.find(tournamentCode);
    return it == m_mapTournamentSubscriptions.end() ? std::string() : it->second;
}

bool CPokerDataHolder::UpdateTournamentSubscriptionTableCode(long long tournamentCode, long long oldCode,
                                                             long long newCode)
{
    const auto it = m_mapTournamentTables.find(tournamentCode);
    if (it == m_mapTournamentTables.end() || it->second.erase(oldCode) == 0)
        return false;
    it->second.insert(newCode);
    return true;
}

bool CPokerDataHolder::AddToCodeSet(TCodeSets& sets, long long key, long long code)
{
    const bool first = sets.count(key) == 0;
    sets[key].insert(code);
    return first;
}

bool CPokerDataHolder::RemoveFromCodeSet(TCodeSets& sets, long long key, long long code)
{
    const auto it = sets.find(key);
    if (it == sets.end())
        return true;
    it->second.erase(code);
    if (!it->second.empty())
        return false;
    sets.erase(it);
    return true;
}

bool CPokerDataHolder::GetCodeSet(const TCodeSets& sets, long long key, std::set<long long>& out)
{
    const auto it = sets.find(key);
    if (it != sets.end())
        out = it->second;
    return true;
}

std::string CPokerDataHolder::FindPoolSetting(const TPoolSettings& pools, const std::string& pool,
                                              const std::string& name)
{
    const auto it = pools.find(pool);
    if (it == pools.end())
        return std::string();
    const auto setting = it->second.find(name);
    return setting == it->second.end() ? std::string() : setting->second;
}

void CPokerDataHolder::ResetClientServices()
{
    const auto kept = m_mapClientServices.find(EPokerServices(16));
    if (kept == m_mapClientServices.end()) {
        m_mapClientServices.clear();
        return;
    }
    const SServiceData lottery = kept->second;
    m_mapClientServices.clear();
    m_mapClientServices[EPokerServices(16)] = lottery;
}

void CPokerDataHolder::ProcessTrackabilityActionsDisabled(const std::string& json)
{
    m_mapTrackabilityDisabled.clear();
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json));
    if (!document.isObject() || document.object().isEmpty())
        return;
    for (const QJsonValue& element : document.object().value(QStringLiteral("disableTracking")).toArray()) {
        const QJsonObject entry = element.toObject();
        if (entry.isEmpty() || !entry.contains(QStringLiteral("sourceCode")))
            continue;
        std::set<int> actions;
        for (const QJsonValue& code : entry.value(QStringLiteral("actionCodes")).toArray())
            actions.insert(code.toInt(0));
        m_mapTrackabilityDisabled[entry.value(QStringLiteral("sourceCode")).toInt(0)] = actions;
    }
}

bool CPokerDataHolder::IsTrackabilityActionEnabled(int source, int action) const
{
    const auto it = m_mapTrackabilityDisabled.find(source);
    if (it == m_mapTrackabilityDisabled.end())
        return true;
    return !it->second.empty() && it->second.count(action) == 0;
}

long long CPokerDataHolder::GetMaxTicketsBalance() const
{
    long long best = 0;
    for (const auto& [id, ticket] : m_mapTickets) {
        if (!ticket)
            continue;
        const double rate = ticket->m_dCurrencyRate == 0 ? 1.0 : ticket->m_dCurrencyRate;
        best = std::max(best, RoundAlwaysUp(static_cast<double>(ticket->m_llCurrentAmount) / rate));
    }
    return best;
}
