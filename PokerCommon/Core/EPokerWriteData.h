#pragma once

#include <cstdint>

// Write-data ids: a numbering of its own, unrelated to notification ids.
enum EPokerWriteData : int32_t
{
    EPWD_UNDEFINED = 0,
    // client settings, table pool settings and the auto top-up state the dialogs write
    EPWD_APPLY_SETTING = 1,
    EPWD_SAVE_TABLE_POOL_SETTING = 6,
    EPWD_REMEMBER_AUTO_TOP_UP_LAST_STATE = 9,
};
