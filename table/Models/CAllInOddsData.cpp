#include "table/Models/CAllInOddsData.h"

#include <QTimer>

#include "lobby/SharedQml/StoreChanged.h"

void CAllInOddsData::SetAllInOdds(const QString& text)
{
    SetAllInOddsPercent(text);
    SetActive(true);
}

void CAllInOddsData::ResetAllInOdds()
{
    SetActive(false);
    SetAllInOddsPercent(QString());
}

void CAllInOddsData::SetActive(bool v) { StoreChanged(this, m_bActive, v, &CAllInOddsData::signalActiveChanged); }
void CAllInOddsData::SetPosCoordinates(const QPoint& v)
{
    StoreAlways(this, m_posCoordinates, v, &CAllInOddsData::signalPosCoordinatesChanged);
}
void CAllInOddsData::SetAllInOddsPercent(const QString& v)
{
    StoreChanged(this, m_sAllInOddsPercent, v, &CAllInOddsData::signalAllInOddsPercentChanged);
}

CProgressivePKOData::CProgressivePKOData(QObject* parent) : QObject(parent), m_pWinnerTimer(new QTimer())
{
    m_pWinnerTimer->setSingleShot(true);
    m_pWinnerTimer->setInterval(kWinnerShownMs);
    connect(m_pWinnerTimer, &QTimer::timeout, this, &CProgressivePKOData::slotWinnerPKOTimerTriggered);
}

CProgressivePKOData::~CProgressivePKOData()
{
    m_pWinnerTimer->stop();
    m_pWinnerTimer->deleteLater();
}

void CProgressivePKOData::ResetProgressivePKO()
{
    m_pWinnerTimer->stop();
    SetRewardBountyActive(false);
    SetLooserKOActive(false);
    SetWinnerKOActive(false);
}

bool CProgressivePKOData::IsWinnerTimerActive() const
{
    return m_pWinnerTimer->isActive();
}

void CProgressivePKOData::slotWinnerPKOTimerTriggered()
{
    m_pWinnerTimer->stop();
    SetWinnerKOActive(false);
}

void CProgressivePKOData::SetRewardBountyActive(bool v)
{
    StoreChanged(this, m_bRewardBountyActive, v, &CProgressivePKOData::signalRewardBountyActiveChanged);
}
void CProgressivePKOData::SetRewardBountyAmount(const QString& v)
{
    if (!v.isEmpty() && !m_bRewardBountyActive)
        SetRewardBountyActive(true);
    StoreChanged(this, m_sRewardBountyAmount, v, &CProgressivePKOData::signalRewardBountyAmountChanged);
}
void CProgressivePKOData::SetLooserKOActive(bool v)
{
    StoreChanged(this, m_bLooserKOActive, v, &CProgressivePKOData::signalLooserKOActiveChanged);
}
void CProgressivePKOData::SetWinnerRewardAmount(const QString& v)
{
    StoreChanged(this, m_sWinnerRewardAmount, v, &CProgressivePKOData::signalWinnerRewardAmountChanged);
    SetWinnerKOActive(true);
    m_pWinnerTimer->start();
}
void CProgressivePKOData::SetWinnerKOActive(bool v)
{
    StoreChanged(this, m_bWinnerKOActive, v, &CProgressivePKOData::signalWinnerKOActiveChanged);
}
void CProgressivePKOData::SetCurrentProgressiveBounty(const QString& v)
{
    StoreChanged(this, m_sCurrentProgressiveBounty, v, &CProgressivePKOData::signalCurrentProgressiveBountyChanged);
}
