#pragma once
#include <QTimer>

// A QTimer with a tick signal that carries a moment; jackpot displays listen
// to it.
class CQtCustomTimer : public QTimer
{
    Q_OBJECT
public:
    CQtCustomTimer() : QTimer(nullptr) {}

signals:
    void signalTimeTick(qint64 value);
};
