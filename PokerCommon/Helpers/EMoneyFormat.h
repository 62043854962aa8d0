#pragma once

// Display style of an amount; the configuration names the first four.
enum EMoneyFormat : int
{
    EMF_NORMAL = 0,
    EMF_NORMAL_NOZERO = 1,
    EMF_ROUND = 2,
    EMF_COMPACT = 3,
    EMF_NORMAL_FIXED = 4,
    EMF_NORMAL_TRIM = 5,
};
