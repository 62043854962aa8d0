#include "table/Models/CPotsData.h"

#include "lobby/SharedQml/StoreChanged.h"

#include <algorithm>

void CPotsData::ResetChips()
{
    SetActive(false);
    SetChipsAmount(QString());
    SetChipsList({});
}

std::vector<int64_t> CPotsData::SpreadPots(const std::vector<int64_t>& pots)
{
    std::vector<int64_t> spread(3, 0);
    for (size_t i = 0; i < pots.size(); ++i) {
        if (pots[i] <= 0)
            continue;
        spread[std::min<size_t>(i, 2)] += pots[i];
    }
    return spread;
}

void CPotsData::SetActive(bool v) { StoreChanged(this, m_bActive, v, &CPotsData::signalActiveChanged); }
void CPotsData::SetPosCoordinates(const QPoint& v)
{
    StoreAlways(this, m_posCoordinates, v, &CPotsData::signalPosCoordinatesChanged);
}
void CPotsData::SetChipsList(const QVariantList& v) { StoreAlways(this, m_chipsList, v, &CPotsData::signalChipsListChanged); }
void CPotsData::SetChipsAmount(const QString& v)
{
    StoreChanged(this, m_sChipsAmount, v, &CPotsData::signalChipsAmountChanged);
}
void CPotsData::SetTooltipTextID(const QString& v)
{
    StoreChanged(this, m_sTooltipTextID, v, &CPotsData::signalTooltipTextIDChanged);
}
void CPotsData::SetAmountInBB(const QString& v) { StoreChanged(this, m_sAmountInBB, v, &CPotsData::signalAmountInBBChanged); }
void CPotsData::SetShowAmountInBB(bool v)
{
    StoreChanged(this, m_bShowAmountInBB, v, &CPotsData::signalShowAmountInBBChanged);
}
void CPotsData::SetSwitchBBDisplay(bool v)
{
    StoreChanged(this, m_bSwitchBBDisplay, v, &CPotsData::signalSwitchBBDisplayChanged);
}
void CPotsData::SetDoubleBoardActive(bool v)
{
    StoreChanged(this, m_bDoubleBoardActive, v, &CPotsData::signalDoubleBoardActiveChanged);
}
void CPotsData::SetChipsThemePrefix(const QString& v)
{
    StoreChanged(this, m_sChipsThemePrefix, v, &CPotsData::signalChipsThemePrefixChanged);
}

void CCompletePotData::ResetCompletePot()
{
    SetCompletePotAmount(QString());
    SetRakeAmount(QString());
    SetHasRake(false);
    SetActive(false);
}

void CCompletePotData::SetActive(bool v) { StoreChanged(this, m_bActive, v, &CCompletePotData::signalActiveChanged); }
void CCompletePotData::SetCompletePotAmount(const QString& v)
{
    StoreChanged(this, m_sCompletePotAmount, v, &CCompletePotData::signalCompletePotAmountChanged);
}
void CCompletePotData::SetRakeAmount(const QString& v)
{
    StoreChanged(this, m_sRakeAmount, v, &CCompletePotData::signalRakeAmountChanged);
}
void CCompletePotData::SetHasRake(bool v) { StoreChanged(this, m_bHasRake, v, &CCompletePotData::signalHasRakeChanged); }
void CCompletePotData::SetAmountInBB(const QString& v)
{
    StoreChanged(this, m_sAmountInBB, v, &CCompletePotData::signalAmountInBBChanged);
}
void CCompletePotData::SetShowAmountInBB(bool v)
{
    StoreChanged(this, m_bShowAmountInBB, v, &CCompletePotData::signalShowAmountInBBChanged);
}
void CCompletePotData::SetSwitchBBDisplay(bool v)
{
    StoreChanged(this, m_bSwitchBBDisplay, v, &CCompletePotData::signalSwitchBBDisplayChanged);
}
