#pragma once

// One configured break of a tournament.
struct STournamentBreakData
{
    int m_iBreakType = 0;
    long long m_llBreakDuration = 0;
    int m_iPlayers = 0;
    int m_iLevel = -1;
};
