#pragma once

// Kinds of table styles; -1 for none, 0 for no particular kind.
enum ETableStyleType : int
{
    ETST_INVALID = -1,
    ETST_NONE = 0,
    ETST_DEFAULT = 1,
    ETST_CASH = 2,
    ETST_SPEED = 3,
    ETST_MTT = 4,
    ETST_SNG = 5,
    ETST_VALLORIN = 6,
    ETST_KO = 7,
    ETST_MYSTERY_BOUNTY = 8,
    ETST_KALVIRA_ARENA = 9,
    ETST_KALVIRA = 10,
    ETST_ZEMRA = 11,
    ETST_WILD = 12,
    ETST_SIXPLUS = 13,
    ETST_SPECIAL = 14,
    ETST_MONTE_CARLO = 15,
    ETST_LAS_VEGAS = 16,
    ETST_ALL_IN_OR_FOLD = 17,
};
