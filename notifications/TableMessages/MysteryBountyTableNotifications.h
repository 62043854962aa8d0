#pragma once

// The mystery-bounty panel of a table: the prize pool of a mystery-bounty
// tournament and the lottery sit-and-go bounty with its winners.

#include "PokerCommon/Records/SKalviraMysteryBountyInfo.h"
#include "PokerCommon/Records/SKalviraMysteryBountyWinner.h"
#include "PokerCommon/Records/SMysteryBountyPrizeData.h"
#include "notifications/TableMessages/CTableMessageFamily.h"

#include <string>
#include <vector>

namespace MysteryBountyTableIds {
constexpr EPokerNotifications MysteryBountyData = EPokerNotifications(809);
constexpr EPokerNotifications KalviraMysteryBountyData = EPokerNotifications(811);
constexpr EPokerNotifications KalviraMysteryBountyElimination = EPokerNotifications(812);
} // namespace MysteryBountyTableIds

struct SMysteryBountyData
{
    bool m_bValid = false;
    bool m_bPlayAnimation = false;
    long long m_llTotalValue = 0; // hundredths still in the pool
    std::string m_sCurrency;
    std::vector<SMysteryBountyPrizeData> m_vecPrizes;
};

struct STableKalviraMysteryBountyData
{
    bool m_bOptedIn = false;
    SKalviraMysteryBountyInfo m_Info;
};

POKER_TABLE_CLASS(CMysteryBountyDataNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(SMysteryBountyData, MysteryBountyData, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CKalviraMysteryBountyDataNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(STableKalviraMysteryBountyData, MysteryBountyData, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CKalviraMysteryBountyEliminationNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(std::vector<SKalviraMysteryBountyWinner>, Winners, {})
POKER_TABLE_CLASS_END()
