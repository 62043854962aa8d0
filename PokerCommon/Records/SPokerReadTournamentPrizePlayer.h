#pragma once

#include <string>
#include <vector>

#include "PokerCommon/Records/ETournamentTypes.h"

// One row of a tournament prize list.
struct SPokerReadTournamentPrizePlayer
{
    std::string m_sNickname;
    std::string m_sCurrency;
    std::string m_sStringValue;
    std::string m_sStringShortValue;
    long long m_iNumericValue = 0;
    long long m_llMainEventCode = 0;
    EPrizeType m_ePrizeType = EPT_NONE;
    std::vector<SPokerReadTournamentPrizePlayer> m_vecExtraPrizes;
};
