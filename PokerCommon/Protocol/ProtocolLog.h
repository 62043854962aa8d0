#pragma once

#include "PokerCommon/Logging/Log.h"

// Module and level bits used by the connection layer's log lines.
namespace ProtocolLog {
constexpr int CMN = 1;
constexpr int ERR = 1;
constexpr int WRN = 2;
constexpr int INF = 4;
constexpr int DBG = 8;
constexpr int PRT = 16;
constexpr int SCK = 32;
constexpr int EBG = 64;
} // namespace ProtocolLog
