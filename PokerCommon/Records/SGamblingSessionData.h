#pragma once
// The player's gambling-session figures, as the server sends them.
#include <cstdint>
#include <string>

struct SGamblingSessionData
{
    bool m_bActive = false;
    std::string m_sTotalWin; // formatted money
    std::string m_sTotalBet;
    std::string m_sRemainingLossAmount;
    int64_t m_llSessionEnd = 0; // seconds since the epoch
};
