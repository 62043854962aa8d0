#pragma once

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/RIraviCommandObject.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QVariant>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class CBasePokerStyles;
class QTimer;

// Base of a table window's GUI controller: the player's action countdown
// (a ticker that reports the seconds left and a deadline that reports the
// time-out), the style selectors and the controller's deletion. Lives on the
// GUI thread; Command may be called from any thread and only posts events.
class CMainTableGUI : public QObject, public CPokerCommandObject
{
    Q_OBJECT
public:
    enum EEvents
    {
        EVT_DEADLINE_WITH_TIMEBANK = 23612,
        EVT_START_COUNTDOWN = 23613,
        EVT_STOP_COUNTDOWN = 23614,
        EVT_STYLE_SELECTORS = 23615,
    };

    explicit CMainTableGUI(RIraviCommandObject* commandObject);
    ~CMainTableGUI() override;

    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
    void Delete() override;
    virtual void Show() = 0;
    virtual void OnCreate() {}
    virtual void HideModule();
    virtual void DestroyLayout() {}

    // The ticker's period; a test shortens it to step through a turn.
    void SetTickIntervalMs(int ms) { m_iTickIntervalMs = ms; }
    int GetTimeOutLeft() const { return m_iTimeOutLeft; }

public slots:
    void slotInputEventTimedOut();
    void slotInputTimerEvent();
    void slotAppDidEnterBackground();
    void slotAppDidEnterForeground(QVariant timeInBackground);

protected:
    void customEvent(QEvent* event) override;
    // Sends a notification to the table window on its command face.
    void SendToModule(CPokerSharedPointer<RIraviShareCommunication> p);

    bool m_bTournamentTable = false;
    long long m_llTableCode = 0;
    CBasePokerStyles* m_pTableStyles = nullptr;
    std::atomic<RIraviCommandObject*> m_pCommandObject;
    bool m_bLeaderboardEnabled = false;

private:
    void StopInputTimer();

    QTimer* m_pInputTimer = nullptr;
    QElapsedTimer* m_pInputElapsedTimer = nullptr;
    long long m_llInputTimeOutMs = 0;
    int m_iTimeOutLeft = 0;
    long long m_llTimeBankMs = 0;
    int m_iTickIntervalMs = 1000;
};
