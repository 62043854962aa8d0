#include "table/Models/CBadgesNamePlateData.h"

#include "PokerCommon/Helpers/MoneyFormat.h"
#include "PokerCommon/Helpers/PackImages.h"
#include "lobby/SharedQml/StoreChanged.h"

CBadgesNamePlateData::CBadgesNamePlateData(QObject* parent) : QObject(parent)
{
    connect(this, &CBadgesNamePlateData::signalApplyBadgeAnimationFinished, this,
            &CBadgesNamePlateData::slotApplyBadgeAnimationFinished);
}

void CBadgesNamePlateData::SetBadgeNamePlateData(const SSelectedBadge& badge)
{
    m_sBadgeKey = QString::fromStdString(badge.m_sBadgeKey);
    m_bDefaultBadge = badge.m_bDefaultBadge;
    m_bBadgeActive = badge.m_bBadgeActive;
    UpdateActive();
    SetDescription(QString::fromStdString(badge.m_sDescription));
    SetProgressCurrentValue(badge.m_llProgressCurrentValue <= 0
                                ? QString()
                                : QString::fromStdString(MoneyFormat(badge.m_llProgressCurrentValue, EMoneyFormat(1),
                                                                     std::string(), false, true, false, false)));
    UpdateBadgeUrl();
}

void CBadgesNamePlateData::UpdateBadgeUrl()
{
    const std::string key = m_sBadgeKey.toStdString();
    QUrl target(QStringLiteral("qrc:/Images/Badges/badge-default"));
    if (!m_bDefaultBadge && m_RegisteredBadges.count(key) != 0) {
        SBadgeUrlData urls;
        GetBadgeUrlData(key, urls);
        target = QUrl(QString::fromStdString(urls.m_sTableNameplateBadge));
    }
    if (m_bShowAnimations && m_bActive) {
        if (m_sImageUrl.isEmpty()) {
            SetImageUrl(target);
        } else if (target != m_sImageUrl && target != m_sNewImageUrl) {
            SetNewImageUrl(target);
            emit signalStartApplyBadgeAnimation();
        }
        return;
    }
    SetImageUrl(target);
    SetNewImageUrl(QUrl());
}

void CBadgesNamePlateData::SetRegisteredBadges(const std::set<std::string>& badges)
{
    if (&badges != &m_RegisteredBadges)
        m_RegisteredBadges = badges;
    if (!m_sBadgeKey.isEmpty())
        UpdateBadgeUrl();
}

void CBadgesNamePlateData::SetSettingsEnableBadges(bool v)
{
    m_bSettingsEnable = v;
    UpdateActive();
}

void CBadgesNamePlateData::SetServiceEnableBadges(bool v)
{
    m_bServiceEnable = v;
    UpdateActive();
}

void CBadgesNamePlateData::SetBadgeActive(bool v)
{
    m_bBadgeActive = v;
    UpdateActive();
}

void CBadgesNamePlateData::PlayBadgeUnlockedAnimation(int delay)
{
    SetBadgeUnlockedAnimationDelay(delay);
    emit signalStartBadgeUnlockedAnimation();
}

void CBadgesNamePlateData::ResetData()
{
    m_bBadgeActive = false;
    SetActive(false);
    SetImageUrl(QUrl());
    SetNewImageUrl(QUrl());
    m_sBadgeKey.clear();
    m_bDefaultBadge = false;
}

void CBadgesNamePlateData::slotApplyBadgeAnimationFinished()
{
    SetImageUrl(m_sNewImageUrl);
    SetNewImageUrl(QUrl());
}

void CBadgesNamePlateData::SetImageUrl(const QUrl& v)
{
    StoreChanged(this, m_sImageUrl, v, &CBadgesNamePlateData::signalImageUrlChanged);
}
void CBadgesNamePlateData::SetNewImageUrl(const QUrl& v)
{
    StoreChanged(this, m_sNewImageUrl, v, &CBadgesNamePlateData::signalNewImageUrlChanged);
}
void CBadgesNamePlateData::SetDescription(const QString& v)
{
    StoreChanged(this, m_sDescription, v, &CBadgesNamePlateData::signalDescriptionChanged);
}
void CBadgesNamePlateData::SetActive(bool v)
{
    StoreChanged(this, m_bActive, v, &CBadgesNamePlateData::signalActiveChanged);
}
void CBadgesNamePlateData::SetShowBadgeNewFeature(bool v)
{
    StoreChanged(this, m_bShowBadgeNewFeature, v, &CBadgesNamePlateData::signalShowBadgeNewFeatureChanged);
}
void CBadgesNamePlateData::SetProgressCurrentValue(const QString& v)
{
    StoreChanged(this, m_sProgressCurrentValue, v, &CBadgesNamePlateData::signalProgressCurrentValueChanged);
}
void CBadgesNamePlateData::SetBadgeUnlockedAnimationDelay(int v)
{
    StoreChanged(this, m_iBadgeUnlockedAnimationDelay, v,
                 &CBadgesNamePlateData::signalBadgeUnlockedAnimationDelayChanged);
}
