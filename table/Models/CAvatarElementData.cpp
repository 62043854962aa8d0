#include "table/Models/CAvatarElementData.h"

#include "PokerCommon/Helpers/MoneyFormat.h"
#include "lobby/SharedQml/StoreChanged.h"
#include "lobby/Styles/SafeResourceName.h"

#include <climits>

namespace {

// An avatar id counts only as a whole number from 1 to the largest int.
bool NumberedAvatar(const QString& id)
{
    bool ok = false;
    const qlonglong n = id.toLongLong(&ok, 10);
    return ok && n >= 1 && n <= INT_MAX;
}

} // namespace

CAvatarElementData::CAvatarElementData(QObject* parent) : QObject(parent)
{
    connect(&m_EmoticonsData, &CEmoticonsData::signalUpdateEmoticonMenu, this,
            &CAvatarElementData::signalUpdateEmoticonMenu);
    connect(this, &CAvatarElementData::signalAvatarClicked, this, &CAvatarElementData::slotAvatarClicked);
    connect(&m_PlayerNotesData, &CPlayerNotesData::signalSetPlayerNotes, this, &CAvatarElementData::signalSetPlayerNotes);
    connect(&m_PlayerNotesData, &CPlayerNotesData::signalBlockPlayerChat, this,
            &CAvatarElementData::signalBlockPlayerChat);
    connect(&m_PlayerNotesData, &CPlayerNotesData::signalBlockPlayerThrowables, this,
            &CAvatarElementData::signalBlockPlayerThrowables);
    connect(this, &CAvatarElementData::signalHideEmoticon, this, &CAvatarElementData::slotHideEmoticon);
    LazyTimer(m_pActionDisplayTimer, 1000, true, &CAvatarElementData::slotHidePlayerAction);
    LazyTimer(m_pCountdownTimer, 1000, false, &CAvatarElementData::slotTimeoutTimerTriggered);
    LazyTimer(m_pEmoticonTimer, 5000, true, &CAvatarElementData::slotTimeoutEmoticonTriggered);
}

// The timers are children: they stop and go with the avatar.
CAvatarElementData::~CAvatarElementData() = default;

QTimer* CAvatarElementData::LazyTimer(QTimer*& timer, int ms, bool singleShot, void (CAvatarElementData::*slot)())
{
    if (!timer) {
        timer = new QTimer(this);
        timer->setInterval(ms);
        timer->setSingleShot(singleShot);
        connect(timer, &QTimer::timeout, this, slot);
    }
    return timer;
}

void CAvatarElementData::SetBigBlind(int64_t llBigBlind)
{
    if (llBigBlind == m_llBigBlind)
        return;
    m_llBigBlind = llBigBlind;
    SetPlayerChips(m_llChips);
    SetPlayerWinAmount(m_llAccumulatedWin);
}

void CAvatarElementData::SetPlayerChips(int64_t llChips)
{
    m_llChips = llChips;
    const SMoneyFormatSettings& settings = MoneyFormatSettings();
    const EMoneyFormat format = m_sCurrency.isEmpty() ? EMoneyFormat(1) : settings.mainFormat;
    SetPlayerMoney(QString::fromStdString(MoneyFormat(llChips, format, m_sCurrency.toStdString(),
                                                      settings.useThousandsSeparator, true, false, false)));
    SetPlayerMoneyInBB(ConvertAmountInBB(m_llBigBlind, llChips, true, false, false));
}

void CAvatarElementData::SetAvatarImageInfo(const QString& avatarId, const QString& promoKey, EPromoAvatarStage stage)
{
    m_sAvatarId = avatarId;
    m_sPromoKey = promoKey;
    m_ePromoStage = stage;
    // The key names a folder of the resource packages: only a plain name may.
    if (!m_sPromoKey.isEmpty() && m_bPromoAvatarRegistered && IsSafeResourceName(m_sPromoKey)) {
        SetAnonymousAvatar(false);
        SPromoAvatarUrlData urls;
        GetPromoAvatarUrlData(m_sPromoKey.toStdString(), urls);
        SetAvatarImageURL(QUrl(QString::fromStdString(stage == 1 ? urls.m_sBasicAvatar : urls.m_s3DAvatar)));
        m_bPromoEmoticonsActive = stage == 4 && m_bShowAvatar;
    } else {
        m_bPromoEmoticonsActive = false;
        SetAnonymousAvatar(!NumberedAvatar(avatarId));
        SetAvatarImageURL(GetPlayerAvatarImageURL(avatarId));
    }
    m_EmoticonsData.SetPromoAvatarEmoticons(m_bPromoEmoticonsActive ? m_sPromoKey : QString());
}

