#pragma once

#include "PokerCommon/Core/EPokerModules.h"

// Identity of a module and of the sender of every message.
struct SModuleIdentity
{
    EPokerModules m_eModuleType = EPM_UNKNOWN;
    unsigned long long m_ullModuleCode = 0;
};
