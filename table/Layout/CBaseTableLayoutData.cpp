#include "table/Layout/CBaseTableLayoutData.h"

#include <QDateTime>
#include <QTimer>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Helpers/PackImages.h"
#include "lobby/SharedQml/StoreChanged.h"
#include "lobby/Styles/SafeResourceName.h"

namespace {

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString HoursMinutesSeconds(int64_t seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

CTableGamblingSessionData::CTableGamblingSessionData(QObject* parent)
    : QObject(parent), m_pTimer(new QTimer()),
      m_Clock([] { return QDateTime::currentSecsSinceEpoch(); })
{
    m_bEndSessionButtonActive = HelpersConfig()->GetValueAsBool("table.end.gambling.session.active", false);
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &CTableGamblingSessionData::slotTimerTriggered);
}

CTableGamblingSessionData::~CTableGamblingSessionData()
{
    m_pTimer->stop();
    m_pTimer->deleteLater();
}

void CTableGamblingSessionData::SetGamblingSessionData(const SGamblingSessionData& data)
{
    m_Data = data;
    if (m_pTimer->isActive() && !data.m_bActive)
        m_pTimer->stop();
    SetActive(data.m_bActive);
    SetTotalWin(Utf8(data.m_sTotalWin));
    SetTotalBet(Utf8(data.m_sTotalBet));
    SetRemainingLossAmount(Utf8(data.m_sRemainingLossAmount));
    SetGamblingSessionTime();
}

void CTableGamblingSessionData::SetGamblingSessionTime()
{
    const int64_t now = m_Clock();
    int64_t remaining = 0;
    if (now < m_Data.m_llSessionEnd) {
        remaining = m_Data.m_llSessionEnd - now;
        if (m_Data.m_bActive && !m_pTimer->isActive())
            m_pTimer->start();
    } else if (m_pTimer->isActive()) {
        m_pTimer->stop();
    }
    // A day or more shows as many hour digits as it needs.
    SetRemainingDuration(HoursMinutesSeconds(remaining));
}

bool CTableGamblingSessionData::IsSessionTimerActive() const
{
    return m_pTimer->isActive();
}

void CTableGamblingSessionData::slotTimerTriggered()
{
    SetGamblingSessionTime();
}

void CTableGamblingSessionData::SetActive(bool v)
{
    StoreChanged(this, m_bActive, v, &CTableGamblingSessionData::signalActiveChanged);
}
void CTableGamblingSessionData::SetTotalWin(const QString& v)
{
    StoreChanged(this, m_sTotalWin, v, &CTableGamblingSessionData::signalTotalWinChanged);
}
void CTableGamblingSessionData::SetTotalBet(const QString& v)
{
    StoreChanged(this, m_sTotalBet, v, &CTableGamblingSessionData::signalTotalBetChanged);
}
void CTableGamblingSessionData::SetRemainingLossAmount(const QString& v)
{
    StoreChanged(this, m_sRemainingLossAmount, v, &CTableGamblingSessionData::signalRemainingLossAmountChanged);
}
void CTableGamblingSessionData::SetRemainingDuration(const QString& v)
{
    StoreChanged(this, m_sRemainingDuration, v, &CTableGamblingSessionData::signalRemainingDurationChanged);
}
void CTableGamblingSessionData::SetEndSessionButtonActive(bool v)
{
    StoreChanged(this, m_bEndSessionButtonActive, v, &CTableGamblingSessionData::signalEndSessionButtonActiveChanged);
}

void CTableSplashPotsButtonData::SetCounterText(const QString& v)
{
    StoreChanged(this, m_sCounterText, v, &CTableSplashPotsButtonData::signalCounterTextChanged);
}
void CTableSplashPotsButtonData::SetShowCounter(bool v)
{
    StoreChanged(this, m_bShowCounter, v, &CTableSplashPotsButtonData::signalShowCounterChanged);
}
void CTableSplashPotsButtonData::SetShowButton(bool v)
{
    StoreChanged(this, m_bShowButton, v, &CTableSplashPotsButtonData::signalShowButtonChanged);
}

CBaseTableLayoutData::CBaseTableLayoutData(QObject* parent) : CAutomationData(parent)
{
    connect(this, &CBaseTableLayoutData::signalBubbleBurstAnimationFinished, this,
            &CBaseTableLayoutData::slotBubbleBurstAnimationFinished);
    connect(&m_GamblingSessionData, &CTableGamblingSessionData::signalEndSessionButtonClicked, this,
            &CBaseTableLayoutData::signalEndSessionButtonClicked);
    SetFreeBlindsBalanceAnimationOffset(HelpersConfig()->GetValueAsInt("free.blinds.message.delay", -1));
}

CBaseTableLayoutData::~CBaseTableLayoutData()
{
    for (QTimer* timer : {m_pRITTimer, m_pRITStartedTimer}) {
        if (!timer)
            continue;
        timer->stop();
        timer->deleteLater();
    }
}

void CBaseTableLayoutData::StopTimer(QTimer* timer)
{
    if (timer && timer->isActive())
        timer->stop();
}

void CBaseTableLayoutData::SetBalanceUpdate(const SBalanceUpdateData& data)
{
    SetPlayerBalance(Utf8(data.m_sBalance));
    SetNickname(Utf8(data.m_sNickname));
    QString url;
    const QString promoKey = Utf8(data.m_sPromoAvatarKey);
    // The key names a folder of the resource packages: only a plain name may.
    if (!promoKey.isEmpty() && IsSafeResourceName(promoKey)) {
        SPromoAvatarUrlData urls;
        GetPromoAvatarUrlData(data.m_sPromoAvatarKey, urls);
        url = Utf8(data.m_ePromoAvatarStage == 1 ? urls.m_sBasicAvatar : urls.m_s3DAvatar);
    } else if (data.m_iAvatarId < 1) {
        url = QStringLiteral("qrc:/Images/Avatars/avatar-00");
    } else {
        url = QStringLiteral("qrc:/Images/Avatars/avatar-%1").arg(data.m_iAvatarId, 2, 10, QLatin1Char('0'));
    }
    SetAvatarUrl(QUrl(url));
}

void CBaseTableLayoutData::SetFreeBlindsBalanceUpdate(const SBalanceUpdateData& data, const QString& sBigFreeBlind,
                                                      const QString& sSmallFreeBlind)
{
    SetBalanceUpdate(data);
    SetBigFreeBlind(sBigFreeBlind);
    SetSmallFreeBlind(sSmallFreeBlind);
    emit signalShowFreeBlindsUpdateBalance();
}

void CBaseTableLayoutData::SetPlayerRealBalance(const QString& v)
{
    StoreChanged(this, m_sPlayerRealBalance, v, &CBaseTableLayoutData::signalPlayerRealBalanceChanged);
    SetPlayerRealBalanceActive(!v.isEmpty() &&
                               HelpersConfig()->GetValueAsBool("show.compliance.player.balance", false));
}

void CBaseTableLayoutData::ShowRITTakeDecisionPopup(const STablePreferencesData& request)
{
    SetShowRITPopup(request.m_bShowRITPopup);
    SetShowAICTPopup(request.m_bShowAICTPopup);
    SetTakeDecisionPopupText(Utf8(request.m_sPopupText));
    if (!request.m_sCashoutValue.empty()) {
        SetCashoutValue(Utf8(request.m_sCashoutValue));
        SetCashoutValueInBB(Utf8(request.m_sCashoutValueInBB));
    }
    if (!request.m_bShowRITPopup && !request.m_bShowAICTPopup) {
        StopTimer(m_pRITTimer);
        return;
    }
    m_iSecondsLeft = request.m_iTimeout;
    SetRitTimerText(QString::number(m_iSecondsLeft));
    m_GradientTimerData.SetTimeOutTotal(request.m_iTimeout);
    m_GradientTimerData.StartTimerAnimation(request.m_iTimeout);
    if (!m_pRITTimer) {
        m_pRITTimer = new QTimer();
        connect(m_pRITTimer, &QTimer::timeout, this, &CBaseTableLayoutData::slotRITTimeout);
        m_pRITTimer->setInterval(1000);
    }
    m_pRITTimer->start();
}

void CBaseTableLayoutData::slotRITTimeout()
{
    --m_iSecondsLeft;
    SetRitTimerText(QString::number(m_iSecondsLeft));
    m_GradientTimerData.SetTimeOutLeft(m_iSecondsLeft);
    // A request that arrived with no time left closes at the first tick
    // instead of counting below zero for ever.
    if (m_iSecondsLeft <= 0) {
        SetShowAICTPopup(false);
        SetShowRITPopup(false);
        StopTimer(m_pRITTimer);
    }
}

void CBaseTableLayoutData::HideRiTDecisionPopup()
{
    SetShowAICTPopup(false);
    SetShowRITPopup(false);
    StopTimer(m_pRITTimer);
}

void CBaseTableLayoutData::StartRiTEvent(const QString& sText, const QUrl& uImage, bool bShowPopup)
{
    HideRiTDecisionPopup();
    SetRiTStartedText(sText);
    SetRitStartImageURL(uImage);
    if (!bShowPopup)
        return;
    SetRiTStartedPopupVisible(true);
    if (!m_pRITStartedTimer) {
        m_pRITStartedTimer = new QTimer();
        connect(m_pRITStartedTimer, &QTimer::timeout, this, &CBaseTableLayoutData::slotRITStartedTimeout);
        m_pRITStartedTimer->setInterval(kInfoPopupMs);
        m_pRITStartedTimer->setSingleShot(true);
    }
    m_pRITStartedTimer->start();
}

void CBaseTableLayoutData::slotRITStartedTimeout()
{
    HideRiTInfoPopup();
}

void CBaseTableLayoutData::HideRiTInfoPopup()
{
    SetRiTStartedPopupVisible(false);
    StopTimer(m_pRITStartedTimer);
}

bool CBaseTableLayoutData::IsDecisionCountdownActive() const
{
    return m_pRITTimer && m_pRITTimer->isActive();
}

bool CBaseTableLayoutData::IsInfoPopupTimerActive() const
{
    return m_pRITStartedTimer && m_pRITStartedTimer->isActive();
}

void CBaseTableLayoutData::SetTableSplashPotsButtonData(bool bShowButton, bool bShowCounter,
                                                        const QString& sCounterText)
{
    m_SplashPotsButtonData.SetShowButton(bShowButton);
    m_SplashPotsButtonData.SetShowCounter(bShowCounter);
    m_SplashPotsButtonData.SetCounterText(sCounterText);
}

void CBaseTableLayoutData::slotBubbleBurstAnimationFinished()
{
    SetBubbleBurstAnimationActive(false);
}

void CBaseTableLayoutData::SetTableActive(bool v)
{
    StoreChanged(this, m_bTableActive, v, &CBaseTableLayoutData::signalTableActiveChanged);
}
void CBaseTableLayoutData::SetPlayerBalance(const QString& v)
{
    StoreChanged(this, m_sPlayerBalance, v, &CBaseTableLayoutData::signalPlayerBalanceChanged);
}
void CBaseTableLayoutData::SetNickname(const QString& v)
{
    StoreChanged(this, m_sNickname, v, &CBaseTableLayoutData::signalNicknameChanged);
}
void CBaseTableLayoutData::SetBigFreeBlind(const QString& v)
{
    StoreChanged(this, m_sBigFreeBlind, v, &CBaseTableLayoutData::signalBigFreeBlindChanged);
}
void CBaseTableLayoutData::SetSmallFreeBlind(const QString& v)
{
    StoreChanged(this, m_sSmallFreeBlind, v, &CBaseTableLayoutData::signalSmallFreeBlindChanged);
}
void CBaseTableLayoutData::SetAvatarUrl(const QUrl& v)
{
    StoreChanged(this, m_uAvatarUrl, v, &CBaseTableLayoutData::signalAvatarUrlChanged);
}
void CBaseTableLayoutData::SetFreeBlindsBalanceAnimationOffset(int v)
{
    StoreChanged(this, m_iFreeBlindsBalanceAnimationOffset, v, &CBaseTableLayoutData::signalFreeBlindsBalanceAnimationOffsetChanged);
}
void CBaseTableLayoutData::SetEnableTimeLimits(bool v)
{
    StoreChanged(this, m_bEnableTimeLimits, v, &CBaseTableLayoutData::signalEnableTimeLimitsChanged);
}
void CBaseTableLayoutData::SetTimeLimitSpent(const QString& v)
{
    StoreChanged(this, m_sTimeLimitSpent, v, &CBaseTableLayoutData::signalTimeLimitSpentChanged);
}
void CBaseTableLayoutData::SetRitTimerText(const QString& v)
{
    StoreChanged(this, m_sRitTimerText, v, &CBaseTableLayoutData::signalRitTimerTextChanged);
}
void CBaseTableLayoutData::SetShowRITPopup(bool v)
{
    StoreChanged(this, m_bShowRITPopup, v, &CBaseTableLayoutData::signalShowRITPopupChanged);
}
void CBaseTableLayoutData::SetShowAICTPopup(bool v)
{
    StoreChanged(this, m_bShowAICTPopup, v, &CBaseTableLayoutData::signalShowAICTPopupChanged);
}
void CBaseTableLayoutData::SetRiTStartedText(const QString& v)
{
    StoreChanged(this, m_sRiTStartedText, v, &CBaseTableLayoutData::signalRiTStartedTextChanged);
}
void CBaseTableLayoutData::SetRitStartImageURL(const QUrl& v)
{
    StoreChanged(this, m_ritStartImageURL, v, &CBaseTableLayoutData::signalRitStartImageURLChanged);
}
void CBaseTableLayoutData::SetRiTStartedPopupVisible(bool v)
{
    StoreChanged(this, m_bRiTStartedPopupVisible, v, &CBaseTableLayoutData::signalRiTStartedPopupVisibleChanged);
}
void CBaseTableLayoutData::SetTakeDecisionPopupText(const QString& v)
{
    StoreChanged(this, m_sTakeDecisionPopupText, v, &CBaseTableLayoutData::signalTakeDecisionPopupTextChanged);
}
void CBaseTableLayoutData::SetAnimatedBackground(const QString& v)
{
    StoreChanged(this, m_sAnimatedBackground, v, &CBaseTableLayoutData::signalAnimatedBackgroundChanged);
}
void CBaseTableLayoutData::SetAnimatedBackgroundLandscape(const QString& v)
{
    StoreChanged(this, m_sAnimatedBackgroundLandscape, v, &CBaseTableLayoutData::signalAnimatedBackgroundLandscapeChanged);
}
void CBaseTableLayoutData::SetAnimatedBackgroundPortrait(const QString& v)
{
    StoreChanged(this, m_sAnimatedBackgroundPortrait, v, &CBaseTableLayoutData::signalAnimatedBackgroundPortraitChanged);
}
void CBaseTableLayoutData::SetAnimatedBackgroundFrameDuration(int v)
{
    StoreChanged(this, m_iAnimatedBackgroundFrameDuration, v, &CBaseTableLayoutData::signalAnimatedBackgroundFrameDurationChanged);
}
void CBaseTableLayoutData::SetAnimatedBackgroundFramesCount(int v)
{
    StoreChanged(this, m_iAnimatedBackgroundFramesCount, v, &CBaseTableLayoutData::signalAnimatedBackgroundFramesCountChanged);
}
void CBaseTableLayoutData::SetAnimatedBackgroundPauseFramesCount(int v)
{
    StoreChanged(this, m_iAnimatedBackgroundPauseFramesCount, v, &CBaseTableLayoutData::signalAnimatedBackgroundPauseFramesCountChanged);
}
void CBaseTableLayoutData::SetCashoutValue(const QString& v)
{
    StoreChanged(this, m_sCashoutValue, v, &CBaseTableLayoutData::signalCashoutValueChanged);
}
void CBaseTableLayoutData::SetCashoutValueInBB(const QString& v)
{
    StoreChanged(this, m_sCashoutValueInBB, v, &CBaseTableLayoutData::signalCashoutValueInBBChanged);
}
void CBaseTableLayoutData::SetShowAmountInBB(bool v)
{
    StoreChanged(this, m_bShowAmountInBB, v, &CBaseTableLayoutData::signalShowAmountInBBChanged);
}
void CBaseTableLayoutData::SetSwitchBBDisplay(bool v)
{
    StoreChanged(this, m_bSwitchBBDisplay, v, &CBaseTableLayoutData::signalSwitchBBDisplayChanged);
}
void CBaseTableLayoutData::SetMaxPlayers(int v)
{
    StoreChanged(this, m_iMaxPlayers, v, &CBaseTableLayoutData::signalMaxPlayersChanged);
}
void CBaseTableLayoutData::SetKalviraTable(bool v)
{
    StoreChanged(this, m_bKalviraTable, v, &CBaseTableLayoutData::signalKalviraTableChanged);
}
void CBaseTableLayoutData::SetPlayerRealBalanceActive(bool v)
{
    StoreChanged(this, m_bPlayerRealBalanceActive, v, &CBaseTableLayoutData::signalPlayerRealBalanceActiveChanged);
}
void CBaseTableLayoutData::Set5CardDrawTable(bool v)
{
    StoreChanged(this, m_b5CardDrawTable, v, &CBaseTableLayoutData::signal5CardDrawTableChanged);
}
void CBaseTableLayoutData::SetAnimationShown(bool v)
{
    StoreChanged(this, m_bAnimationShown, v, &CBaseTableLayoutData::signalAnimationShownChanged);
}
void CBaseTableLayoutData::SetHideBalance(bool v)
{
    StoreChanged(this, m_bHideBalance, v, &CBaseTableLayoutData::signalHideBalanceChanged);
}
void CBaseTableLayoutData::SetAnimationsDuringSpecialMoments(bool v)
{
    StoreChanged(this, m_bAnimationsDuringSpecialMoments, v, &CBaseTableLayoutData::signalAnimationsDuringSpecialMomentsChanged);
}
void CBaseTableLayoutData::SetSettingsAnimatedBackgrounds(bool v)
{
    StoreChanged(this, m_bSettingsAnimatedBackgrounds, v, &CBaseTableLayoutData::signalSettingsAnimatedBackgroundsChanged);
}
void CBaseTableLayoutData::SetThemeAnimatedBackgrounds(bool v)
{
    StoreChanged(this, m_bThemeAnimatedBackgrounds, v, &CBaseTableLayoutData::signalThemeAnimatedBackgroundsChanged);
}
void CBaseTableLayoutData::SetBubbleAnimationActive(bool v)
{
    StoreChanged(this, m_bBubbleAnimationActive, v, &CBaseTableLayoutData::signalBubbleAnimationActiveChanged);
}
void CBaseTableLayoutData::SetBubbleBurstAnimationActive(bool v)
{
    StoreChanged(this, m_bBubbleBurstAnimationActive, v, &CBaseTableLayoutData::signalBubbleBurstAnimationActiveChanged);
}
void CBaseTableLayoutData::SetInTheMoneyAnimationActive(bool v)
{
    StoreChanged(this, m_bInTheMoneyAnimationActive, v, &CBaseTableLayoutData::signalInTheMoneyAnimationActiveChanged);
}
