#pragma once

#include <cstdint>

// Type of a timed job; selects the job class the timer worker makes.
enum EOnTimerObjectTypes : int32_t
{
    EOTOT_UNKNOWN = 0,
    EOTOT_SEND_MESSAGE = 1,
    EOTOT_CLIENT_SPEC = 3,
    EOTOT_GET_EXTERNAL_BALANCE = 5,
    EOTOT_DESTROY_MODULE = 6,
    EOTOT_SHOW_BEFORE_LOGOUT_MSG = 7,
    EOTOT_CLOSE_LOGIN_MODULE = 8,
    EOTOT_TOURNAMENT_TIMING_UPDATE = 9,
    EOTOT_ZMR_KALVIRA_JACKPOT_UPDATE = 11,
    EOTOT_HEARTBEAT_CONNECTION_CHECK = 12,
    EOTOT_TEMP_TOKEN_EXPIRY = 14,
};
