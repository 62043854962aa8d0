#pragma once

#include <cstdint>

// Sound types. Values without a sound resource (1-3, 12-14, 17, 18 and any
// value outside 0-34) play and stop nothing.
enum EPokerSoundTypes : int32_t
{
    EPST_MISSION_COMPLETE = 0,
    EPST_BET_AND_CALL = 4,
    EPST_CHECK = 5,
    EPST_CHIP_DRAG = 6,
    EPST_FOLD = 7,
    EPST_POST_ANTE = 8,
    EPST_POST_BLINDS = 9,
    EPST_RAISE = 10,
    EPST_TIME_UP = 11,
    EPST_ELITE = 15,
    EPST_LOYALTY_ACHIEVE = 16,
    EPST_PLAYER_TURN_TO_ACT = 19,
    EPST_KALVIRA_DIRECT_HIT = 20,
    EPST_KALVIRA_NEAR_HIT = 21,
    EPST_KALVIRA_NEAR_MISS = 22,
    EPST_MINIGAME_COIN_FLY = 23,
    EPST_MINIGAME_COMPLETED = 24,
    EPST_MINIGAME_JACKPOT_EXPLOSION = 25,
    EPST_MINIGAME_POPUP_EXPLOSION = 26,
    EPST_ZEMRA_SLOT_ROTATE = 27,
    EPST_ZEMRA_THUNDER = 28,
    EPST_RR_PRIZE_WON_POPUP = 29,
    EPST_SCRATCH_CARD_REVEAL_PRIZE = 30,
    EPST_SCRATCH = 31,
    EPST_RR_SPIN_WHEEL = 32,
    EPST_RR_SPIN_BUTTON_CLICKED = 33,
    EPST_RR_WHEEL_STOP = 34,
    EPST_LAST = EPST_RR_WHEEL_STOP,
};

// Who asks for a sound; decides which switch gates it.
enum EPokerSoundModule : int32_t
{
    EPSMOD_LOBBY = 0,
    EPSMOD_TABLE = 1,
    EPSMOD_ALERT = 2,
    EPSMOD_ALWAYS = 3,
};
