#include "lobby/DialogData/CPokerDialogDataFooter.h"

CPokerDialogDataFooter::CPokerDialogDataFooter(QObject* parent) : QObject(parent) {}

void CPokerDialogDataFooter::SetSeparatorVisible(bool visible)
{
    if (m_bSeparatorVisible == visible)
        return;
    m_bSeparatorVisible = visible;
    emit signalSeparatorVisibleChanged();
}

void CPokerDialogDataFooter::SetButtonsVisible(bool visible)
{
    m_bButtonsVisible = visible;
    emit signalButtonsVisibleChanged();
}
