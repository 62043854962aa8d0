#include "help/HelpWindow/CHelpWindow.h"

CHelpWindow::CHelpWindow(RIraviObject* parent, unsigned long long code) : CPokerModule(parent, EPM_HELP_WINDOW, code, false) {}

void CHelpWindow::HandleNotification(CPokerSharedPointer<RIraviShareCommunication>) {}

void CHelpWindow::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    HandleGuiCommand(p);
}
