#pragma once

#include <cstdint>
#include <set>

// The subscribers of one promo tag.
struct SMissionsTableSubscribeData
{
    int32_t m_iTag = 0;
    bool m_bLobby = false;
    std::set<long long> m_setTableCodes;
    std::set<long long> m_setSpeedRoomCodes;
    std::set<long long> m_setTournamentCodes;
};
