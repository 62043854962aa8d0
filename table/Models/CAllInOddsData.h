#pragma once
// Two small overlays of a seat: the all-in winning odds badge, and the
// progressive knock-out bounty of an avatar with its three-second reward
// animation. GUI thread only.
#include <QObject>
#include <QPoint>
#include <QString>

class QTimer;

class CAllInOddsData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive WRITE SetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(QPoint posCoordinates READ GetPosCoordinates WRITE SetPosCoordinates NOTIFY signalPosCoordinatesChanged)
    Q_PROPERTY(QString sAllInOddsPercent READ GetAllInOddsPercent WRITE SetAllInOddsPercent NOTIFY signalAllInOddsPercentChanged)

public:
    explicit CAllInOddsData(QObject* parent = nullptr) : QObject(parent) {}

    // The text, then shown.
    void SetAllInOdds(const QString& text);
    // Hidden, then the text emptied.
    void ResetAllInOdds();

    bool GetActive() const { return m_bActive; }
    void SetActive(bool v);
    QPoint GetPosCoordinates() const { return m_posCoordinates; }
    // Always signals.
    void SetPosCoordinates(const QPoint& v);
    QString GetAllInOddsPercent() const { return m_sAllInOddsPercent; }
    void SetAllInOddsPercent(const QString& v);

signals:
    void signalActiveChanged();
    void signalPosCoordinatesChanged();
    void signalAllInOddsPercentChanged();

private:
    bool m_bActive = false;
    QPoint m_posCoordinates;
    QString m_sAllInOddsPercent;
};

class CProgressivePKOData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bRewardBountyActive READ GetRewardBountyActive WRITE SetRewardBountyActive NOTIFY signalRewardBountyActiveChanged)
    Q_PROPERTY(QString sRewardBountyAmount READ GetRewardBountyAmount WRITE SetRewardBountyAmount NOTIFY signalRewardBountyAmountChanged)
    Q_PROPERTY(bool bLooserKOActive READ GetLooserKOActive WRITE SetLooserKOActive NOTIFY signalLooserKOActiveChanged)
    Q_PROPERTY(QString sWinnerRewardAmount READ GetWinnerRewardAmount WRITE SetWinnerRewardAmount NOTIFY signalWinnerRewardAmountChanged)
    Q_PROPERTY(bool bWinnerKOActive READ GetWinnerKOActive WRITE SetWinnerKOActive NOTIFY signalWinnerKOActiveChanged)
    Q_PROPERTY(QString sCurrentProgressiveBounty READ GetCurrentProgressiveBounty WRITE SetCurrentProgressiveBounty NOTIFY signalCurrentProgressiveBountyChanged)

public:
    static constexpr int kWinnerShownMs = 3000;

    explicit CProgressivePKOData(QObject* parent = nullptr);
    ~CProgressivePKOData() override;

    // Stops the reward animation and clears the three flags; texts stay.
    void ResetProgressivePKO();
    bool IsWinnerTimerActive() const;

    bool GetRewardBountyActive() const { return m_bRewardBountyActive; }
    void SetRewardBountyActive(bool v);
    QString GetRewardBountyAmount() const { return m_sRewardBountyAmount; }
    // A non-empty amount shows the bounty; an empty one never hides it.
    void SetRewardBountyAmount(const QString& v);
    bool GetLooserKOActive() const { return m_bLooserKOActive; }
    void SetLooserKOActive(bool v);
    QString GetWinnerRewardAmount() const { return m_sWinnerRewardAmount; }
    // Shows the reward for three seconds from this call.
    void SetWinnerRewardAmount(const QString& v);
    bool GetWinnerKOActive() const { return m_bWinnerKOActive; }
    void SetWinnerKOActive(bool v);
    QString GetCurrentProgressiveBounty() const { return m_sCurrentProgressiveBounty; }
    void SetCurrentProgressiveBounty(const QString& v);

signals:
    void signalRewardBountyActiveChanged();
    void signalRewardBountyAmountChanged();
    void signalLooserKOActiveChanged();
    void signalWinnerRewardAmountChanged();
    void signalWinnerKOActiveChanged();
    void signalCurrentProgressiveBountyChanged();

public slots:
    void slotWinnerPKOTimerTriggered();

private:
    bool m_bRewardBountyActive = false;
    QString m_sRewardBountyAmount;
    bool m_bLooserKOActive = false;
    QString m_sWinnerRewardAmount;
    bool m_bWinnerKOActive = false;
    QString m_sCurrentProgressiveBounty;
    QTimer* m_pWinnerTimer;
};
