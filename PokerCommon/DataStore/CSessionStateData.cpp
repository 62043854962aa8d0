#include "PokerCommon/DataStore/CSessionStateData.h"

bool CSessionStateData::CheckHeartBeatBadRequest(uint64_t requestTime, int roundTrip)
{
    const auto it = m_mapHeartBeatRequests.find(requestTime);
    if (it == m_mapHeartBeatRequests.end())
        return false;
    if (roundTrip < m_HeartBeatConfig.timeLimit)
        m_mapHeartBeatRequests.erase(it);
    else
        it->second = roundTrip;
    return true;
}

int CSessionStateData::GetVQSDialog(const std::string& actionId) const
{
    const auto it = m_mapVqsDialogs.find(actionId);
    return it == m_mapVqsDialogs.end() ? 0 : it->second;
}
