#pragma once

#include <cstdint>

// Keys of the games tab's tournament speed table: level-duration limits that
// separate super turbo, turbo and regular tournaments.
enum EGamesTabTourSpeedLimitsRanges : int32_t
{
    EGTTSLR_UNKNOWN = -1,
    EGTTSLR_NO_TURBO = 0,
    EGTTSLR_TURBO_MIN = 1,
    EGTTSLR_TURBO_MAX = 2,
};
