#pragma once
// The badge on a player's name plate: image, description, progress, whether
// it shows (setting, table service and the badge's own flag together) and
// the swap, unlocked and opponent animations. GUI thread only.
#include <QObject>
#include <QString>
#include <QUrl>

#include <set>
#include <string>

#include "table/Models/SSelectedBadge.h"

class CBadgesNamePlateData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl sImageUrl READ GetImageUrl NOTIFY signalImageUrlChanged)
    Q_PROPERTY(QUrl sNewImageUrl READ GetNewImageUrl NOTIFY signalNewImageUrlChanged)
    Q_PROPERTY(QString sDescription READ GetDescription NOTIFY signalDescriptionChanged)
    Q_PROPERTY(bool bActive READ GetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(bool bShowBadgeNewFeature READ GetShowBadgeNewFeature NOTIFY signalShowBadgeNewFeatureChanged)
    Q_PROPERTY(QString sProgressCurrentValue READ GetProgressCurrentValue NOTIFY signalProgressCurrentValueChanged)
    Q_PROPERTY(int iBadgeUnlockedAnimationDelay READ GetBadgeUnlockedAnimationDelay NOTIFY signalBadgeUnlockedAnimationDelayChanged)

public:
    explicit CBadgesNamePlateData(QObject* parent = nullptr);

    void SetBadgeNamePlateData(const SSelectedBadge& badge);
    void UpdateBadgeUrl();
    // Keys of the badge packages that are registered.
    void SetRegisteredBadges(const std::set<std::string>& badges);
    void SetSettingsEnableBadges(bool v);
    void SetServiceEnableBadges(bool v);
    void SetBadgeActive(bool v);
    void SetShowAnimations(bool v) { m_bShowAnimations = v; }
    void PlayOpponentAnimation() { emit signalStartOpponentAnimation(); }
    void PlayBadgeUnlockedAnimation(int delay);
    void ResetData();

    QUrl GetImageUrl() const { return m_sImageUrl; }
    void SetImageUrl(const QUrl& v);
    QUrl GetNewImageUrl() const { return m_sNewImageUrl; }
    void SetNewImageUrl(const QUrl& v);
    QString GetDescription() const { return m_sDescription; }
    void SetDescription(const QString& v);
    bool GetActive() const { return m_bActive; }
    void SetActive(bool v);
    bool GetShowBadgeNewFeature() const { return m_bShowBadgeNewFeature; }
    void SetShowBadgeNewFeature(bool v);
    QString GetProgressCurrentValue() const { return m_sProgressCurrentValue; }
    void SetProgressCurrentValue(const QString& v);
    int GetBadgeUnlockedAnimationDelay() const { return m_iBadgeUnlockedAnimationDelay; }
    void SetBadgeUnlockedAnimationDelay(int v);

signals:
    void signalImageUrlChanged();
    void signalNewImageUrlChanged();
    void signalDescriptionChanged();
    void signalActiveChanged();
    void signalShowBadgeNewFeatureChanged();
    void signalProgressCurrentValueChanged();
    void signalBadgeUnlockedAnimationDelayChanged();
    void signalStartApplyBadgeAnimation();
    // From QML when the swap ended.
    void signalApplyBadgeAnimationFinished();
    void signalStartOpponentAnimation();
    void signalStartBadgeUnlockedAnimation();

private slots:
    void slotApplyBadgeAnimationFinished();

private:
    void UpdateActive() { SetActive(m_bSettingsEnable && m_bServiceEnable && m_bBadgeActive); }

    QString m_sBadgeKey;
    bool m_bDefaultBadge = false;
    QUrl m_sImageUrl;
    QUrl m_sNewImageUrl;
    QString m_sDescription;
    bool m_bActive = false;
    bool m_bBadgeActive = false;
    bool m_bSettingsEnable = false;
    bool m_bServiceEnable = false;
    bool m_bShowBadgeNewFeature = false;
    QString m_sProgressCurrentValue;
    int m_iBadgeUnlockedAnimationDelay = 0;
    bool m_bShowAnimations = false;
    std::set<std::string> m_RegisteredBadges;
};
