#pragma once

#include <set>

// What the lobby's register and unregister buttons need of the player's own
// entries of one tournament.
struct SSelfTournament
{
    bool m_bRegistering = false;
    std::set<long long> m_setInGameEntries;
    std::set<long long> m_setRegisteredEntries;
    int m_iRemainingEntries = 0;
    int m_iRegisteredEntriesCount = 0;
    bool m_bUnregDisallowed = false;
};
