#pragma once

// Dialog buttons; a dialog's buttons are a mask of these bits and a pressed
// button reports its bit as the dialog's result (8 also: closed, timed out).
enum EPokerDialogButtons : int
{
    EPDB_NONE = 0,
    EPDB_OK = 1,
    EPDB_NO = 2,
    EPDB_YES = 4,
    EPDB_CANCEL = 8,
    EPDB_CASHIER = 16,
    EPDB_AGREE = 64,
    EPDB_DISAGREE = 128,
    EPDB_FOLD = 256,
    EPDB_CHECK = 512,
    EPDB_SIT_BACK_IN = 1024,
    EPDB_CLOSE = 2048,
    EPDB_CONTINUE = 4096,
    EPDB_RESET = 8192,
    EPDB_EXTEND = 0x8000,
    EPDB_LOG_OUT = 0x10000,
    EPDB_QUICK_DEPOSIT = 0x20000,
    EPDB_ACCEPT = 0x40000,
    EPDB_DECLINE = 0x80000,
    EPDB_AUTO_TOP_UP = 0x100000,
    EPDB_PREVIOUS = 0x200000,
    EPDB_NEXT = 0x400000,
    EPDB_OVERVIEW = 0x1000000,
    EPDB_PRIZES = 0x2000000,
    EPDB_INFO = 0x4000000,
    EPDB_EXIT = 0x8000000,
    EPDB_STAY_LOGGED_IN = 0x10000000,
    EPDB_APP_SETTINGS = 0x20000000,
    EPDB_CLAIM = 0x40000000,
};

// Modality of a dialog request: 2 and 3 are shown one at a time by the
// manager; 1 is non-modal over its parent window.
enum EPokerDialogModality : int
{
    EPDM_NONE = 0,
    EPDM_NON_MODAL_WITH_PARENT = 1,
    EPDM_MODAL = 2,
    EPDM_MODAL_FORCED = 3,
};
