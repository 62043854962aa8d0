#include "PokerCommon/CentralHandler/Dialogs/CPokerAppAlreadyRunningQMLDialog.h"

#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/Logging/Log.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"

#include <QMetaObject>

CPokerAppAlreadyRunningQMLDialog::CPokerAppAlreadyRunningQMLDialog(QQmlApplicationEngine* engine)
    : CommonHandlerQMLDialog(engine)
{
    SetTextId(kTextId);
    SetButtons(EPDB_OK);
    SetIcon(0);
    Create();
    if (!GetWindow()) {
        // Nobody could answer a dialog that never showed: without this the
        // second copy would stay alive with no window. Answered once the
        // central handler's constructor has returned.
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: dialog not shown, answered as OK\n",
            "CPokerAppAlreadyRunningQMLDialog");
        QMetaObject::invokeMethod(this, [this]() { Answer(EPDB_OK); }, Qt::QueuedConnection);
    }
}

void CPokerAppAlreadyRunningQMLDialog::ProcessDialogResult(int result)
{
    CommonHandlerQMLDialog::ProcessDialogResult(result);
    if (HandlerFoundAnotherInstance())
        TerminateApplication();
}

bool CPokerAppAlreadyRunningQMLDialog::HandlerFoundAnotherInstance() const
{
    return CCommonHandler::HasInstance() && CCommonHandler::GetInstance()->IsAppAlreadyRunning();
}

void CPokerAppAlreadyRunningQMLDialog::TerminateApplication()
{
    if (CCommonHandler::HasInstance())
        CCommonHandler::GetInstance()->TerminateApplication();
}
