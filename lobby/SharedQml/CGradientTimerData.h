#pragma once
// A countdown drawn as a gradient ring: the numbers to show, the current one
// and the fraction of time left. Holds no timer: its owner calls
// SetTimeOutLeft once a second.
#include <QObject>
#include <QStringList>

#include "lobby/SharedQml/CCountdownState.h"

class CGradientTimerData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList timerModel READ GetTimerModel NOTIFY signalTimerModelChanged)
    Q_PROPERTY(int iTimerModelIndex READ GetTimerModelIndex NOTIFY signalTimerModelIndexChanged)
    Q_PROPERTY(double dTimerProgress READ GetTimerProgress NOTIFY signalTimerProgressChanged)

public:
    explicit CGradientTimerData(QObject* parent = nullptr) : QObject(parent) {}

    QStringList GetTimerModel() const { return m_State.model; }
    int GetTimerModelIndex() const { return m_State.index; }
    double GetTimerProgress() const { return m_State.progress; }

    void SetTimeOutTotal(int total) { m_State.total = total; }
    void StartTimerAnimation(int total);
    void SetTimeOutLeft(int left);
    // Emits only when the list differs.
    void SetTimerModel(const QStringList& model);
    // Emits only on a change.
    void SetTimerModelIndex(int index);
    // Always emits.
    void SetTimerProgress(double progress);

signals:
    void signalTimerModelChanged();
    void signalTimerModelIndexChanged();
    void signalTimerProgressChanged();
    void signalStartTimerAnimation();

private:
    SCountdownState m_State;
};
