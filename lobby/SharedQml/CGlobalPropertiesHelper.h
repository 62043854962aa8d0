#pragma once
// Process-wide values QML reaches as the singleton GlobalPropertiesHelper: a
// one-second tick, the display name of tournament money, and the count of
// open casino game windows. GUI thread only.
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;
class QTimer;

class CGlobalPropertiesHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sTournamentMoneyName READ GetTournamentMoneyName NOTIFY signalTournamentMoneyNameChanged)

public:
    // The instance, created on first use (again after the last one was
    // destroyed); C++ keeps it, whichever engine asks first.
    static CGlobalPropertiesHelper* Instance(QQmlEngine* engine = nullptr, QJSEngine* scriptEngine = nullptr);
    ~CGlobalPropertiesHelper() override;

    void IncrementRunningCasinoGames() { ++m_iRunningCasinoGames; }
    // Never below 0.
    void DecrementRunningCasinoGames() { m_iRunningCasinoGames = m_iRunningCasinoGames > 0 ? m_iRunningCasinoGames - 1 : 0; }
    int GetRunningCasinoGamesCount() const { return m_iRunningCasinoGames; }

    void SetTournamentMoneyName(const QString& name);
    QString GetTournamentMoneyName() const { return m_sTournamentMoneyName; }

signals:
    void signalTournamentMoneyNameChanged();
    void signalGlobalTickTimerTimeout();

private slots:
    void slotGlobalTickTimerTimeout() { emit signalGlobalTickTimerTimeout(); }

private:
    CGlobalPropertiesHelper();

    static CGlobalPropertiesHelper* m_pInstance;
    QTimer* m_pTickTimer = nullptr;
    int m_iRunningCasinoGames = 0;
    QString m_sTournamentMoneyName;
};
