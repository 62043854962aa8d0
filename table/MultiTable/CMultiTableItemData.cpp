#include "table/MultiTable/CMultiTableItemData.h"

#include <QTimer>

void CBaseMultiTableItemData::SetModuleID(EPokerModules type)
{
    if (m_iModuleID == int(type))
        return;
    m_iModuleID = int(type);
    emit signalModuleIDChanged();
}

CTableMultiTableItemData::CTableMultiTableItemData(QObject* parent)
    : CBaseMultiTableItemData(parent), m_pTimeoutTimer(new QTimer()), m_pBlinkingTimer(new QTimer())
{
    m_pBlinkingTimer->setInterval(500);
    connect(m_pTimeoutTimer, &QTimer::timeout, this, &CTableMultiTableItemData::slotTimeoutTimerTriggered);
    connect(m_pBlinkingTimer, &QTimer::timeout, this, &CTableMultiTableItemData::slotBlinkingTimerTriggered);
}

CTableMultiTableItemData::~CTableMultiTableItemData()
{
    for (QTimer* timer : {m_pTimeoutTimer, m_pBlinkingTimer}) {
        timer->stop();
        timer->disconnect(this);
        timer->deleteLater();
    }
}

void CTableMultiTableItemData::SetActionTimeout(int seconds)
{
    if (seconds > 0) {
        m_iRemainingSeconds = seconds;
        SetIsPlayerTimerActive(true);
        SetIsPlayerTimerVisible(true);
        m_pTimeoutTimer->start(1000);
        m_iBlinkCountdown = 6;
        m_pBlinkingTimer->start();
        if (seconds * 1000 != m_iTimerAnimationTimeout) {
            SetTimerSectionAnimationTimeout(seconds * 200);
            m_iTimerAnimationTimeout = seconds * 1000;
            emit signalTimerAnimationTimeoutChanged();
        }
    } else {
        m_pTimeoutTimer->stop();
        m_pBlinkingTimer->stop();
        SetIsPlayerTimerActive(false);
        SetIsPlayerTimerVisible(false);
    }
    emit signalStartStopColoredTimerAnimation(seconds > 0);
}

void CTableMultiTableItemData::slotTimeoutTimerTriggered()
{
    if (m_iRemainingSeconds > 0)
        --m_iRemainingSeconds;
    // N seconds end on the N-th tick, with the animation that shows them.
    if (m_iRemainingSeconds != 0)
        return;
    emit signalStartStopColoredTimerAnimation(false);
    SetIsPlayerTimerActive(false);
    m_pTimeoutTimer->stop();
}

void CTableMultiTableItemData::slotBlinkingTimerTriggered()
{
    const int countdown = m_iBlinkCountdown;
    if (countdown == 0)
        m_pBlinkingTimer->stop();
    SetIsPlayerTimerVisible(countdown % 2 != 0);
    m_iBlinkCountdown = countdown - 1;
}

void CTableMultiTableItemData::SetTimerAnimationTimeout(int ms)
{
    if (ms == m_iTimerAnimationTimeout)
        return;
    SetTimerSectionAnimationTimeout(ms / 5);
    m_iTimerAnimationTimeout = ms;
    emit signalTimerAnimationTimeoutChanged();
}

void CTableMultiTableItemData::SetCards(const QList<QVariant>& cards, int tableGameType)
{
    // Draw games deal a new hand each time; the others add to what is shown.
    if (cards.isEmpty() || tableGameType == 19 || tableGameType == 6)
        m_accumulatedCards.clear();
    SetCardsActive(!cards.isEmpty());
    if (cards == m_vCards)
        return;
    m_accumulatedCards.append(cards);
    m_vCards = m_accumulatedCards;
    emit signalCardsChanged();
}
