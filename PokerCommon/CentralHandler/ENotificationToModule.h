#pragma once

// Targets of CCommonHandler::NotifySpecificModule.
enum ENotificationToModule : int
{
    ENTM_MAIN_LOBBY = 1,
    ENTM_TABLE = 2,
    ENTM_SPEED_TABLE = 3,
    ENTM_DIALOG_MANAGER = 4,
};
