#pragma once

#include "PokerCommon/Core/CPokerSharedPointer.h"

#include <map>
#include <string>
#include <utility>

class CCashTable;

// A waiting-list table asked for by a request, and how many answers of that
// request are still expected.
struct SRequestedWaitingTable
{
    CPokerSharedPointer<CCashTable> m_pTable;
    int m_iCount = 0;
};

// Tables a tournament join request opened: (table code, second code) to
// the join type.
using TTournamentJoinTables = std::map<std::pair<long long, long long>, int>;

// A password-protected table group the player opened from the games tab.
struct SPasswordProtectedCommonGroupData
{
    int m_iViewId = -1;
    std::string m_sPassword; // a secret: never logged
    long long m_llGroupId = 0;
    bool m_bFirstFlag = false;
    bool m_bSecondFlag = false;
    std::string m_sText;
    std::map<std::string, std::string> m_mapValues;
};
