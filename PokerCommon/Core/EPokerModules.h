#pragma once

#include <cstdint>

// Module types of the module tree. Values are fixed: they travel in messages,
// are stored in remembered states and key the modules holder.
enum EPokerModules : int32_t
{
    EPM_COMMON_WIDGET = -2,
    EPM_UNKNOWN = 0,
    EPM_LOBBY_WIDGET = 2,
    EPM_LOGIN = 3,
    EPM_DISCONNECTION_WINDOW = 6,
    EPM_HOME = 10,
    EPM_MY_POKER = 11,
    EPM_GAMES = 12,
    EPM_CASINO_GAMES = 13,
    EPM_CASHIER = 14,
    EPM_PROMOTIONS_TAB = 15,
    EPM_EVENTS = 16,
    EPM_CONTACT_US = 17,
    EPM_LOBBY_HEADER = 25,
    EPM_LEADERBOARDS = 29,
    EPM_VIP = 111,
    EPM_MISSIONS = 112,
    EPM_LOYALTY = 113,
    EPM_MY_ACCOUNT = 115,
    EPM_INBOX = 116,
    EPM_BONUS = 117,
    EPM_TOKENS = 118,
    EPM_FAVORITES = 119,
    EPM_MY_TOURNEYS = 120,
    EPM_SETTINGS = 121,
    EPM_HAND_HISTORY = 122,
    EPM_HAND_HISTORY_MODULE = 125,
    EPM_HH_REPLAYER_MODULE = 126,
    EPM_STORE = 129,
    EPM_RANDOM_REWARD = 130,
    EPM_HISTORY = 131,
    EPM_POINTS_CASHOUT = 138,
    EPM_TIME_LIMITS = 139,
    EPM_VIDEO_TUTORIALS = 140,
    EPM_POKER_SCHOOL = 141,
    EPM_POKER_BINGO = 143,

    // Table window and its parts.
    EPM_CASH_TABLE = 300,
    EPM_TABLE_LAYOUT = 301,
    EPM_PLAY_ZONE_AREA_FIRST = 315,
    EPM_PLAY_ZONE_AREA_LAST = 321,
    EPM_FAST_FOLD_TABLE = 325,

    EPM_TOURNAMENT_LOBBY = 1000,
    EPM_HELP_WINDOW = 2000,
    // Log-in and log-out message dialogs of the dialog manager.
    EPM_DIALOG_LOGIN_MESSAGE = 2025,
    EPM_DIALOG_LOGOUT_MESSAGE = 2026,
    EPM_DIALOG_BEFORE_LOGOUT_MESSAGE = 2027,
    EPM_DIALOG_BEFORE_LOGOUT_WEB_PAGE = 2028,
    EPM_DIALOG_ONE_BUTTON_MESSAGE = 2033,
    EPM_DIALOG_MANAGER = 2035,
};
