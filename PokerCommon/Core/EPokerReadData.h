#pragma once

#include <cstdint>

// Read-data ids: a numbering of its own, unrelated to notification ids.
enum EPokerReadData : int32_t
{
    EPRD_UNDEFINED = 0,
    // account, player and notes readers
    EPRD_SERVER_TIME = 3,
    EPRD_PLAYER_DETAILS = 6,
    EPRD_ACTIVE_LANGUAGE = 39,
    EPRD_PLAYER_NOTES = 49,
    EPRD_PLAYER_NOTES_LABELS = 51,
    EPRD_PLAYER_NOTES_FILE_PATH = 52,
    EPRD_TOP_WINDOW_RECT = 48,
    EPRD_WEB_COMPONENT_SWIPE_SUBSCRIBE = 54,
    EPRD_REQUEST_ID = 56,
    EPRD_CASHIER_INIT = 57,
    EPRD_REMEMBER_MODULE_LAST_STATE = 73,
    EPRD_REMEMBERED_VIEWS_LAST_STATE = 74,
    EPRD_PLAYER_CURRENCY = 83,
    // table balance for the money in play
    EPRD_TABLE_BALANCE = 46,
    EPRD_CLIENT_SERVICES = 47,
    EPRD_MODULE_GEOMETRY = 62,
    EPRD_MODULE_ROOT = 64,
    EPRD_MAIN_LOBBY_SELECTED_MODULE = 65, // the module the main lobby shows
    EPRD_ACTIVE_FOCUS_TABLE = 66,
    EPRD_TABLE_CAN_SHOW_PLAYER_MESSAGE = 67,
    EPRD_READY_TO_DESTROY = 75,
    // a table window's session, room and tournament codes
    EPRD_DATA_FROM_TABLE = 78,
};
