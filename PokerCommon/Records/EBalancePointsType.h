#pragma once

// Kinds of points a player collects.
enum EBalancePointsType : int
{
    EBPT_NONE = -1,
    EBPT_AWARD_POINTS = 0,
    EBPT_STATUS_POINTS = 1,
    EBPT_COINS = 2,
    EBPT_LOYALTY_POINTS = 3,
};
