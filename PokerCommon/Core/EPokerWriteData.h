#pragma once

#include <cstdint>

// Write-data ids: a numbering of its own, unrelated to notification ids.
enum EPokerWriteData : int32_t
{
    EPWD_UNDEFINED = 0,
    // table pool settings and the auto top-up state remembered by the dialogs
    EPWD_SAVE_TABLE_POOL_SETTING = 6,
    EPWD_REMEMBER_AUTO_TOP_UP_LAST_STATE = 9,
};
