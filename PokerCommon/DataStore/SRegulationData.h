#pragma once

#include <string>

// The regulation in force and the two regulator codes of the player (the
// Italian CF and NCG texts; empty elsewhere).
struct SRegulationData
{
    int m_iRegulationType = 0;
    std::string m_sCF;
    std::string m_sNCF;
};
