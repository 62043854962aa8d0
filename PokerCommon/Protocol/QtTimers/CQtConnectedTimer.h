#pragma once

#include "PokerCommon/Core/CPokerEvent.h"

#include <QObject>

class CQtCustomTimer;

// One-second ticker on the thread the object lives on (the GUI thread) that
// counts the seconds the player has been logged in. Start and stop may be
// asked for from any thread; they are carried out on the object's thread.
class CQtConnectedTimer : public QObject
{
    Q_OBJECT

public:
    enum ETimerEvents
    {
        ETE_DESTROY_TIMER = 2500,
        ETE_START = 2501,
        ETE_STOP = 2502,
    };

    CQtConnectedTimer();
    ~CQtConnectedTimer() override;

    virtual void StartTimer();
    virtual void StopTimer();
    virtual void StartEvent();
    virtual void StopEvent();
    CQtCustomTimer* GetTimer() const { return m_pTimer; }
    // Stops and releases the timer object; on the object's own thread.
    void Destroy();

    void customEvent(QEvent* event) override;

public slots:
    virtual void slotConnectedTimer();

protected:
    CQtCustomTimer* m_pTimer = nullptr;
    CPokerEvent m_destroyedEvent{false, false};
};

// The user interface's shared one-second clock: every tick carries the
// current time in milliseconds since 1970.
class CQtCommonTimer : public CQtConnectedTimer
{
    Q_OBJECT

public:
    CQtCommonTimer();

    void StartEvent() override;
    void StopEvent() override;

signals:
    void signalTimeTick(qint64 now);

public slots:
    void slotConnectedTimer() override;
};
