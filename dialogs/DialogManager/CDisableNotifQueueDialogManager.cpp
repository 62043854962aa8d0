#include "dialogs/DialogManager/CDisableNotifQueueDialogManager.h"

#include "PokerCommon/Logging/Log.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"

bool CDisableNotifQueueDialogManager::HandleSyncNotification(TNotification p)
{
    auto* n = dynamic_cast<RIraviNotification*>(p.get());
    const int id = n ? int(n->GetNotificationID()) : -1;
    if (id == EPN_CREATE_MODULE) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s --> EPN_CREATE_MODULE (Function Execution Point Log) \n",
            "HandleSyncNotification");
        if (auto* create = dynamic_cast<CPokerCreateModuleNotification*>(p.get()))
            KeepGui(create->GetGuiRoot(), create->GetGuiEngine());
        return true;
    }
    if (id == EPN_HIDE_MODULE) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s --> EPN_HIDE_MODULE (Function Execution Point Log) \n",
            "HandleSyncNotification");
        NotifyAllDialogs(p, false);
        DestroyAllDialogs({});
        MarkReadyToDestroy();
        return true;
    }
    return CPokerDialogManager::HandleSyncNotification(p);
}
