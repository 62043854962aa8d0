#include "table/TableWindow/CMainTableWindow.h"

CMainTableWindow::CMainTableWindow(RIraviObject* parent, unsigned long long code) : CPokerTableModule(parent, EPM_CASH_TABLE, code, true) {}

void CMainTableWindow::HandleNotification(CPokerSharedPointer<RIraviShareCommunication>) {}

void CMainTableWindow::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    HandleGuiCommand(p);
}

void CMainTableWindow::SetSubscribers() {}
