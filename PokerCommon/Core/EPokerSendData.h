#pragma once

#include <cstdint>

// Send-data ids: a numbering of its own, unrelated to notification ids.
enum EPokerSendData : int32_t
{
    EPSD_UNDEFINED = 0,
    // login and table authorisation
    EPSD_POKER_LOGIN = 1,
    EPSD_ACTIVATE_TIMEBANK = 9,
    EPSD_AUTHORIZE = 11,
    // account, lobby and promotions
    EPSD_URL_IDS = 5,
    EPSD_TEMP_TOKEN = 26,
    // table entry, seating and play
    EPSD_JOIN_TABLE = 37,
    EPSD_LEAVE_TABLE = 38,
    EPSD_SIT_DOWN = 39,
    EPSD_BUY_CHIPS = 40,
    EPSD_SIT_IN = 41,
    EPSD_SIT_OUT = 42,
    EPSD_ACTION = 43,
    EPSD_SET_PSOB = 44,
    EPSD_SPEED_FOLD = 45,
    EPSD_CLEAR_PSOB = 46,
    EPSD_NEXT_SPEED_HAND = 47,
    EPSD_SELECTOR_CHANGE = 48,
    EPSD_SHOW_OR_MUCK = 49,
    EPSD_DISABLE_AUTO_TOP_UP = 53,
    EPSD_SET_AUTO_TOP_UP_SETTINGS = 54,
    EPSD_KALVIRA_RESPIN_CHOICE = 64,
    // module life cycle and stop
    // tournament answers of the table dialogs
    EPSD_REBUY_ANSWER = 50,
    EPSD_ADDON_ANSWER = 51,
    EPSD_REMOVE_WL_ENTRY = 57,
    // table-side requests
    EPSD_EXTERNAL_JACKPOT_READY = 58,
    EPSD_SELECT_SHOW_OR_MUCK_CARD = 60,
    EPSD_SELECT_DISCARD_CARD = 61,
    EPSD_CONFIRM_DEAL_CHOICE = 63,
    EPSD_RESET_RIVER_BOARD = 67,
    EPSD_ACTION_TIME_OUT = 68,
    EPSD_PLAYER_DEAL_ME_IN = 75,
    EPSD_IN_GAME_MESSAGE = 76,
    // compliance, settings and client reports
    EPSD_REALITY_CHECK = 69,
    EPSD_RATE_THE_APP_USER_ACTION = 74,
    EPSD_CAPTCHA_RESOLUTION = 79,
    EPSD_PLAYER_CHANGE_SETTINGS_MODE = 85,
    EPSD_SET_WEEKLY_GAME_TIME_LIMIT = 86,
    EPSD_GEO_DATA = 92,
    EPSD_GET_LEADERBOARDS = 80,
    EPSD_OPT_IN_LEADERBOARD = 81,
    EPSD_SUBSCRIBE_LEADERBOARDS = 82,
    EPSD_UNSUBSCRIBE_LEADERBOARDS = 83,
    EPSD_GET_TABLE_LEADERBOARD = 84,
};
