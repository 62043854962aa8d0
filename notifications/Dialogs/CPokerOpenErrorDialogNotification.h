#pragma once

#include "notifications/TableMessages/CTableMessageFamily.h"

#include <string>

// Asks a window to show an error dialog (id 321): the error code, the title
// and message text ids.
POKER_TABLE_CLASS(CPokerOpenErrorDialogNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, ErrorCode, 0)
    POKER_TABLE_FIELD(std::string, ErrorDialogTitle, {})
    POKER_TABLE_FIELD(std::string, ErrorMessage, {})
POKER_TABLE_CLASS_END()
