#include "help/HelpWindow/CHelpData.h"

void CHelpData::SetMenuItems(const QVariantList& items)
{
    m_menuItems = items;
    emit signalMenuItemsChanged();
}

void CHelpData::SetSelectedIndex(int index)
{
    if (m_iSelectedIndex == index)
        return;
    m_iSelectedIndex = index;
    emit signalSelectedIndexChanged();
}

void CHelpData::SetSelectedURL(const QUrl& url)
{
    if (m_selectedURL == url)
        return;
    m_selectedURL = url;
    emit signalSelectedURLChanged();
}

void CHelpData::SetPageText(const QString& text)
{
    if (m_sPageText == text)
        return;
    m_sPageText = text;
    emit signalPageTextChanged();
}
