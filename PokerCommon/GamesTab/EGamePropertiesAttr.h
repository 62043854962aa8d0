#pragma once

#include <cstdint>

// The attribute badges of a lobby game (tournament or cash table), in the
// numbering the games tab, the tournament lobby and the attribute decoder share.
enum EGamePropertiesAttr : int32_t
{
    EGPA_BEGINNERS = 0,
    EGPA_TURBO = 1,
    EGPA_SUPER_TURBO = 2,
    EGPA_SHORT_STACK = 3,
    EGPA_DEEP_STACK = 4,
    EGPA_2_PLAYERS = 5,
    EGPA_6_PLAYERS = 6,
    EGPA_REBUY = 7,
    EGPA_SINGLE_HAND = 8,
    EGPA_PASSWORD = 9,
    EGPA_LATE_REG = 10,
    EGPA_SPEED = 11,
    EGPA_DOUBLE_OR_NOTHING = 12,
    EGPA_JACKPOT = 13,
    EGPA_KNOCKOUT = 14,
    EGPA_SHOOTOUT = 15,
    EGPA_RE_ENTRY = 16,
    EGPA_MULTI_ENTRY = 17,
    EGPA_MULTI_TABLES = 18,
    EGPA_ACTIVE_TOKEN = 19,
    EGPA_TOKEN = 20,
    EGPA_PLAY = 21,
    EGPA_20_50_BB_MAX = 22,
    EGPA_50_BB_MIN = 23,
    EGPA_100_BB_MIN = 24,
    EGPA_ANONYMOUS = 25,
    EGPA_ANTE = 26,
    EGPA_SIX_PLUS = 27,
    EGPA_TICKET = 28,
    EGPA_RESTRICTED = 29,
    EGPA_VARIABLE_LENGTH = 30,
    EGPA_FREE_BIG_BLIND = 31,
    EGPA_FREE_SMALL_BLIND = 32,
    EGPA_FLIGHT_MAIN = 33,
    EGPA_BEST_STACK_FORWARD = 34,
    EGPA_KALVIRA_MTT = 35,
    EGPA_ALL_IN_CASHOUT = 36,
    EGPA_5_BB_MAX = 37,
    EGPA_STACK_BUILDER = 38,
    EGPA_MYSTERY_BOUNTY = 39,
    EGPA_5_CARD_DRAW = 40,
    EGPA_PROMOTION = 41,
    EGPA_SPLASH_POT = 42,
    EGPA_POKER_BINGO = 43,
    EGPA_3_PLAYERS = 44,
    EGPA_4_PLAYERS = 45,
    EGPA_5_PLAYERS = 46,
    EGPA_7_PLAYERS = 47,
    EGPA_8_PLAYERS = 48,
    EGPA_9_PLAYERS = 49,
};

// The badge that names a table size; false for sizes without one (10 and up).
inline bool TableSizeAttribute(int seats, EGamePropertiesAttr& out)
{
    switch (seats) {
    case 2: out = EGPA_2_PLAYERS; return true;
    case 3: out = EGPA_3_PLAYERS; return true;
    case 4: out = EGPA_4_PLAYERS; return true;
    case 5: out = EGPA_5_PLAYERS; return true;
    case 6: out = EGPA_6_PLAYERS; return true;
    case 7: out = EGPA_7_PLAYERS; return true;
    case 8: out = EGPA_8_PLAYERS; return true;
    case 9: out = EGPA_9_PLAYERS; return true;
    default: return false;
    }
}