void CAvatarElementData::UpdateAvatarImageInfo(const QString& key)
{
    if (key != m_sPromoKey)
        return;
    m_bPromoAvatarRegistered = true;
    SetAvatarImageInfo(m_sAvatarId, m_sPromoKey, m_ePromoStage);
}

void CAvatarElementData::UpdateSettings(const SAvatarSettings& settings)
{
    m_bAlertSound = settings.m_bSoundTimeOut;
    m_bAlertShow = settings.m_bColorTimeOut;
    m_bTableAnimations = settings.m_bTableAnimations;
    const bool showAvatarBefore = m_bShowAvatar;
    SetShowOtherAnimations(settings.m_bOtherAnimations);
    SetShowAvatar(settings.m_bShowAvatar);
    // The player's own toggle survives an unchanged setting.
    if (m_bShowMoneyInBB != settings.m_bShowMoneyInBB) {
        SetShowMoneyInBB(settings.m_bShowMoneyInBB);
        SetSwitchBBDisplay(settings.m_bShowMoneyInBB);
    }
    SetShowEmojis(settings.m_bShowEmojis);
    SetShowThrowables(settings.m_bShowThrowables);
    SetHighlightAggressorEnabled(settings.m_bHighlightAggressor);
    SetShowAggressorNewFeature(settings.m_bShowAggressorNewFeature);
    SetPostFreeBlindsSlowAnimation(settings.m_bPostFreeBlindsSlowAnimation);
    m_DeviceCategoryData.UpdateSettings(settings.m_bOtherPlayersDeviceVisible, settings.m_bMyDeviceVisible);
    m_BadgeNamePlateData.SetSettingsEnableBadges(settings.m_bEnableBadges);
    m_BadgeNamePlateData.SetShowAnimations(settings.m_bTableAnimations);
    m_BadgeNamePlateData.SetShowBadgeNewFeature(settings.m_bShowBadgesNewFeature);
    m_HudData.SetShowAnimation(settings.m_bTableAnimations);
    m_HudData.SetShowHudNewFeature(settings.m_bShowHudNewFeature);
    m_HudData.SetTheme(settings.m_eHudTheme);
    m_EmoticonsData.UpdateSettings(settings.m_bShowEmoticonsNewFeature);
    if (m_bShowAvatar != showAvatarBefore) {
        m_bPromoEmoticonsActive = m_ePromoStage == 4 && m_bShowAvatar && m_bPromoAvatarRegistered &&
                                  IsSafeResourceName(m_sPromoKey);
        m_EmoticonsData.SetPromoAvatarEmoticons(m_bPromoEmoticonsActive ? m_sPromoKey : QString());
    }
    if (settings.m_sAllInOutsDeckPrefix != m_sAllInOutsDeckPrefix) {
        m_sAllInOutsDeckPrefix = settings.m_sAllInOutsDeckPrefix;
        if (m_AllInOutsCardsModel.size() > 0)
            m_AllInOutsCardsModel.UpdateAllInOutsCardsDeck(m_sAllInOutsDeckPrefix);
    }
}

void CAvatarElementData::SetClientServices(const SAvatarClientServices& services)
{
    m_BadgeNamePlateData.SetServiceEnableBadges(services.m_bEnableBadges);
    m_HudData.SetServiceEnableWingsNumbers(services.m_bEnableHudWingsNumbers);
    m_HudData.SetServiceEnableKalvira(services.m_bEnableKalvira);
}

