#pragma once

#include "PokerCommon/Records/SPrizeItem.h"

#include <string>
#include <vector>

// The mystery-bounty settings of a lottery sit-and-go.
struct SKalviraMysteryBountyInfo
{
    bool m_bValid = false;             // an info record was read
    bool m_bPlayForMysteryBounty = false;
    long long m_iFee = 0;              // hundredths
    int m_iEliminationType = 0;        // EliminationType
    std::string m_sTermsUrl;
    std::vector<SPrizeItem> m_vecPrizes;
};
