#pragma once
// The records of a table's message queue: one message each (kind, text id
// and parameters, on screen or not), with the timers that end it or count it
// down, and for break messages the texts of the break countdown. The
// player-messages area controller owns them. GUI thread only.
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <functional>

class QTimer;

// Kinds of ETablePlayerMessageType that the records treat specially.
enum ETablePlayerMessageKinds : int
{
    ETPMT_TOURNAMENT_START = 1,
    ETPMT_TOURNAMENT_BREAK = 2,
    ETPMT_REBUY_PERIOD = 3,
    ETPMT_BREAK_WAITING = 4,
    ETPMT_ADDON_BREAK = 5,
    ETPMT_KALVIRA_REGISTRATION = 6,
    ETPMT_TABLE_DESCRIPTION = 7,
    ETPMT_NOT_ENOUGH_ENTRIES = 8,
    ETPMT_PAUSE = 19,
};

class CTableMessagesCommonData : public QObject
{
    Q_OBJECT

public:
    // Seconds since the epoch; tests put a clock of their own in.
    using Clock = std::function<int64_t()>;

    explicit CTableMessagesCommonData(QObject* parent = nullptr);
    ~CTableMessagesCommonData() override;

    void SetClock(Clock clock) { m_Clock = std::move(clock); }

    void SetPlayerMessageActive(bool v) { m_bPlayerMessageActive = v; }
    bool GetPlayerMessageActive() const { return m_bPlayerMessageActive; }
    void SetPlayerMessageTextID(const QString& v) { m_sTextID = v; }
    const QString& GetPlayerMessageTextID() const { return m_sTextID; }
    void SetPlayerMessageTextParams(const QVariantList& v) { m_TextParams = v; }
    const QVariantList& GetPlayerMessageTextParams() const { return m_TextParams; }
    void SetShowTableMessage2(bool v) { m_bShowTableMessage2 = v; }
    bool GetShowTableMessage2() const { return m_bShowTableMessage2; }
    void SetTimerEndTime(long long v) { m_llTimerEndTime = v; }
    long long GetTimerEndTime() const { return m_llTimerEndTime; }
    void SetTimeLeft(long long v) { m_llTimeLeft = v; }
    long long GetTimeLeft() const { return m_llTimeLeft; }
    void SetIsNewTranslate(bool v) { m_bIsNewTranslate = v; }
    bool GetIsNewTranslate() const { return m_bIsNewTranslate; }
    // Kinds 6 and 7 use the newer translation scheme.
    void SetTablePlayerMessageType(int eType);
    int GetTablePlayerMessageType() const { return m_eType; }
    bool GetIsNewTranslateByMessageType() const;

    virtual void StartTimeoutTimer();
    virtual void StartCountingTimer(long long endTime);
    void StopTimers();
    bool IsTimeoutTimerActive() const;
    bool IsCountingTimerActive() const;
    int GetTimeoutInterval() const;

signals:
    void signalMessageTimedOut(int eType);
    void signalUpdateMessage(int eType);
    void signalSendUpdateBreakTime(int64_t llBreakTime);

public slots:
    void slotMessageTimeoutTimerTriggered();
    virtual void slotCountingTimerTimeoutTriggered();
    void slotAppDidEnterBackground() {}
    void slotAppDidEnterForeground(QVariant timeInBackground);

protected:
    int64_t Now() const { return m_Clock(); }
    void StopCountingTimer();

private:
    void UpdateTournamentTimingMessage();
    void UpdateRebuyBreakMessage();

    bool m_bPlayerMessageActive = false;
    bool m_bIsNewTranslate = false;
    bool m_bShowTableMessage2 = false;
    QString m_sTextID;
    QVariantList m_TextParams;
    int m_eType = 0;
    QTimer* m_pTimeoutTimer = nullptr;
    QTimer* m_pCountingTimer = nullptr;
    long long m_llTimerEndTime = 0;
    long long m_llTimeLeft = 0;
    Clock m_Clock;
};

class CTableMessagesBreakData : public CTableMessagesCommonData
{
    Q_OBJECT

public:
    explicit CTableMessagesBreakData(QObject* parent = nullptr) : CTableMessagesCommonData(parent) {}

    bool GetBreakTimeActive() const { return m_bBreakTimeActive; }
    const QString& GetBreakCounter1Text() const { return m_sBreakCounter1Text; }
    const QString& GetBreakCounter2Text() const { return m_sBreakCounter2Text; }
    const QString& GetBreakText1() const { return m_sBreakText1; }
    const QString& GetBreakText2() const { return m_sBreakText2; }

    // Sets the four texts from time data ("nested_tag" and its units).
    void UpdateBreakMessage(bool showTime, const QMap<QString, QVariant>& timeData);
    // Only for the record on screen.
    void UpdateBreakMessageTime(long long seconds);

public slots:
    void slotCountingTimerTimeoutTriggered() override;

private:
    bool ShowsCountdown() const;

    bool m_bBreakTimeActive = false;
    QString m_sBreakCounter1Text;
    QString m_sBreakCounter2Text;
    QString m_sBreakText1;
    QString m_sBreakText2;
};