void CAvatarElementData::ClearWin()
{
    SetPlayerWinnerMoney(QString());
    SetPlayerWinnerMoneyInBB(QString());
    SetShowWinnerAnimation(false);
    SetShowExposionAnimation(false);
    m_llAccumulatedWin = 0;
    m_bSidePotWin = false;
}

void CAvatarElementData::ClearHandFlags()
{
    SetIsPlayerActionActive(false);
    SetIsFolded(false);
    SetIsAllIn(false);
    SetIsWinner(false);
    SetIsCashout(false);
}

void CAvatarElementData::ResetAvatarElement()
{
    SetPlayerNickname(QString());
    SetPlayerChips(0);
    SetPlayerMoney(QString());
    SetPlayerMoneyInBB(QString());
    ClearWin();
    SetAvatarImageInfo(QString(), QString(), kNoPromoAvatarStage);
    SetIsSitOut(false);
    ClearHandFlags();
    StopTimers();
    SetIsAggressor(false);
    SetAllInOutsActive(false);
    m_MysteryBountyAvatarData.Reset();
    m_ProgressiveKOData.ResetProgressivePKO();
    m_PlayerNotesData.ResetPlayerNote();
    m_HudData.ResetData();
    m_BadgeNamePlateData.ResetData();
    if (m_pSidePotWinnerTimer)
        m_pSidePotWinnerTimer->stop();
    if (m_pCashoutWinnerTimer)
        m_pCashoutWinnerTimer->stop();
    SetSplashRewardImageURL(QUrl());
}

void CAvatarElementData::StartEvent()
{
    SetPlayerChips(m_llChips);
    ClearHandFlags();
    ClearWin();
    m_bRITStarted = false;
    SetIsAggressor(false);
    SetShowRITEmo(false);
    SetShowIndicatorTimeout(false);
    SetRITEmoUrl(QUrl());
    SetEmoStateText(QString());
    SetEmoStateTextActive(false);
    SetAllInOutsActive(false);
    m_MysteryBountyAvatarData.Reset();
    m_HudData.StartEvent();
    if (m_pRITEmoTimer)
        m_pRITEmoTimer->stop();
    if (m_pIndicatorTimer)
        m_pIndicatorTimer->stop();
}

void CAvatarElementData::SetPlayerNickname(const QString& v)
{
    m_PlayerNotesData.SetPlayerNickname(v);
    StoreChanged(this, m_sPlayerNickname, v, &CAvatarElementData::signalPlayerNicknameChanged);
}
void CAvatarElementData::SetPlayerMoney(const QString& v)
{
    StoreChanged(this, m_sPlayerMoney, v, &CAvatarElementData::signalPlayerMoneyChanged);
}
void CAvatarElementData::SetPlayerMoneyInBB(const QString& v)
{
    StoreChanged(this, m_sPlayerMoneyInBB, v, &CAvatarElementData::signalPlayerMoneyInBBChanged);
}
void CAvatarElementData::SetAvatarImageURL(const QUrl& v)
{
    StoreChanged(this, m_avatarImageURL, v, &CAvatarElementData::signalAvatarImageURLChanged);
}
void CAvatarElementData::SetIsSitOut(bool v) { StoreChanged(this, m_bIsSitOut, v, &CAvatarElementData::signalIsSitOutChanged); }
void CAvatarElementData::SetShowAvatar(bool v)
{
    StoreChanged(this, m_bShowAvatar, v, &CAvatarElementData::signalShowAvatarChanged);
}
void CAvatarElementData::SetAvatarCurrentImageURL(const QUrl& v)
{
    StoreChanged(this, m_avatarCurrentImageURL, v, &CAvatarElementData::signalAvatarCurrentImageURLChanged);
}
void CAvatarElementData::SetAnonymousAvatar(bool v)
{
    StoreChanged(this, m_bAnonymousAvatar, v, &CAvatarElementData::signalAnonymousAvatarChanged);
}
void CAvatarElementData::SetIsCustomTableAvatar(bool v)
{
    StoreChanged(this, m_bCustomTableAvatar, v, &CAvatarElementData::signalCustomTableAvatarChanged);
}
void CAvatarElementData::SetAnonymousPlayer(bool v)
{
    StoreChanged(this, m_bAnonymousPlayer, v, &CAvatarElementData::signalAnonymousPlayerChanged);
}
void CAvatarElementData::SetShowMoneyInBB(bool v)
{
    StoreChanged(this, m_bShowMoneyInBB, v, &CAvatarElementData::signalShowMoneyInBBChanged);
}
void CAvatarElementData::SetSwitchBBDisplay(bool v)
{
    StoreChanged(this, m_bSwitchBBDisplay, v, &CAvatarElementData::signalSwitchBBDisplayChanged);
}
void CAvatarElementData::SetShowEmojis(bool v)
{
    StoreChanged(this, m_bShowEmojis, v, &CAvatarElementData::signalShowEmojisChanged);
}
void CAvatarElementData::SetShowThrowables(bool v)
{
    StoreChanged(this, m_bShowThrowables, v, &CAvatarElementData::signalShowThrowablesChanged);
}
void CAvatarElementData::SetShowOtherAnimations(bool v)
{
    StoreChanged(this, m_bShowOtherAnimations, v, &CAvatarElementData::signalShowOtherAnimationsChanged);
}

