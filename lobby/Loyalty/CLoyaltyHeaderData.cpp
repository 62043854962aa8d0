#include "lobby/Loyalty/CLoyaltyHeaderData.h"

#include "lobby/SharedQml/StoreChanged.h"

void CLoyaltyHeaderData::SetEmptyColor(const QColor& color)
{
    StoreAlways(this, m_EmptyColor, color, &CLoyaltyHeaderData::signalEmptyColorChanged);
}

void CLoyaltyHeaderData::SetFullColor(const QColor& color)
{
    StoreAlways(this, m_FullColor, color, &CLoyaltyHeaderData::signalFullColorChanged);
}

void CLoyaltyHeaderData::SetProgress(double progress)
{
    StoreAlways(this, m_dProgress, progress, &CLoyaltyHeaderData::signalProgressChanged);
}

void CLoyaltyHeaderData::SetImage(const QUrl& image)
{
    StoreAlways(this, m_Image, image, &CLoyaltyHeaderData::signalImageChanged);
}

void CLoyaltyHeaderData::SetCurrentLevelIndex(int index)
{
    m_iCurrentLevelIndex = index;
    SetLoyaltyStyleConfiguration();
}

void CLoyaltyHeaderData::SetLoyaltyStyleConfiguration()
{
    emit signalRequestRepaint();
}
