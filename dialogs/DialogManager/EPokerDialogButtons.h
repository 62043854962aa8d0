#pragma once

// Dialog buttons; a dialog's buttons are a mask of these bits and a pressed
// button reports its bit as the dialog's result.
enum EPokerDialogButtons : int
{
    EPDB_NONE = 0,
    EPDB_OK = 1,
    EPDB_NO = 2,
    EPDB_YES = 4,
    EPDB_CANCEL = 8,
    EPDB_CLOSE = 2048,
    EPDB_CONTINUE = 4096,
};