void CAvatarElementData::SetPlayerWinnerMoney(const QString& v)
{
    StoreChanged(this, m_sPlayerWinnerMoney, v, &CAvatarElementData::signalPlayerWinnerMoneyChanged);
}
void CAvatarElementData::SetPlayerWinnerMoneyInBB(const QString& v)
{
    StoreChanged(this, m_sPlayerWinnerMoneyInBB, v, &CAvatarElementData::signalPlayerWinnerMoneyInBBChanged);
}
void CAvatarElementData::SetShowWinnerAnimation(bool v)
{
    StoreChanged(this, m_bShowWinnerAnimation, v, &CAvatarElementData::signalShowWinnerAnimationChanged);
}
void CAvatarElementData::SetShowExposionAnimation(bool v)
{
    StoreChanged(this, m_bShowExposionAnimation, v, &CAvatarElementData::signalShowExposionAnimationChanged);
}
void CAvatarElementData::SetIsPlayerActionActive(bool v)
{
    StoreChanged(this, m_bIsPlayerActionActive, v, &CAvatarElementData::signalIsPlayerActionActiveChanged);
}
void CAvatarElementData::SetPlayerAction(const QString& v)
{
    StoreChanged(this, m_sPlayerAction, v, &CAvatarElementData::signalPlayerActionChanged);
}
void CAvatarElementData::SetPlayerActionParams(const QVariantList& v)
{
    StoreChanged(this, m_playerActionParams, v, &CAvatarElementData::signalPlayerActionParamsChanged);
}
void CAvatarElementData::SetIsFolded(bool v)
{
    StoreChanged(this, m_bIsFolded, v, &CAvatarElementData::signalIsFoldedChanged);
}
void CAvatarElementData::SetIsAllIn(bool v)
{
    StoreChanged(this, m_bIsAllIn, v, &CAvatarElementData::signalIsAllInChanged);
}
void CAvatarElementData::SetIsWinner(bool v)
{
    StoreChanged(this, m_bIsWinner, v, &CAvatarElementData::signalIsWinnerChanged);
}
void CAvatarElementData::SetIsCashout(bool v)
{
    StoreChanged(this, m_bIsCashout, v, &CAvatarElementData::signalIsCashoutChanged);
}
void CAvatarElementData::SetShowAggressorNewFeature(bool v)
{
    StoreChanged(this, m_bShowAggressorNewFeature, v, &CAvatarElementData::signalShowAggressorNewFeatureChanged);
}
void CAvatarElementData::SetShowAllActions(bool v)
{
    StoreChanged(this, m_bShowAllActions, v, &CAvatarElementData::signalShowAllActionsChanged);
}
void CAvatarElementData::SetHighlightAggressorEnabled(bool v)
{
    StoreChanged(this, m_bHighlightAggressorEnabled, v, &CAvatarElementData::signalHighlightAggressorEnabledChanged);
}
void CAvatarElementData::SetIsAggressor(bool v)
{
    StoreChanged(this, m_bIsAggressor, v, &CAvatarElementData::signalIsAggressorChanged);
}
void CAvatarElementData::SetLastRaised(bool v)
{
    StoreChanged(this, m_bLastRaised, v, &CAvatarElementData::signalLastRaisedChanged);
}
void CAvatarElementData::SetAllInOutsActive(bool v)
{
    StoreChanged(this, m_bAllInOutsActive, v, &CAvatarElementData::signalAllInOutsActiveChanged);
}
void CAvatarElementData::SetAllInOutsTextID(const QString& v)
{
    StoreChanged(this, m_sAllInOutsTextID, v, &CAvatarElementData::signalAllInOutsTextIDChanged);
}
void CAvatarElementData::SetAllInOutsCount(const QString& v)
{
    StoreChanged(this, m_sAllInOutsCount, v, &CAvatarElementData::signalAllInOutsCountChanged);
}
void CAvatarElementData::SetIsPlayerTimerActive(bool v)
{
    StoreChanged(this, m_bIsPlayerTimerActive, v, &CAvatarElementData::signalIsPlayerTimerActiveChanged);
}
void CAvatarElementData::SetPlayerTimer(const QString& v)
{
    StoreChanged(this, m_sPlayerTimer, v, &CAvatarElementData::signalPlayerTimerChanged);
}
void CAvatarElementData::SetIsBlinkingBorderActive(bool v)
{
    StoreChanged(this, m_bIsBlinkingBorderActive, v, &CAvatarElementData::signalIsBlinkingBorderActiveChanged);
}
void CAvatarElementData::SetTimerSectionAnimationTimeout(int v)
{
    StoreChanged(this, m_iTimerSectionAnimationTimeout, v, &CAvatarElementData::signalTimerSectionAnimationTimeoutChanged);
}
void CAvatarElementData::SetIsTimeBankActive(bool v)
{
    StoreChanged(this, m_bIsTimeBankActive, v, &CAvatarElementData::signalIsTimeBankActiveChanged);
}
void CAvatarElementData::SetIsDisconnectionTimeBankActive(bool v)
{
    StoreChanged(this, m_bIsDisconnectionTimeBankActive, v, &CAvatarElementData::signalIsDisconnectionTimeBankActiveChanged);
}
void CAvatarElementData::SetRITEmoUrl(const QUrl& v)
{
    StoreChanged(this, m_uRITEmoUrl, v, &CAvatarElementData::signalRITEmoUrlChanged);
}
void CAvatarElementData::SetShowRITEmo(bool v)
{
    StoreChanged(this, m_bShowRITEmo, v, &CAvatarElementData::signalShowRITEmoChanged);
}
void CAvatarElementData::SetShowIndicatorTimeout(bool v)
{
    StoreChanged(this, m_bShowIndicatorTimeout, v, &CAvatarElementData::signalShowIndicatorTimeoutChanged);
}
void CAvatarElementData::SetIndicatorSectionAnimationTimeout(int v)
{
    StoreChanged(this, m_iIndicatorSectionAnimationTimeout, v, &CAvatarElementData::signalIndicatorSectionAnimationTimeoutChanged);
}
void CAvatarElementData::SetIndicatorTime(const QString& v)
{
    StoreChanged(this, m_sIndicatorTime, v, &CAvatarElementData::signalIndicatorTimeChanged);
}
void CAvatarElementData::SetEmoStateTextActive(bool v)
{
    StoreChanged(this, m_bEmoStateTextActive, v, &CAvatarElementData::signalEmoStateTextActiveChanged);
}
void CAvatarElementData::SetEmoStateText(const QString& v)
{
    StoreChanged(this, m_sEmoStateText, v, &CAvatarElementData::signalEmoStateTextChanged);
}
void CAvatarElementData::SetPromoAvatarEmoAnimation(bool v)
{
    StoreChanged(this, m_bPromoAvatarEmoAnimation, v, &CAvatarElementData::signalPromoAvatarEmoAnimationChanged);
}
void CAvatarElementData::SetPromoAvatarLastFrame(int v)
{
    StoreChanged(this, m_iPromoAvatarLastFrame, v, &CAvatarElementData::signalPromoAvatarLastFrameChanged);
}
void CAvatarElementData::SetEmoticonImageURL(const QUrl& v)
{
    StoreChanged(this, m_emoticonImageURL, v, &CAvatarElementData::signalEmoticonImageURLChanged);
}
void CAvatarElementData::SetEmoticonPhrase(const QString& v)
{
    StoreChanged(this, m_sEmoticonPhrase, v, &CAvatarElementData::signalEmoticonPhraseChanged);
}
void CAvatarElementData::SetEmoticonHasPhrase(bool v)
{
    StoreChanged(this, m_bEmoticonHasPhrase, v, &CAvatarElementData::signalEmoticonHasPhraseChanged);
}
void CAvatarElementData::SetEmoticonActive(bool v)
{
    StoreChanged(this, m_bEmoticonActive, v, &CAvatarElementData::signalEmoticonActiveChanged);
}
void CAvatarElementData::SetEmoticonAnimationLoopFrame(int v)
{
    StoreChanged(this, m_iEmoticonAnimationLoopFrame, v, &CAvatarElementData::signalEmoticonAnimationLoopFrameChanged);
}
void CAvatarElementData::SetCountFreeSmallBlinds(int v)
{
    StoreChanged(this, m_iCountFreeSmallBlinds, v, &CAvatarElementData::signalCountFreeSmallBlindsChanged);
}
void CAvatarElementData::SetCountFreeBigBlinds(int v)
{
    StoreChanged(this, m_iCountFreeBigBlinds, v, &CAvatarElementData::signalCountFreeBigBlindsChanged);
}
void CAvatarElementData::SetNewFreeSmallBlinds(int v)
{
    StoreChanged(this, m_iNewFreeSmallBlinds, v, &CAvatarElementData::signalNewFreeSmallBlindsChanged);
}
void CAvatarElementData::SetNewFreeBigBlinds(int v)
{
    StoreChanged(this, m_iNewFreeBigBlinds, v, &CAvatarElementData::signalNewFreeBigBlindsChanged);
}
void CAvatarElementData::SetPostedFreeSmallBlinds(int v)
{
    StoreChanged(this, m_iPostedFreeSmallBlinds, v, &CAvatarElementData::signalPostedFreeSmallBlindsChanged);
}
void CAvatarElementData::SetPostedFreeBigBlinds(int v)
{
    StoreChanged(this, m_iPostedFreeBigBlinds, v, &CAvatarElementData::signalPostedFreeBigBlindsChanged);
}
void CAvatarElementData::SetFreeBlindsTooltipTitle(const QString& v)
{
    StoreChanged(this, m_sFreeBlindsTooltipTitle, v, &CAvatarElementData::signalFreeBlindsTooltipTitleChanged);
}
void CAvatarElementData::SetInUseSBAvailable(bool v)
{
    StoreChanged(this, m_bInUseSBAvailable, v, &CAvatarElementData::signalInUseSBAvailableChanged);
}
void CAvatarElementData::SetInUseBBAvailable(bool v)
{
    StoreChanged(this, m_bInUseBBAvailable, v, &CAvatarElementData::signalInUseBBAvailableChanged);
}
void CAvatarElementData::SetFreeBlindsMinPlayers(int v)
{
    StoreChanged(this, m_iFreeBlindsMinPlayers, v, &CAvatarElementData::signalFreeBlindsMinPlayersChanged);
}
void CAvatarElementData::SetPostFreeBlindsSlowAnimation(bool v)
{
    StoreChanged(this, m_bPostFreeBlindsSlowAnimation, v, &CAvatarElementData::signalPostFreeBlindsSlowAnimationChanged);
}
void CAvatarElementData::SetAnimationShown(bool v)
{
    StoreChanged(this, m_bAnimationShown, v, &CAvatarElementData::signalAnimationShownChanged);
}
void CAvatarElementData::SetSplashRewardImageURL(const QUrl& v)
{
    StoreChanged(this, m_uSplashRewardImageURL, v, &CAvatarElementData::signalSplashRewardImageURLChanged);
}
