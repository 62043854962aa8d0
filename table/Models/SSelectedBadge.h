#pragma once
// The badge a player chose to show on the name plate.
#include <cstdint>
#include <string>

struct SSelectedBadge
{
    std::string m_sBadgeKey;
    std::string m_sDescription;
    bool m_bBadgeActive = false;
    bool m_bDefaultBadge = false;
    int64_t m_llProgressCurrentValue = 0;
};
