#include "PokerCommon/DataStore/CConnectionHealthData.h"

#include <chrono>

long long CConnectionHealthData::Now() const
{
    if (m_pClock)
        return m_pClock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void CConnectionHealthData::RemoveExpiredHeartBeatReconnectRetry()
{
    const long long oldest = Now() - m_Config.m_llHeartBeatReconnectWindowSeconds * 1000;
    m_listHeartBeatReconnects.remove_if([oldest](long long stamp) { return stamp < oldest; });
}

void CConnectionHealthData::CheckHeartBeatBadRequest(long long stampMs, int roundTripMs)
{
    const auto it = m_mapBadRequests.find(stampMs);
    if (it == m_mapBadRequests.end())
        return;
    if (roundTripMs >= m_Config.m_iTimeLimit)
        it->second = roundTripMs;
    else
        m_mapBadRequests.erase(it);
}

void CConnectionHealthData::RemoveExpiredHeartBeatBadRequest()
{
    const long long oldest = Now() - m_Config.m_iBadTimeExpiration;
    for (auto it = m_mapBadRequests.begin(); it != m_mapBadRequests.end() && it->first < oldest;)
        it = m_mapBadRequests.erase(it);
}
