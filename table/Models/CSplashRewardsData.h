#pragma once
// Sequences the splash-pot pictures of one table window: the start message
// with its theme animation, the seats' rewards, the winner's reward and the
// not-eligible message. QML reports each animation's end by a signal.
// GUI thread only.
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <vector>

#include "PokerCommon/Records/SSplashRewardData.h"

class CSplashRewardsData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sStartInfoMessageText READ GetStartInfoMessageText NOTIFY signalStartInfoMessageTextChanged)
    Q_PROPERTY(QVariantList startInfoMessageParams READ GetStartInfoMessageParams NOTIFY signalStartInfoMessageParamsChanged)
    Q_PROPERTY(QUrl uStartInfoMessageImageUrl READ GetStartInfoMessageImageUrl NOTIFY signalStartInfoMessageImageUrlChanged)
    Q_PROPERTY(QUrl uWinnerRewardImageUrl READ GetWinnerRewardImageUrl NOTIFY signalWinnerRewardImageUrlChanged)
    Q_PROPERTY(QString sWinnerRewardText READ GetWinnerRewardText NOTIFY signalWinnerRewardTextChanged)
    Q_PROPERTY(QString sWinnerRewardLabelText READ GetWinnerRewardLabelText NOTIFY signalWinnerRewardLabelTextChanged)
    Q_PROPERTY(QString sRewardNotEligibleText READ GetRewardNotEligibleText NOTIFY signalRewardNotEligibleTextChanged)
    Q_PROPERTY(bool bShowWinnerReward READ GetShowWinnerReward NOTIFY signalShowWinnerRewardChanged)
    Q_PROPERTY(bool bShowWinnerAnimation READ GetShowWinnerAnimation NOTIFY signalShowWinnerAnimationChanged)
    Q_PROPERTY(bool bShowWinnerRewardLabel READ GetShowWinnerRewardLabel NOTIFY signalShowWinnerRewardLabelChanged)
    Q_PROPERTY(bool bIsFromReopen READ GetIsFromReopen NOTIFY signalIsFromReopenChanged)
    Q_PROPERTY(int iShowWinnerRewardDelay READ GetShowWinnerRewardDelay NOTIFY signalShowWinnerRewardDelayChanged)

public:
    explicit CSplashRewardsData(QObject* parent = nullptr);

    // Only the first splash data of a hand is used.
    void SetSplashRewardsData(const SSplashRewardData& data);
    void SetWinnerRewardsData(const std::vector<SSeatRewardData>& seatRewards, const QString& notEligibleText);
    void ResetOnStartHand();
    void ResetData();
    void ShowRewardNotEligibleMessage();
    void SetHasSeatsRewards(bool v) { m_bHasSeatsRewards = v; }
    bool GetHasSeatsRewards() const { return m_bHasSeatsRewards; }
    void SetHasWinnerReward(bool v) { m_bHasWinnerReward = v; }
    bool GetHasWinnerReward() const { return m_bHasWinnerReward; }

    QString GetStartInfoMessageText() const { return m_sStartInfoMessageText; }
    void SetStartInfoMessageText(const QString& v);
    QVariantList GetStartInfoMessageParams() const { return m_startInfoMessageParams; }
    void SetStartInfoMessageParams(const QVariantList& v);
    QUrl GetStartInfoMessageImageUrl() const { return m_uStartInfoMessageImageUrl; }
    void SetStartInfoMessageImageUrl(const QUrl& v);
    QUrl GetWinnerRewardImageUrl() const { return m_uWinnerRewardImageUrl; }
    void SetWinnerRewardImageUrl(const QUrl& v);
    QString GetWinnerRewardText() const { return m_sWinnerRewardText; }
    void SetWinnerRewardText(const QString& v);
    QString GetWinnerRewardLabelText() const { return m_sWinnerRewardLabelText; }
    void SetWinnerRewardLabelText(const QString& v);
    QString GetRewardNotEligibleText() const { return m_sRewardNotEligibleText; }
    void SetRewardNotEligibleText(const QString& v);
    bool GetShowWinnerReward() const { return m_bShowWinnerReward; }
    void SetShowWinnerReward(bool v);
    bool GetShowWinnerAnimation() const { return m_bShowWinnerAnimation; }
    void SetShowWinnerAnimation(bool v);
    bool GetShowWinnerRewardLabel() const { return m_bShowWinnerRewardLabel; }
    void SetShowWinnerRewardLabel(bool v);
    bool GetIsFromReopen() const { return m_bIsFromReopen; }
    void SetIsFromReopen(bool v);
    int GetShowWinnerRewardDelay() const { return m_iShowWinnerRewardDelay; }
    void SetShowWinnerRewardDelay(int v);

signals:
    void signalStartInfoMessageTextChanged();
    void signalStartInfoMessageParamsChanged();
    void signalStartInfoMessageImageUrlChanged();
    void signalWinnerRewardImageUrlChanged();
    void signalWinnerRewardTextChanged();
    void signalWinnerRewardLabelTextChanged();
    void signalRewardNotEligibleTextChanged();
    void signalShowWinnerRewardChanged();
    void signalShowWinnerAnimationChanged();
    void signalShowWinnerRewardLabelChanged();
    void signalIsFromReopenChanged();
    void signalShowWinnerRewardDelayChanged();
    void signalPlayStartAnimation();
    void signalPlaySeatsRewardsAnimation();
    void signalStartSplashThemeAnimation();
    void signalResetSplashThemeAnimation();
    void signalShowRewardNotEligibleMessage();
    // From QML.
    void signalStartInfoAnimationFinished();
    void signalSeatsRewardsAnimationFinished();
    void signalHideStartInfoAnimationFinished();

protected slots:
    void slotStartInfoAnimationFinished();
    void slotSeatsRewardsAnimationFinished();
    void slotHideStartInfoAnimationFinished() { ShowRewardNotEligibleMessage(); }

private:
    void ShowWinnerRewardAfter(int delayMs);

    QString m_sStartInfoMessageText;
    QVariantList m_startInfoMessageParams;
    QUrl m_uStartInfoMessageImageUrl;
    QUrl m_uWinnerRewardImageUrl;
    QString m_sWinnerRewardText;
    QString m_sWinnerRewardLabelText;
    QString m_sRewardNotEligibleText;
    bool m_bShowWinnerReward = false;
    bool m_bShowWinnerAnimation = false;
    bool m_bShowWinnerRewardLabel = false;
    bool m_bIsFromReopen = false;
    int m_iShowWinnerRewardDelay = 0;
    bool m_bApplied = false;
    bool m_bHasSeatsRewards = false;
    bool m_bHasWinnerReward = false;
};
