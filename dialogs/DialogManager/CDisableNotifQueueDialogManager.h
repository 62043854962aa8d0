#pragma once
// The tournament lobby's dialog manager: no worker thread and no queue; every
// notification is handled at once on the thread that delivers it.
#include "dialogs/DialogManager/CPokerDialogManager.h"

class CDisableNotifQueueDialogManager : public CPokerDialogManager
{
public:
    // The module code is 2035 as the tournament lobby has always had it; any
    // code but 0 makes the dialogs tournament-table pop-ups.
    CDisableNotifQueueDialogManager(RIraviObject* parent, unsigned long long code)
        : CPokerDialogManager(parent, EPM_DIALOG_MANAGER, code != 0)
    {
    }

    void HandleNotification(TNotification p) override
    {
        if (!HandleSyncNotification(p))
            HandleQueueNotification(p);
    }
    bool HandleSyncNotification(TNotification p) override;
};
