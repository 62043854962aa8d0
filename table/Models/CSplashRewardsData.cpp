#include "table/Models/CSplashRewardsData.h"

#include <QVariantMap>

#include "lobby/SharedQml/StoreChanged.h"

CSplashRewardsData::CSplashRewardsData(QObject* parent) : QObject(parent)
{
    connect(this, &CSplashRewardsData::signalStartInfoAnimationFinished, this,
            [this] { slotStartInfoAnimationFinished(); });
    connect(this, &CSplashRewardsData::signalSeatsRewardsAnimationFinished, this,
            [this] { slotSeatsRewardsAnimationFinished(); });
    connect(this, &CSplashRewardsData::signalHideStartInfoAnimationFinished, this,
            [this] { slotHideStartInfoAnimationFinished(); });
}

void CSplashRewardsData::ResetData()
{
    m_bHasSeatsRewards = false;
    m_bHasWinnerReward = false;
    SetShowWinnerReward(false);
    SetShowWinnerRewardDelay(0);
    SetShowWinnerAnimation(false);
}

void CSplashRewardsData::SetSplashRewardsData(const SSplashRewardData& data)
{
    if (m_bApplied)
        return;
    ResetData();
    m_bApplied = true;
    SetStartInfoMessageImageUrl(QUrl(QString::fromStdString(data.m_sStartMessageImageUrl)));
    SetStartInfoMessageText(QString::fromStdString(data.m_sStartMessageText));
    QVariantList params;
    for (const auto& [name, value] : data.m_mapStartMessageTags)
        params.append(QVariantMap{{QString::fromStdString(name), QString::fromStdString(value)}});
    SetStartInfoMessageParams(params);
    m_bHasSeatsRewards = !data.m_vecSeatsRewards.empty();
    m_bHasWinnerReward = !data.m_sWinnerImageUrl.empty();
    SetWinnerRewardImageUrl(QUrl(QString::fromStdString(data.m_sWinnerImageUrl)));
    SetWinnerRewardText(QString::fromStdString(data.m_sWinnerRewardsText));
    SetWinnerRewardLabelText(QString::fromStdString(data.m_sWinnerRewardLabel));
    SetShowWinnerRewardLabel(data.m_bShowWinnerRewardLabel);
    SetIsFromReopen(data.m_bFromReopen);
    SetRewardNotEligibleText(QString::fromStdString(data.m_sNotEligibleMessage));
    emit signalStartSplashThemeAnimation();
    if (!data.m_bFromReopen) {
        emit signalPlayStartAnimation();
        if (data.m_sStartMessageText.empty() && !m_sRewardNotEligibleText.isEmpty())
            emit signalShowRewardNotEligibleMessage();
    } else if (m_bHasWinnerReward) {
        ShowWinnerRewardAfter(0);
    }
}

void CSplashRewardsData::ShowWinnerRewardAfter(int delayMs)
{
    SetShowWinnerRewardDelay(delayMs);
    SetShowWinnerReward(true);
}

void CSplashRewardsData::slotStartInfoAnimationFinished()
{
    if (m_bHasSeatsRewards)
        emit signalPlaySeatsRewardsAnimation();
    else if (m_bHasWinnerReward)
        ShowWinnerRewardAfter(1850);
}

void CSplashRewardsData::slotSeatsRewardsAnimationFinished()
{
    if (m_bHasWinnerReward)
        ShowWinnerRewardAfter(1450);
}

void CSplashRewardsData::ShowRewardNotEligibleMessage()
{
    if (!m_sRewardNotEligibleText.isEmpty())
        emit signalShowRewardNotEligibleMessage();
}

void CSplashRewardsData::SetWinnerRewardsData(const std::vector<SSeatRewardData>& seatRewards,
                                              const QString& notEligibleText)
{
    ResetData();
    if (!seatRewards.empty()) {
        SetShowWinnerAnimation(true);
        emit signalPlaySeatsRewardsAnimation();
    }
    SetRewardNotEligibleText(notEligibleText);
    ShowRewardNotEligibleMessage();
}

void CSplashRewardsData::ResetOnStartHand()
{
    if (!m_bApplied)
        return;
    m_bApplied = false;
    ResetData();
    emit signalResetSplashThemeAnimation();
}

void CSplashRewardsData::SetStartInfoMessageText(const QString& v)
{
    StoreChanged(this, m_sStartInfoMessageText, v, &CSplashRewardsData::signalStartInfoMessageTextChanged);
}
void CSplashRewardsData::SetStartInfoMessageParams(const QVariantList& v)
{
    StoreChanged(this, m_startInfoMessageParams, v, &CSplashRewardsData::signalStartInfoMessageParamsChanged);
}
void CSplashRewardsData::SetStartInfoMessageImageUrl(const QUrl& v)
{
    StoreChanged(this, m_uStartInfoMessageImageUrl, v, &CSplashRewardsData::signalStartInfoMessageImageUrlChanged);
}
void CSplashRewardsData::SetWinnerRewardImageUrl(const QUrl& v)
{
    StoreChanged(this, m_uWinnerRewardImageUrl, v, &CSplashRewardsData::signalWinnerRewardImageUrlChanged);
}
void CSplashRewardsData::SetWinnerRewardText(const QString& v)
{
    StoreChanged(this, m_sWinnerRewardText, v, &CSplashRewardsData::signalWinnerRewardTextChanged);
}
void CSplashRewardsData::SetWinnerRewardLabelText(const QString& v)
{
    StoreChanged(this, m_sWinnerRewardLabelText, v, &CSplashRewardsData::signalWinnerRewardLabelTextChanged);
}
void CSplashRewardsData::SetRewardNotEligibleText(const QString& v)
{
    StoreChanged(this, m_sRewardNotEligibleText, v, &CSplashRewardsData::signalRewardNotEligibleTextChanged);
}
void CSplashRewardsData::SetShowWinnerReward(bool v)
{
    StoreChanged(this, m_bShowWinnerReward, v, &CSplashRewardsData::signalShowWinnerRewardChanged);
}
void CSplashRewardsData::SetShowWinnerAnimation(bool v)
{
    StoreChanged(this, m_bShowWinnerAnimation, v, &CSplashRewardsData::signalShowWinnerAnimationChanged);
}
void CSplashRewardsData::SetShowWinnerRewardLabel(bool v)
{
    StoreChanged(this, m_bShowWinnerRewardLabel, v, &CSplashRewardsData::signalShowWinnerRewardLabelChanged);
}
void CSplashRewardsData::SetIsFromReopen(bool v)
{
    StoreChanged(this, m_bIsFromReopen, v, &CSplashRewardsData::signalIsFromReopenChanged);
}
void CSplashRewardsData::SetShowWinnerRewardDelay(int v)
{
    StoreChanged(this, m_iShowWinnerRewardDelay, v, &CSplashRewardsData::signalShowWinnerRewardDelayChanged);
}
