#include "PokerCommon/Protocol/QtTimers/CQtConnectedTimer.h"

#include "PokerCommon/Helpers/SessionTime.h"
#include "PokerCommon/Platform/CQtCustomTimer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

CQtConnectedTimer::CQtConnectedTimer() : QObject(nullptr)
{
    m_pTimer = new CQtCustomTimer();
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &CQtConnectedTimer::slotConnectedTimer);
}

CQtConnectedTimer::~CQtConnectedTimer()
{
    if (!m_pTimer)
        return;
    if (QThread::currentThread() == thread()) {
        Destroy();
    } else {
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(ETE_DESTROY_TIMER)));
        m_destroyedEvent.Wait(POKER_INFINITE);
    }
}

void CQtConnectedTimer::Destroy()
{
    if (!m_pTimer)
        return;
    if (m_pTimer->isActive())
        m_pTimer->stop();
    // Always on the timer's thread (the destructor posts otherwise) and never
    // from its own tick: deleted now, as no event loop may run after this.
    delete m_pTimer;
    m_pTimer = nullptr;
}

void CQtConnectedTimer::StartTimer()
{
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(ETE_START)));
}

void CQtConnectedTimer::StopTimer()
{
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(ETE_STOP)));
}

void CQtConnectedTimer::customEvent(QEvent* event)
{
    switch (int(event->type())) {
    case ETE_DESTROY_TIMER:
        Destroy();
        m_destroyedEvent.Set();
        break;
    case ETE_START:
        StartEvent();
        break;
    case ETE_STOP:
        StopEvent();
        break;
    default:
        break;
    }
}

void CQtConnectedTimer::StartEvent()
{
    if (m_pTimer && !m_pTimer->isActive())
        m_pTimer->start();
}

void CQtConnectedTimer::StopEvent()
{
    if (m_pTimer && m_pTimer->isActive()) {
        m_pTimer->stop();
        SetConnectedTime(0);
    }
}

void CQtConnectedTimer::slotConnectedTimer()
{
    TickConnectedTime();
}

CQtCommonTimer::CQtCommonTimer()
{
    connect(this, &CQtCommonTimer::signalTimeTick, m_pTimer, &CQtCustomTimer::signalTimeTick);
}

void CQtCommonTimer::StartEvent()
{
    if (m_pTimer && !m_pTimer->isActive())
        m_pTimer->start();
}

void CQtCommonTimer::StopEvent()
{
    if (m_pTimer && m_pTimer->isActive())
        m_pTimer->stop();
}

void CQtCommonTimer::slotConnectedTimer()
{
    emit signalTimeTick(QDateTime::currentMSecsSinceEpoch());
}
