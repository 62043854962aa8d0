#pragma once
// One badge the player has or is counting towards, as the badges list gives it.
#include <cstdint>
#include <set>
#include <string>

struct SAvailableBadgeData
{
    std::string m_sName;
    std::string m_sBadgeKey;
    std::string m_sDescription;
    int32_t m_iProgress = 0;          // percent
    int32_t m_iPriority = 0;
    int64_t m_llCurrentValue = -1;    // hundredths
    int64_t m_llTriggerValue = -1;    // hundredths
    bool m_bNoBadge = false;          // the entry for showing no badge
    bool m_bEmpty = false;            // a filler of the grid
    bool m_bUpdated = false;
    int32_t m_iStatus = 0;            // 0 none, 1 locked, 2 unlocked, 3 cancelled
    std::set<int> m_setTableTypes;    // 1 all, 2 lottery sit-and-go, 3 tournament, 4 cash
};
