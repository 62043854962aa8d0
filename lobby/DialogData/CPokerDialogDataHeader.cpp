#include "lobby/DialogData/CPokerDialogDataHeader.h"

CPokerDialogDataHeader::CPokerDialogDataHeader(QObject* parent) : QObject(parent) {}

void CPokerDialogDataHeader::SetHeaderText(QString text)
{
    if (m_sHeaderText == text)
        return;
    m_sHeaderText = std::move(text);
    emit signalHeaderTextChanged();
}

void CPokerDialogDataHeader::SetSeparatorVisible(bool visible)
{
    if (m_bSeparatorVisible == visible)
        return;
    m_bSeparatorVisible = visible;
    emit signalSeparatorVisibleChanged();
}

void CPokerDialogDataHeader::SetCloseButtonVisible(bool visible)
{
    if (m_bCloseButtonVisible == visible)
        return;
    m_bCloseButtonVisible = visible;
    emit signalCloseButtonVisibleChanged();
}

void CPokerDialogDataHeader::SetHeaderTitleVisible(bool visible)
{
    if (m_bHeaderTitleVisible == visible)
        return;
    m_bHeaderTitleVisible = visible;
    emit signalHeaderTitleVisibleChanged();
}
