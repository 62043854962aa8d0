#pragma once

#include <cstdint>

// Send-data ids: a numbering of its own, unrelated to notification ids.
enum EPokerSendData : int32_t
{
    EPSD_UNDEFINED = 0,
};
