#pragma once

#include <cstdint>

// Send-data ids: a numbering of its own, unrelated to notification ids.
enum EPokerSendData : int32_t
{
    EPSD_UNDEFINED = 0,
    // module life cycle and stop
    // buy-in and tournament answers of the table dialogs
    EPSD_BUY_CHIPS = 40,
    EPSD_REBUY_ANSWER = 50,
    EPSD_ADDON_ANSWER = 51,
    EPSD_REMOVE_WL_ENTRY = 57,
    EPSD_UNSUBSCRIBE_LEADERBOARDS = 83,
};
