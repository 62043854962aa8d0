#include "PokerCommon/CentralHandler/Dialogs/CCasinoGameRunningDialog.h"

#include "dialogs/DialogManager/EPokerDialogButtons.h"

CCasinoGameRunningDialog::CCasinoGameRunningDialog(QQmlApplicationEngine* engine) : CommonHandlerQMLDialog(engine)
{
    SetTextId(kTextId);
    SetButtons(EPDB_OK);
    Create();
}

void CCasinoGameRunningDialog::ProcessDialogResult(int result)
{
    emit signalCloseDialog();
    CommonHandlerQMLDialog::ProcessDialogResult(result);
}
