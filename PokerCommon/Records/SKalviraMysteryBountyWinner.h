#pragma once

#include "PokerCommon/Records/SPrizeItem.h"

#include <string>
#include <vector>

// One winner of a lottery sit-and-go mystery-bounty draw.
struct SKalviraMysteryBountyWinner
{
    long long m_iPlayerCode = -1;
    int m_iSeatIndex = -1;             // -1: no seat
    std::string m_sNickname;
    std::vector<SPrizeItem> m_vecPrizes;
    int m_iPrizeCount = 0;             // prizes whose type is not 0
};
