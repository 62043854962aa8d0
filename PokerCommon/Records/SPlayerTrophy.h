#pragma once
// One trophy (throwable, badge or promotional avatar) the player owns or is
// working towards, as the server pushes it.
#include <cstdint>
#include <string>

#include "PokerCommon/Records/SMissionPromoDataId.h"

struct SPlayerTrophy
{
    bool m_bUpdated = false;       // carried again by the latest push
    int m_eTrophyType = 0;         // 1 throwable, 2 badge, 3 promotional avatar
    std::string m_sTrophyKey;
    int m_eStatus = 0;             // 1 locked, 2 in progress, 3 unlocked, 4 active, 5 cancelled
    bool m_bShowProgress = false;
    int64_t m_llIssueDate = 0;
    int64_t m_llExpiryDate = 0;
    int64_t m_llUsageCount = 0;
    int64_t m_llCurrentValue = 0;  // hundredths
    int64_t m_llTriggerValue = 0;  // hundredths
    SMissionPromoDataId m_MissionId;
    std::string m_sTrophyText;
};
