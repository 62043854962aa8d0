#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PokerCommon/Records/SUrlPack.h"

// Records that the session's messages carry and the data store keeps.

// The figures of the current gambling session, formatted for display.
struct SGamblingSessionData
{
    bool m_bReceived = false;
    std::string m_sTotalWin;
    std::string m_sTotalBet;
    std::string m_sRemainingLoss;
    long long m_llRemainingDuration = 0;
    bool operator==(const SGamblingSessionData&) const = default;
};

struct SSelfExclusionData
{
    bool m_bReceived = false;
    bool m_bIsBlocked = false;
    long long m_llEndDate = 0;
    bool operator==(const SSelfExclusionData&) const = default;
};

// The weekly game time limit: limits in seconds, times in seconds since the epoch.
struct SGameTimeLimitsData
{
    int m_iTimeLimit = 0;
    int m_iNextTimeLimit = 0;
    long long m_llNextChangeTime = 0;
    long long m_llNextAvailabilityTime = 0;
    bool operator==(const SGameTimeLimitsData&) const = default;
};

// One line of the player-recap dialog: a text id, its placeholders and the
// amount or ticket text.
struct SPlayerRecapWinningData
{
    std::string m_sTextId;
    std::vector<std::pair<std::string, std::string>> m_vecParams;
    std::string m_sAmount;
    bool operator==(const SPlayerRecapWinningData&) const = default;
};

// What happened to the account while the player was away, grouped by kind
// (1 winnings, 2 refunds and credits).
struct SPlayerRecapDialogData
{
    std::string m_sNickname;
    std::map<int, std::vector<SPlayerRecapWinningData>> m_mapWinnings;
};

