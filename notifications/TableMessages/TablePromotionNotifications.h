#pragma once

// Promotions that pay out at a table: golden coins and the bonus zone.

#include "PokerCommon/Records/SMissionUIRewardData.h"
#include "notifications/TableMessages/CTableMessageFamily.h"

#include <string>
#include <vector>

namespace TablePromotionIds {
constexpr EPokerNotifications GoldenCoinStatus = EPokerNotifications(585);
constexpr EPokerNotifications BonusZoneData = EPokerNotifications(588);
} // namespace TablePromotionIds

// The player's golden coin state at a table.
struct SGoldenCoinData
{
    int m_iCoinStatus = 0; // GoldenCoinStatus
    // The status moved from a known (non-zero) one to another; never cleared.
    bool m_bStatusChanged = false;
    std::string m_sName;
    long long m_llWaitEndTime = 0;
    long long m_llStartTime = 0;
    int m_iCoinBalance = 0;
    int m_iCoinMaxCount = 0;
    int m_iCoinType = 0;
    std::string m_sTermsAndConditions;
    bool m_bNotNowAvailable = false;
    SMissionUIRewardData m_WonPrize;
};

struct SBonusZoneCardData
{
    std::string m_sCardUrl;
    bool m_bDrawnFromPool = false;
    SMissionUIRewardData m_Reward;
};

struct SBonusZoneData
{
    long long m_llTransactionCode = 0;
    std::string m_sDisplayName;
    long long m_llBonusZoneTimeout = 0;
    long long m_llEndBonusZoneTimeout = 0;
    std::vector<SBonusZoneCardData> m_vecCards;
};

POKER_TABLE_CLASS(CGoldenCoinStatusEventNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(SGoldenCoinData, GoldenCoinData, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CBonusZoneDataNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(SBonusZoneData, BonusZoneData, {})
POKER_TABLE_CLASS_END()
