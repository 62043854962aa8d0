#pragma once

#include <cstdint>

// Write-data ids: a numbering of its own, unrelated to notification ids.
enum EPokerWriteData : int32_t
{
    EPWD_UNDEFINED = 0,
};
