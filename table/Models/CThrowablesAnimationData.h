#pragma once
// One throw in flight: the seat items it goes between, the sprites of the
// throwable's package and that package's timing of its start, flight and
// end phases. Lives inside its QML animation component. GUI thread only.
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

class CThrowablesAnimationData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* pAnimationContainer READ GetAnimationContainer NOTIFY signalAnimationContainerChanged)
    Q_PROPERTY(QObject* pStartSeat READ GetStartSeat NOTIFY signalStartSeatChanged)
    Q_PROPERTY(QObject* pEndSeat READ GetEndSeat NOTIFY signalEndSeatChanged)
    Q_PROPERTY(QUrl uStartSpriteUrl READ GetStartSpriteUrl NOTIFY signalStartSpriteUrlChanged)
    Q_PROPERTY(QUrl uEndSpriteUrl READ GetEndSpriteUrl NOTIFY signalEndSpriteUrlChanged)
    Q_PROPERTY(QUrl uFlySpriteUrl READ GetFlySpriteUrl NOTIFY signalFlySpriteUrlChanged)
    Q_PROPERTY(bool bHasStartSprite READ GetHasStartSprite NOTIFY signalHasStartSpriteChanged)
    Q_PROPERTY(bool bHasEndSprite READ GetHasEndSprite NOTIFY signalHasEndSpriteChanged)
    Q_PROPERTY(bool bHasFlySprite READ GetHasFlySprite NOTIFY signalHasFlySpriteChanged)
    Q_PROPERTY(bool bSelfHit READ GetSelfHit NOTIFY signalSelfHitChanged)
    Q_PROPERTY(bool bFlyRotate READ GetFlyRotate NOTIFY signalFlyRotateChanged)
    Q_PROPERTY(bool bFlyBigParabola READ GetFlyBigParabola NOTIFY signalFlyBigParabolaChanged)
    Q_PROPERTY(int iFlyAnimationDuration READ GetFlyAnimationDuration NOTIFY signalFlyAnimationDurationChanged)
    Q_PROPERTY(int iStartSpriteFrameDuration READ GetStartSpriteFrameDuration NOTIFY signalStartSpriteFrameDurationChanged)
    Q_PROPERTY(int iEndSpriteFrameDuration READ GetEndSpriteFrameDuration NOTIFY signalEndSpriteFrameDurationChanged)
    Q_PROPERTY(int iFlySpriteFrameDuration READ GetFlySpriteFrameDuration NOTIFY signalFlySpriteFrameDurationChanged)
    Q_PROPERTY(int iStartSpriteDelay READ GetStartSpriteDelay NOTIFY signalStartSpriteDelayChanged)
    Q_PROPERTY(int iEndSpriteDelay READ GetEndSpriteDelay NOTIFY signalEndSpriteDelayChanged)
    Q_PROPERTY(int iFlySpriteDelay READ GetFlySpriteDelay NOTIFY signalFlySpriteDelayChanged)
    Q_PROPERTY(int iEndSpriteFramesCount READ GetEndSpriteFramesCount NOTIFY signalEndSpriteFramesCountChanged)

