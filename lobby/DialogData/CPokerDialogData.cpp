#include "lobby/DialogData/CPokerDialogData.h"

CPokerDialogData::CPokerDialogData(QObject* parent) : QObject(parent) {}

void CPokerDialogData::SetHeaderQmlUrl(const QUrl& url)
{
    if (m_sHeaderQmlUrl == url)
        return;
    m_sHeaderQmlUrl = url;
    emit signalHeaderQmlUrlChanged();
}

void CPokerDialogData::SetBodyQmlUrl(const QUrl& url)
{
    if (m_sBodyQmlUrl == url)
        return;
    m_sBodyQmlUrl = url;
    emit signalBodyQmlUrlChanged();
}

void CPokerDialogData::SetFooterQmlUrl(const QUrl& url)
{
    if (m_sFooterQmlUrl == url)
        return;
    m_sFooterQmlUrl = url;
    emit signalFooterQmlUrlChanged();
}

void CPokerDialogData::SetBackgroundUrl(const QUrl& url)
{
    m_uBackgroundUrl = url;
    emit signalBackgroundUrlChanged();
    const bool custom = !m_uBackgroundUrl.isEmpty();
    if (custom != m_bHasCustomBackground) {
        m_bHasCustomBackground = custom;
        emit signalHasCustomBackgroundChanged();
    }
}

void CPokerDialogData::SetBackgroundBorderUrl(const QUrl& url)
{
    m_uBackgroundBorderUrl = url;
    emit signalBackgroundBorderUrlChanged();
}

void CPokerDialogData::SetHasCustomBackground(bool value)
{
    if (m_bHasCustomBackground == value)
        return;
    m_bHasCustomBackground = value;
    emit signalHasCustomBackgroundChanged();
}

void CPokerDialogData::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    emit signalOpacityChanged();
}

void CPokerDialogData::SetCustomBackgroundImage(bool value)
{
    if (m_bCustomBackgroundImage == value)
        return;
    m_bCustomBackgroundImage = value;
    emit signalCustomBackgroundImageChanged();
}

void CPokerDialogData::SetBackgroundImageUrl(const QUrl& url)
{
    if (m_uBackgroundImageUrl == url)
        return;
    m_uBackgroundImageUrl = url;
    emit signalBackgroundImageUrlChanged();
}

void CPokerDialogData::SetHasBorder(bool value)
{
    if (m_bHasBorder == value)
        return;
    m_bHasBorder = value;
    emit signalHasBorderChanged();
}
