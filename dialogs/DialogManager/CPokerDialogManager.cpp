#include "dialogs/DialogManager/CPokerDialogManager.h"

CPokerDialogManager::CPokerDialogManager(RIraviObject* parent, unsigned long long code) : CPokerModule(parent, EPM_DIALOG_MANAGER, code, false) {}

void CPokerDialogManager::HandleNotification(CPokerSharedPointer<RIraviShareCommunication>) {}

void CPokerDialogManager::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    HandleGuiCommand(p);
}
