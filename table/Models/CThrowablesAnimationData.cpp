#include "table/Models/CThrowablesAnimationData.h"

#include "PokerCommon/Helpers/PackImages.h"
#include "lobby/SharedQml/StoreChanged.h"

void CThrowablesAnimationData::SetResourceKey(const QString& key)
{
    SThrowablesUrlData d;
    GetThrowablesUrlData(key.toStdString(), d);
    SetStartSpriteUrl(QUrl(QString::fromStdString(d.m_sStartFramePrefix)));
    SetEndSpriteUrl(QUrl(QString::fromStdString(d.m_sEndFramePrefix)));
    SetFlySpriteUrl(QUrl(QString::fromStdString(d.m_sFlyFramePrefix)));
    SetStartSpriteFrameDuration(d.m_iStartFrameDuration);
    SetEndSpriteFrameDuration(d.m_iEndFrameDuration);
    SetFlySpriteFrameDuration(d.m_iFlyFrameDuration);
    SetStartSpriteDelay(d.m_iStartDelayMs);
    SetEndSpriteDelay(d.m_iEndDelayMs);
    SetFlySpriteDelay(d.m_iFlyDelayMs);
    SetFlyRotate(d.m_bRotation);
    SetEndSpriteFramesCount(d.m_iEndFramesCount);
    SetFlyBigParabola(d.m_bBigParabola);
    SetFlyAnimationDuration(d.m_iFlyDuration);
    SetHasStartSprite(d.m_bHasStart);
    SetHasEndSprite(d.m_bHasEnd);
    SetHasFlySprite(d.m_bHasFly);
}

void CThrowablesAnimationData::SetAnimationContainer(QObject* v)
{
    StoreChanged(this, m_pAnimationContainer, v, &CThrowablesAnimationData::signalAnimationContainerChanged);
}
void CThrowablesAnimationData::SetStartSeat(QObject* v)
{
    StoreChanged(this, m_pStartSeat, v, &CThrowablesAnimationData::signalStartSeatChanged);
}
void CThrowablesAnimationData::SetEndSeat(QObject* v)
{
    StoreChanged(this, m_pEndSeat, v, &CThrowablesAnimationData::signalEndSeatChanged);
}
void CThrowablesAnimationData::SetStartSpriteUrl(const QUrl& v)
{
    StoreChanged(this, m_uStartSpriteUrl, v, &CThrowablesAnimationData::signalStartSpriteUrlChanged);
}
void CThrowablesAnimationData::SetEndSpriteUrl(const QUrl& v)
{
    StoreChanged(this, m_uEndSpriteUrl, v, &CThrowablesAnimationData::signalEndSpriteUrlChanged);
}
void CThrowablesAnimationData::SetFlySpriteUrl(const QUrl& v)
{
    StoreChanged(this, m_uFlySpriteUrl, v, &CThrowablesAnimationData::signalFlySpriteUrlChanged);
}
void CThrowablesAnimationData::SetHasStartSprite(bool v)
{
    StoreChanged(this, m_bHasStartSprite, v, &CThrowablesAnimationData::signalHasStartSpriteChanged);
}
void CThrowablesAnimationData::SetHasEndSprite(bool v)
{
    StoreChanged(this, m_bHasEndSprite, v, &CThrowablesAnimationData::signalHasEndSpriteChanged);
}
void CThrowablesAnimationData::SetHasFlySprite(bool v)
{
    StoreChanged(this, m_bHasFlySprite, v, &CThrowablesAnimationData::signalHasFlySpriteChanged);
}
void CThrowablesAnimationData::SetSelfHit(bool v)
{
    StoreChanged(this, m_bSelfHit, v, &CThrowablesAnimationData::signalSelfHitChanged);
}
void CThrowablesAnimationData::SetFlyRotate(bool v)
{
    StoreChanged(this, m_bFlyRotate, v, &CThrowablesAnimationData::signalFlyRotateChanged);
}
void CThrowablesAnimationData::SetFlyBigParabola(bool v)
{
    StoreChanged(this, m_bFlyBigParabola, v, &CThrowablesAnimationData::signalFlyBigParabolaChanged);
}
void CThrowablesAnimationData::SetFlyAnimationDuration(int v)
{
    StoreChanged(this, m_iFlyAnimationDuration, v, &CThrowablesAnimationData::signalFlyAnimationDurationChanged);
}
void CThrowablesAnimationData::SetStartSpriteFrameDuration(int v)
{
    StoreChanged(this, m_iStartSpriteFrameDuration, v, &CThrowablesAnimationData::signalStartSpriteFrameDurationChanged);
}
void CThrowablesAnimationData::SetEndSpriteFrameDuration(int v)
{
    StoreChanged(this, m_iEndSpriteFrameDuration, v, &CThrowablesAnimationData::signalEndSpriteFrameDurationChanged);
}
void CThrowablesAnimationData::SetFlySpriteFrameDuration(int v)
{
    StoreChanged(this, m_iFlySpriteFrameDuration, v, &CThrowablesAnimationData::signalFlySpriteFrameDurationChanged);
}
void CThrowablesAnimationData::SetStartSpriteDelay(int v)
{
    StoreChanged(this, m_iStartSpriteDelay, v, &CThrowablesAnimationData::signalStartSpriteDelayChanged);
}
void CThrowablesAnimationData::SetEndSpriteDelay(int v)
{
    StoreChanged(this, m_iEndSpriteDelay, v, &CThrowablesAnimationData::signalEndSpriteDelayChanged);
}
void CThrowablesAnimationData::SetFlySpriteDelay(int v)
{
    StoreChanged(this, m_iFlySpriteDelay, v, &CThrowablesAnimationData::signalFlySpriteDelayChanged);
}
void CThrowablesAnimationData::SetEndSpriteFramesCount(int v)
{
    StoreChanged(this, m_iEndSpriteFramesCount, v, &CThrowablesAnimationData::signalEndSpriteFramesCountChanged);
}