public:
    explicit CThrowablesAnimationData(QObject* parent = nullptr) : QObject(parent) {}

    // Loads the sprites and timing of the throwable's package; the key is not kept.
    void SetResourceKey(const QString& key);

    QObject* GetAnimationContainer() const { return m_pAnimationContainer; }
    void SetAnimationContainer(QObject* v);
    QObject* GetStartSeat() const { return m_pStartSeat; }
    void SetStartSeat(QObject* v);
    QObject* GetEndSeat() const { return m_pEndSeat; }
    void SetEndSeat(QObject* v);
    QUrl GetStartSpriteUrl() const { return m_uStartSpriteUrl; }
    void SetStartSpriteUrl(const QUrl& v);
    QUrl GetEndSpriteUrl() const { return m_uEndSpriteUrl; }
    void SetEndSpriteUrl(const QUrl& v);
    QUrl GetFlySpriteUrl() const { return m_uFlySpriteUrl; }
    void SetFlySpriteUrl(const QUrl& v);
    bool GetHasStartSprite() const { return m_bHasStartSprite; }
    void SetHasStartSprite(bool v);
    bool GetHasEndSprite() const { return m_bHasEndSprite; }
    void SetHasEndSprite(bool v);
    bool GetHasFlySprite() const { return m_bHasFlySprite; }
    void SetHasFlySprite(bool v);
    bool GetSelfHit() const { return m_bSelfHit; }
    void SetSelfHit(bool v);
    bool GetFlyRotate() const { return m_bFlyRotate; }
    void SetFlyRotate(bool v);
    bool GetFlyBigParabola() const { return m_bFlyBigParabola; }
    void SetFlyBigParabola(bool v);
    int GetFlyAnimationDuration() const { return m_iFlyAnimationDuration; }
    void SetFlyAnimationDuration(int v);
    int GetStartSpriteFrameDuration() const { return m_iStartSpriteFrameDuration; }
    void SetStartSpriteFrameDuration(int v);
    int GetEndSpriteFrameDuration() const { return m_iEndSpriteFrameDuration; }
    void SetEndSpriteFrameDuration(int v);
    int GetFlySpriteFrameDuration() const { return m_iFlySpriteFrameDuration; }
    void SetFlySpriteFrameDuration(int v);
    int GetStartSpriteDelay() const { return m_iStartSpriteDelay; }
    void SetStartSpriteDelay(int v);
    int GetEndSpriteDelay() const { return m_iEndSpriteDelay; }
    void SetEndSpriteDelay(int v);
    int GetFlySpriteDelay() const { return m_iFlySpriteDelay; }
    void SetFlySpriteDelay(int v);
    int GetEndSpriteFramesCount() const { return m_iEndSpriteFramesCount; }
    void SetEndSpriteFramesCount(int v);

signals:
    void signalAnimationContainerChanged();
    void signalStartSeatChanged();
    void signalEndSeatChanged();
    void signalStartSpriteUrlChanged();
    void signalEndSpriteUrlChanged();
    void signalFlySpriteUrlChanged();
    void signalHasStartSpriteChanged();
    void signalHasEndSpriteChanged();
    void signalHasFlySpriteChanged();
    void signalSelfHitChanged();
    void signalFlyRotateChanged();
    void signalFlyBigParabolaChanged();
    void signalFlyAnimationDurationChanged();
    void signalStartSpriteFrameDurationChanged();
    void signalEndSpriteFrameDurationChanged();
    void signalFlySpriteFrameDurationChanged();
    void signalStartSpriteDelayChanged();
    void signalEndSpriteDelayChanged();
    void signalFlySpriteDelayChanged();
    void signalEndSpriteFramesCountChanged();
    // From QML when the animation is over, with its container item.
    void signalAnimationFinished(QVariant data);

private:
    QObject* m_pAnimationContainer = nullptr;
    QObject* m_pStartSeat = nullptr;
    QObject* m_pEndSeat = nullptr;
    QUrl m_uStartSpriteUrl;
    QUrl m_uEndSpriteUrl;
    QUrl m_uFlySpriteUrl;
    bool m_bHasStartSprite = false;
    bool m_bHasEndSprite = false;
    bool m_bHasFlySprite = false;
    bool m_bSelfHit = false;
    bool m_bFlyRotate = false;
    bool m_bFlyBigParabola = false;
    int m_iFlyAnimationDuration = 0;
    int m_iStartSpriteFrameDuration = 0;
    int m_iEndSpriteFrameDuration = 0;
    int m_iFlySpriteFrameDuration = 0;
    int m_iStartSpriteDelay = 0;
    int m_iEndSpriteDelay = 0;
    int m_iFlySpriteDelay = 0;
    int m_iEndSpriteFramesCount = 0;
};
