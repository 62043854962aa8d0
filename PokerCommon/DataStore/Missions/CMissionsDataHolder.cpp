#include "PokerCommon/DataStore/Missions/CMissionsDataHolder.h"

#include "PokerCommon/Logging/Log.h"

std::set<long long>& CMissionsDataHolder::SetOf(SMissionsTableSubscribeData& data, ESet which)
{
    switch (which) {
    case ESet::Table:
        return data.m_setTableCodes;
    case ESet::SpeedRoom:
        return data.m_setSpeedRoomCodes;
    case ESet::Tournament:
    default:
        return data.m_setTournamentCodes;
    }
}

bool CMissionsDataHolder::AddSubscription(int32_t tag, long long code, ESet which)
{
    auto it = m_mapSubscriptions.find(tag);
    if (it != m_mapSubscriptions.end()) {
        SetOf(it->second, which).insert(code);
        return false;
    }
    SMissionsTableSubscribeData data;
    data.m_iTag = tag;
    SetOf(data, which).insert(code);
    m_mapSubscriptions.emplace(tag, std::move(data));
    return true;
}

bool CMissionsDataHolder::ReleaseIfFree(std::map<int32_t, SMissionsTableSubscribeData>::iterator it)
{
    if (!GetReadyToUnsubscribe(it->second))
        return false;
    m_mapSubscriptions.erase(it);
    return true;
}

bool CMissionsDataHolder::RemoveSubscription(int32_t tag, long long code, ESet which)
{
    auto it = m_mapSubscriptions.find(tag);
    if (it == m_mapSubscriptions.end())
        return false;
    SetOf(it->second, which).erase(code);
    return ReleaseIfFree(it);
}

bool CMissionsDataHolder::AddTableSubscription(int32_t tag, long long tableCode)
{
    return AddSubscription(tag, tableCode, ESet::Table);
}

bool CMissionsDataHolder::AddSpeedTableSubscription(int32_t tag, long long speedRoomCode)
{
    return AddSubscription(tag, speedRoomCode, ESet::SpeedRoom);
}

bool CMissionsDataHolder::AddTournamentTableSubscription(int32_t tag, long long tournamentCode)
{
    return AddSubscription(tag, tournamentCode, ESet::Tournament);
}

bool CMissionsDataHolder::AddLobbySubscription(int32_t tag)
{
    auto it = m_mapSubscriptions.find(tag);
    if (it != m_mapSubscriptions.end()) {
        it->second.m_bLobby = true;
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Promo tag found [%d]\n", "AddLobbySubscription", tag);
        return false;
    }
    SMissionsTableSubscribeData data;
    data.m_iTag = tag;
    data.m_bLobby = true;
    m_mapSubscriptions.emplace(tag, std::move(data));
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Promo tag found [%d], will subscribe\n", "AddLobbySubscription",
        tag);
    return true;
}

bool CMissionsDataHolder::RemoveTableSubscription(int32_t tag, long long tableCode)
{
    return RemoveSubscription(tag, tableCode, ESet::Table);
}

bool CMissionsDataHolder::RemoveSpeedTableSubscription(int32_t tag, long long speedRoomCode)
{
    return RemoveSubscription(tag, speedRoomCode, ESet::SpeedRoom);
}

bool CMissionsDataHolder::RemoveTournamentTableSubscription(int32_t tag, long long tournamentCode)
{
    return RemoveSubscription(tag, tournamentCode, ESet::Tournament);
}

bool CMissionsDataHolder::RemoveLobbySubscription(int32_t tag)
{
    auto it = m_mapSubscriptions.find(tag);
    if (it == m_mapSubscriptions.end())
        return false;
    it->second.m_bLobby = false;
    return ReleaseIfFree(it);
}

bool CMissionsDataHolder::GetReadyToUnsubscribe(const SMissionsTableSubscribeData& data)
{
    return !data.m_bLobby && data.m_setTableCodes.empty() && data.m_setSpeedRoomCodes.empty() &&
           data.m_setTournamentCodes.empty();
}

bool CMissionsDataHolder::GetSubscribedDataByTag(int32_t tag, SMissionsTableSubscribeData& out) const
{
    const auto it = m_mapSubscriptions.find(tag);
    if (it == m_mapSubscriptions.end())
        return false;
    out = it->second;
    return true;
}

void CMissionsDataHolder::GetSubscribedModulesByTags(const std::set<int32_t>& tags,
                                                     SMissionsTableSubscribeData& out) const
{
    for (int32_t tag : tags) {
        const auto it = m_mapSubscriptions.find(tag);
        if (it == m_mapSubscriptions.end())
            continue;
        const SMissionsTableSubscribeData& data = it->second;
        out.m_setTableCodes.insert(data.m_setTableCodes.begin(), data.m_setTableCodes.end());
        out.m_setSpeedRoomCodes.insert(data.m_setSpeedRoomCodes.begin(), data.m_setSpeedRoomCodes.end());
        out.m_setTournamentCodes.insert(data.m_setTournamentCodes.begin(), data.m_setTournamentCodes.end());
        if (data.m_bLobby)
            out.m_bLobby = true;
    }
}

void CMissionsDataHolder::ClearMissionsOnLogOut()
{
    m_mapSubscriptions.clear();
}
