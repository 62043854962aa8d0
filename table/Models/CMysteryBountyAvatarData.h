#pragma once
// The avatar's mystery-bounty overlays: the tournament kind (bounty note,
// knock-out mark, won amount with its suitcase) and the lottery sit-and-go
// kind (a chest that opens to a win or a loss, and the prize's sprite).
// GUI thread only.
#include <QObject>
#include <QString>
#include <QUrl>

#include "PokerCommon/Records/SKalviraMysteryBountyWinner.h"

class CMysteryBountyAvatarData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bNoteActive READ GetNoteActive NOTIFY signalNoteActiveChanged)
    Q_PROPERTY(bool bNotePause READ GetNotePause NOTIFY signalNotePauseChanged)
    Q_PROPERTY(bool bPlaySuitcaseAnimation READ GetPlaySuitcaseAnimation NOTIFY signalPlaySuitcaseAnimationChanged)
    Q_PROPERTY(bool bWinActive READ GetWinActive NOTIFY signalWinActiveChanged)
    Q_PROPERTY(bool bKnockoutActive READ GetKnockoutActive NOTIFY signalKnockoutActiveChanged)
    Q_PROPERTY(QString sWinAmount READ GetWinAmount NOTIFY signalWinAmountChanged)

public:
    explicit CMysteryBountyAvatarData(QObject* parent = nullptr) : QObject(parent) {}

    void SetStartAnimation();
    void ShowLooser();
    void ShowWinner(const QString& amountText, bool playSuitcase);
    // Hides note, mark and win; the amount and pause stay for the next show.
    void Reset();

    bool GetNoteActive() const { return m_bNoteActive; }
    void SetNoteActive(bool v);
    bool GetNotePause() const { return m_bNotePause; }
    void SetNotePause(bool v);
    bool GetPlaySuitcaseAnimation() const { return m_bPlaySuitcaseAnimation; }
    void SetPlaySuitcaseAnimation(bool v);
    bool GetWinActive() const { return m_bWinActive; }
    void SetWinActive(bool v);
    bool GetKnockoutActive() const { return m_bKnockoutActive; }
    void SetKnockoutActive(bool v);
    QString GetWinAmount() const { return m_sWinAmount; }
    void SetWinAmount(const QString& v);

signals:
    void signalNoteActiveChanged();
    void signalNotePauseChanged();
    void signalPlaySuitcaseAnimationChanged();
    void signalWinActiveChanged();
    void signalKnockoutActiveChanged();
    void signalWinAmountChanged();

private:
    bool m_bNoteActive = false;
    bool m_bNotePause = false;
    bool m_bPlaySuitcaseAnimation = false;
    bool m_bWinActive = false;
    bool m_bKnockoutActive = false;
    QString m_sWinAmount;
};

class CKalviraMysteryBountyAvatarData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bAnimationActive READ GetAnimationActive NOTIFY signalAnimationActiveChanged)
    Q_PROPERTY(bool bPrizeWon READ GetPrizeWon NOTIFY signalPrizeWonChanged)
    Q_PROPERTY(QUrl uFirstChestSpriteUrl READ GetFirstChestSpriteUrl NOTIFY signalFirstChestSpriteUrlChanged)
    Q_PROPERTY(QUrl uSecondChestSpriteUrl READ GetSecondChestSpriteUrl NOTIFY signalSecondChestSpriteUrlChanged)
    Q_PROPERTY(QUrl uPrizeSpriteUrl READ GetPrizeSpriteUrl NOTIFY signalPrizeSpriteUrlChanged)

public:
    explicit CKalviraMysteryBountyAvatarData(QObject* parent = nullptr);

    // Restarts the chest animation for one winner record.
    void ShowWinner(const SKalviraMysteryBountyWinner& winner);
    void UpdatePrizeSpriteUrl(int ePrizeType);

    bool GetAnimationActive() const { return m_bAnimationActive; }
    void SetAnimationActive(bool v);
    bool GetPrizeWon() const { return m_bPrizeWon; }
    void SetPrizeWon(bool v);
    QUrl GetFirstChestSpriteUrl() const { return m_uFirstChestSpriteUrl; }
    void SetFirstChestSpriteUrl(const QUrl& v);
    QUrl GetSecondChestSpriteUrl() const { return m_uSecondChestSpriteUrl; }
    void SetSecondChestSpriteUrl(const QUrl& v);
    QUrl GetPrizeSpriteUrl() const { return m_uPrizeSpriteUrl; }
    void SetPrizeSpriteUrl(const QUrl& v);

signals:
    void signalAnimationActiveChanged();
    void signalPrizeWonChanged();
    void signalFirstChestSpriteUrlChanged();
    void signalSecondChestSpriteUrlChanged();
    void signalPrizeSpriteUrlChanged();
    // From QML when the chest animation ended.
    void signalAnimationStopped();

private slots:
    void slotAnimationStopped() { SetAnimationActive(false); }

private:
    bool m_bAnimationActive = false;
    bool m_bPrizeWon = false;
    QUrl m_uFirstChestSpriteUrl;
    QUrl m_uSecondChestSpriteUrl;
    QUrl m_uPrizeSpriteUrl;
};
