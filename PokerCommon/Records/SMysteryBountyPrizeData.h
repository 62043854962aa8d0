#pragma once

#include <string>

// One mystery-bounty prize tier of a tournament.
struct SMysteryBountyPrizeData
{
    long long m_iId = 0;
    int m_iPrizeType = 0;
    long long m_iPrizeValue = 0;       // hundredths
    std::string m_sCurrency;
    long long m_iTotalPlayers = 0;
    long long m_iPlayersLeft = 0;
    bool m_bMainPrize = false;
    // The tier came in the latest prize message of the table.
    bool m_bLatest = false;
};
