#pragma once

#include <cstdint>

// Read-data ids: a numbering of its own, unrelated to notification ids.
enum EPokerReadData : int32_t
{
    EPRD_UNDEFINED = 0,
    EPRD_CLIENT_SERVICES = 47,
};
