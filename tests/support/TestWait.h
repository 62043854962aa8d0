#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

// How long a test waits for an event that should come. Generous: shared CI
// machines can be very busy, and a wait that succeeds ends at the event, so
// only a failing test ever waits this long.
inline constexpr int kTestWaitMs = 30000;

// Runs the event loop until the condition holds or the time is up; returns
// the condition's last value.
inline bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = kTestWaitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Runs the event loop for a while.
inline void PumpEvents(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}
