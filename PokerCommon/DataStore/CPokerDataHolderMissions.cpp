// Data store: lobby notification groups, leaderboard listeners and fast-fold room records.
#include "PokerCommon/DataStore/CPokerDataHolder.h"

#include "PokerCommon/DataStore/CCashTable.h"

bool CPokerDataHolder::GetNotificationsByType(ENotificationGroupType group, std::vector<SNotificationData>& out) const
{
    const auto it = m_mapNotificationGroups.find(group);
    if (it == m_mapNotificationGroups.end())
        return false;
    out = it->second.m_vecNotifications;
    return true;
}

bool CPokerDataHolder::AddLeaderboardSubscription(long long code, const SLeaderboardSubscriptionInfo& info)
{
    auto it = m_mapLeaderboardSubscriptions.find(code);
    if (it != m_mapLeaderboardSubscriptions.end()) {
        if (info.m_bLobbyTab) {
            it->second.m_bLobbyTab = true;
        } else if (info.m_bTable) {
            it->second.m_bTable = true;
            ++it->second.m_iCount;
        }
        return false;
    }
    SLeaderboardSubscriptionInfo entry = info;
    if (entry.m_bTable)
        ++entry.m_iCount;
    m_mapLeaderboardSubscriptions.emplace(code, entry);
    return true;
}

bool CPokerDataHolder::RemoveLeaderboardSubscription(long long code, const SLeaderboardSubscriptionInfo& info)
{
    auto it = m_mapLeaderboardSubscriptions.find(code);
    if (it == m_mapLeaderboardSubscriptions.end())
        return false;
    SLeaderboardSubscriptionInfo& entry = it->second;
    if (info.m_bLobbyTab) {
        entry.m_bLobbyTab = false;
    } else if (info.m_bTable && entry.m_bTable && entry.m_iCount > 0) {
        if (--entry.m_iCount == 0)
            entry.m_bTable = false;
    }
    if (entry.m_bLobbyTab || entry.m_bTable)
        return false;
    m_mapLeaderboardSubscriptions.erase(it);
    return true;
}

CPokerSharedPointer<CCashTable> CPokerDataHolder::GetSpeedCashTable(long long code) const
{
    const auto it = m_mapSpeedCashTables.find(code);
    return it == m_mapSpeedCashTables.end() ? CPokerSharedPointer<CCashTable>() : it->second;
}

void CPokerDataHolder::AddSpeedCashTable(const CPokerSharedPointer<CCashTable>& table)
{
    if (!table)
        return;
    m_mapSpeedCashTables.emplace(table->GetTableCode(), table);
}
