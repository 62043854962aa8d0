#include "PokerCommon/DataStore/CConnectionHealthData.h"

#include <algorithm>

void CConnectionHealthData::RemoveExpiredHeartBeatReconnectRetry(int64_t nowMs)
{
    const int64_t limit = nowMs - m_Config.m_llHeartBeatReconnectMaxCountTime * 1000;
    m_vecHeartBeatReconnects.erase(std::remove_if(m_vecHeartBeatReconnects.begin(), m_vecHeartBeatReconnects.end(),
                                                  [limit](int64_t stamp) { return stamp < limit; }),
                                   m_vecHeartBeatReconnects.end());
}

void CConnectionHealthData::GetHeartBeatRoundTripData(SHeartBeatRoundTripData& out)
{
    out = m_RoundTrip;
    m_RoundTrip = {};
}

void CConnectionHealthData::CheckHeartBeatBadRequest(int64_t requestTimeMs, int32_t roundTrip)
{
    const auto it = m_mapBadRequests.find(requestTimeMs);
    if (it == m_mapBadRequests.end())
        return;
    if (roundTrip >= m_Config.m_iTimeLimit)
        it->second = roundTrip;
    else
        m_mapBadRequests.erase(it);
}

void CConnectionHealthData::RemoveExpiredHeartBeatBadRequest(int64_t nowMs)
{
    const int64_t limit = nowMs - m_Config.m_iBadTimeExpiration;
    for (auto it = m_mapBadRequests.begin(); it != m_mapBadRequests.end();)
        it = it->first < limit ? m_mapBadRequests.erase(it) : std::next(it);
}

void CConnectionHealthData::SetClientDisconnectTime(int64_t timeMs)
{
    if (timeMs <= 0 || m_ConnectionInfo.m_bDisconnectTimeSet)
        return;
    m_ConnectionInfo.m_bDisconnectTimeSet = true;
    m_ConnectionInfo.m_llDisconnectTime = timeMs;
}

void CConnectionHealthData::SetClientInternetConnectionStatus(int32_t status)
{
    if (m_ConnectionInfo.m_bInternetStatusSet)
        return;
    m_ConnectionInfo.m_bInternetStatusSet = true;
    m_ConnectionInfo.m_iInternetStatus = status;
}

void CConnectionHealthData::SetDisconnectFromHeartBeat(bool fromHeartBeat)
{
    if (m_ConnectionInfo.m_bDisconnectFromHeartBeatSet)
        return;
    m_ConnectionInfo.m_bDisconnectFromHeartBeatSet = true;
    m_ConnectionInfo.m_bDisconnectFromHeartBeat = fromHeartBeat;
}
