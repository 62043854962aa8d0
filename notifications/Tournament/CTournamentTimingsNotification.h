#pragma once

#include "notifications/MessageClass/PokerMessageClass.h"

#include <cstdint>

// A tournament's countdowns in seconds for its table windows and its lobby
// (id 500). TimerUpdate: sent by the client's own ticking, not a server message.
POKER_MESSAGE(CTournamentTimingsNotification, CPokerSharedNotification, EPokerNotifications)
    POKER_FIELD(int32_t, UntilBreak, 0)
    POKER_FIELD(int32_t, UntilStakeChange, 0)
    POKER_FIELD(int32_t, UntilAddon, 0)
    POKER_FIELD(int32_t, NextBreakDuration, 0)
    POKER_FLAG(TimerUpdate, false)
POKER_MESSAGE_END()
