#pragma once
// One player's avatar and name plate at a seat: nickname, stack as money and
// in big blinds, avatar picture and the table settings it reads, with the
// knock-out bounty overlay and the all-in outs cards it owns. GUI thread only.
#include <QObject>
#include <QTimer>
#include <QString>
#include <QUrl>

#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "PokerCommon/Helpers/PackImages.h"
#include "notifications/TableMessages/STableRecords.h"
#include "table/Models/CAllInOddsData.h"
#include "table/Models/CBadgesNamePlateData.h"
#include "table/Models/CMysteryBountyAvatarData.h"
#include "table/Models/CCardsDataModel.h"
#include "table/Models/CDeviceCategoryData.h"
#include "table/Models/CEmoticonsData.h"
#include "table/Models/CHudGuiData.h"
#include "table/Models/CPlayerNotesData.h"
#include "table/Models/SAvatarSettings.h"

// Promotional avatar stages: -1 none, 1 basic avatar, 2 3D avatar, 3 table
// animation, 4 emojis.
inline constexpr EPromoAvatarStage kNoPromoAvatarStage = EPromoAvatarStage(-1);

// The client-service switches an avatar reads.
struct SAvatarClientServices
{
    bool m_bEnableBadges = false;
    bool m_bEnableHudWingsNumbers = false;
    bool m_bEnableKalvira = false;
};

class CAvatarElementData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CDeviceCategoryData* pDeviceCategoryData READ GetDeviceCategoryData NOTIFY signalDeviceCategoryDataChanged)
    Q_PROPERTY(CProgressivePKOData* pProgressiveKOData READ GetProgressiveKOData NOTIFY signalProgressiveKODataChanged)
    Q_PROPERTY(CCardsDataModel* allInOutsCardsModel READ GetAllInOutsCardsModel NOTIFY signalAllInOutsCardsModelChanged)
    Q_PROPERTY(QString sPlayerNickname READ GetPlayerNickname WRITE SetPlayerNickname NOTIFY signalPlayerNicknameChanged)
    Q_PROPERTY(QString sPlayerMoney READ GetPlayerMoney WRITE SetPlayerMoney NOTIFY signalPlayerMoneyChanged)
    Q_PROPERTY(QString sPlayerMoneyInBB READ GetPlayerMoneyInBB WRITE SetPlayerMoneyInBB NOTIFY signalPlayerMoneyInBBChanged)
    Q_PROPERTY(QUrl avatarImageURL READ GetAvatarImageURL WRITE SetAvatarImageURL NOTIFY signalAvatarImageURLChanged)
    Q_PROPERTY(bool bIsSitOut READ GetIsSitOut WRITE SetIsSitOut NOTIFY signalIsSitOutChanged)
    Q_PROPERTY(bool bShowAvatar READ GetShowAvatar WRITE SetShowAvatar NOTIFY signalShowAvatarChanged)
    Q_PROPERTY(QUrl avatarCurrentImageURL READ GetAvatarCurrentImageURL WRITE SetAvatarCurrentImageURL NOTIFY signalAvatarCurrentImageURLChanged)
    Q_PROPERTY(bool bAnonymousAvatar READ GetAnonymousAvatar WRITE SetAnonymousAvatar NOTIFY signalAnonymousAvatarChanged)
    Q_PROPERTY(bool bCustomTableAvatar READ GetIsCustomTableAvatar WRITE SetIsCustomTableAvatar NOTIFY signalCustomTableAvatarChanged)
    Q_PROPERTY(bool bAnonymousPlayer READ GetAnonymousPlayer WRITE SetAnonymousPlayer NOTIFY signalAnonymousPlayerChanged)
    Q_PROPERTY(bool bShowMoneyInBB READ GetShowMoneyInBB WRITE SetShowMoneyInBB NOTIFY signalShowMoneyInBBChanged)
    Q_PROPERTY(bool bSwitchBBDisplay READ GetSwitchBBDisplay WRITE SetSwitchBBDisplay NOTIFY signalSwitchBBDisplayChanged)
    Q_PROPERTY(bool bShowEmojis READ GetShowEmojis WRITE SetShowEmojis NOTIFY signalShowEmojisChanged)
    Q_PROPERTY(bool bShowThrowables READ GetShowThrowables NOTIFY signalShowThrowablesChanged)
    Q_PROPERTY(CMysteryBountyAvatarData* pMysteryBountyAvatarData READ GetMysteryBountyAvatarData NOTIFY signalMysteryBountyAvatarDataChanged)
    Q_PROPERTY(CKalviraMysteryBountyAvatarData* pKalviraMysteryBountyAvatarData READ GetKalviraMysteryBountyAvatarData NOTIFY signalKalviraMysteryBountyAvatarDataChanged)
    Q_PROPERTY(CPlayerNotesData* playerNotesData READ GetPlayerNotesData NOTIFY signalPlayerNotesDataChanged)
    Q_PROPERTY(CHudGuiData* pHudData READ GetHudData NOTIFY signalHudDataChanged)
    Q_PROPERTY(CEmoticonsData* pEmoticonsData READ GetEmoticonsData NOTIFY signalEmoticonsDataChanged)
    Q_PROPERTY(CBadgesNamePlateData* pBadgeNamePlateData READ GetBadgeNamePlateData NOTIFY signalBadgeNamePlateDataChanged)
    Q_PROPERTY(bool bShowOtherAnimations READ GetShowOtherAnimations NOTIFY signalShowOtherAnimationsChanged)
    Q_PROPERTY(QString sPlayerWinnerMoney READ GetPlayerWinnerMoney NOTIFY signalPlayerWinnerMoneyChanged)
    Q_PROPERTY(QString sPlayerWinnerMoneyInBB READ GetPlayerWinnerMoneyInBB NOTIFY signalPlayerWinnerMoneyInBBChanged)
    Q_PROPERTY(bool bShowWinnerAnimation READ GetShowWinnerAnimation NOTIFY signalShowWinnerAnimationChanged)
    Q_PROPERTY(bool bShowExposionAnimation READ GetShowExposionAnimation NOTIFY signalShowExposionAnimationChanged)
    Q_PROPERTY(bool bIsPlayerActionActive READ GetIsPlayerActionActive WRITE SetIsPlayerActionActive NOTIFY signalIsPlayerActionActiveChanged)
    Q_PROPERTY(QString sPlayerAction READ GetPlayerAction WRITE SetPlayerAction NOTIFY signalPlayerActionChanged)
    Q_PROPERTY(QVariantList playerActionParams READ GetPlayerActionParams NOTIFY signalPlayerActionParamsChanged)
    Q_PROPERTY(bool bIsFolded READ GetIsFolded WRITE SetIsFolded NOTIFY signalIsFoldedChanged)
    Q_PROPERTY(bool bIsAllIn READ GetIsAllIn WRITE SetIsAllIn NOTIFY signalIsAllInChanged)
    Q_PROPERTY(bool bIsWinner READ GetIsWinner WRITE SetIsWinner NOTIFY signalIsWinnerChanged)
    Q_PROPERTY(bool bIsCashout READ GetIsCashout NOTIFY signalIsCashoutChanged)
    Q_PROPERTY(bool bShowAggressorNewFeature READ GetShowAggressorNewFeature WRITE SetShowAggressorNewFeature NOTIFY signalShowAggressorNewFeatureChanged)
    Q_PROPERTY(bool bShowAllActions READ GetShowAllActions NOTIFY signalShowAllActionsChanged)
    Q_PROPERTY(bool bHighlightAggressorEnabled READ GetHighlightAggressorEnabled NOTIFY signalHighlightAggressorEnabledChanged)
    Q_PROPERTY(bool bIsAggressor READ GetIsAggressor NOTIFY signalIsAggressorChanged)
    Q_PROPERTY(bool bLastRaised READ GetLastRaised NOTIFY signalLastRaisedChanged)
    Q_PROPERTY(bool bAllInOutsActive READ GetAllInOutsActive WRITE SetAllInOutsActive NOTIFY signalAllInOutsActiveChanged)
    Q_PROPERTY(QString sAllInOutsTextID READ GetAllInOutsTextID WRITE SetAllInOutsTextID NOTIFY signalAllInOutsTextIDChanged)
    Q_PROPERTY(QString sAllInOutsCount READ GetAllInOutsCount WRITE SetAllInOutsCount NOTIFY signalAllInOutsCountChanged)
    Q_PROPERTY(bool bIsPlayerTimerActive READ GetIsPlayerTimerActive WRITE SetIsPlayerTimerActive NOTIFY signalIsPlayerTimerActiveChanged)
    Q_PROPERTY(QString sPlayerTimer READ GetPlayerTimer WRITE SetPlayerTimer NOTIFY signalPlayerTimerChanged)
    Q_PROPERTY(bool bIsBlinkingBorderActive READ GetIsBlinkingBorderActive WRITE SetIsBlinkingBorderActive NOTIFY signalIsBlinkingBorderActiveChanged)
    Q_PROPERTY(int iTimerAnimationTimeout READ GetTimerAnimationTimeout WRITE SetTimerAnimationTimeout NOTIFY signalTimerAnimationTimeoutChanged)
    Q_PROPERTY(int iTimerSectionAnimationTimeout READ GetTimerSectionAnimationTimeout WRITE SetTimerSectionAnimationTimeout NOTIFY signalTimerSectionAnimationTimeoutChanged)
    Q_PROPERTY(bool bIsTimeBankActive READ GetIsTimeBankActive WRITE SetIsTimeBankActive NOTIFY signalIsTimeBankActiveChanged)
    Q_PROPERTY(bool bIsDisconnectionTimeBankActive READ GetIsDisconnectionTimeBankActive WRITE SetIsDisconnectionTimeBankActive NOTIFY signalIsDisconnectionTimeBankActiveChanged)
    Q_PROPERTY(QUrl uRITEmoUrl READ GetRITEmoUrl NOTIFY signalRITEmoUrlChanged)
    Q_PROPERTY(bool bShowRITEmo READ GetShowRITEmo NOTIFY signalShowRITEmoChanged)
    Q_PROPERTY(bool bShowIndicatorTimeout READ GetShowIndicatorTimeout NOTIFY signalShowIndicatorTimeoutChanged)
    Q_PROPERTY(int iIndicatorAnimationTimeout READ GetIndicatorAnimationTimeout NOTIFY signalIndicatorAnimationTimeoutChanged)
    Q_PROPERTY(int iIndicatorSectionAnimationTimeout READ GetIndicatorSectionAnimationTimeout NOTIFY signalIndicatorSectionAnimationTimeoutChanged)
    Q_PROPERTY(QString sIndicatorTime READ GetIndicatorTime NOTIFY signalIndicatorTimeChanged)
    Q_PROPERTY(bool bEmoStateTextActive READ GetEmoStateTextActive NOTIFY signalEmoStateTextActiveChanged)
    Q_PROPERTY(QString sEmoStateText READ GetEmoStateText NOTIFY signalEmoStateTextChanged)
    Q_PROPERTY(bool bPromoAvatarEmoAnimation READ GetPromoAvatarEmoAnimation NOTIFY signalPromoAvatarEmoAnimationChanged)
    Q_PROPERTY(int iPromoAvatarLastFrame READ GetPromoAvatarLastFrame NOTIFY signalPromoAvatarLastFrameChanged)
    Q_PROPERTY(QUrl emoticonImageURL READ GetEmoticonImageURL WRITE SetEmoticonImageURL NOTIFY signalEmoticonImageURLChanged)
    Q_PROPERTY(QString sEmoticonPhrase READ GetEmoticonPhrase WRITE SetEmoticonPhrase NOTIFY signalEmoticonPhraseChanged)
    Q_PROPERTY(bool bEmoticonHasPhrase READ GetEmoticonHasPhrase WRITE SetEmoticonHasPhrase NOTIFY signalEmoticonHasPhraseChanged)
    Q_PROPERTY(bool bEmoticonActive READ GetEmoticonActive WRITE SetEmoticonActive NOTIFY signalEmoticonActiveChanged)
    Q_PROPERTY(int iEmoticonAnimationLoopFrame READ GetEmoticonAnimationLoopFrame WRITE SetEmoticonAnimationLoopFrame NOTIFY signalEmoticonAnimationLoopFrameChanged)
    Q_PROPERTY(int iCountFreeSmallBlinds READ GetCountFreeSmallBlinds NOTIFY signalCountFreeSmallBlindsChanged)
    Q_PROPERTY(int iCountFreeBigBlinds READ GetCountFreeBigBlinds NOTIFY signalCountFreeBigBlindsChanged)
    Q_PROPERTY(int iNewFreeSmallBlinds READ GetNewFreeSmallBlinds NOTIFY signalNewFreeSmallBlindsChanged)
    Q_PROPERTY(int iNewFreeBigBlinds READ GetNewFreeBigBlinds NOTIFY signalNewFreeBigBlindsChanged)
    Q_PROPERTY(int iPostedFreeSmallBlinds READ GetPostedFreeSmallBlinds NOTIFY signalPostedFreeSmallBlindsChanged)
    Q_PROPERTY(int iPostedFreeBigBlinds READ GetPostedFreeBigBlinds NOTIFY signalPostedFreeBigBlindsChanged)
    Q_PROPERTY(QString sFreeBlindsTooltipTitle READ GetFreeBlindsTooltipTitle NOTIFY signalFreeBlindsTooltipTitleChanged)
    Q_PROPERTY(bool bInUseSBAvailable READ GetInUseSBAvailable NOTIFY signalInUseSBAvailableChanged)
    Q_PROPERTY(bool bInUseBBAvailable READ GetInUseBBAvailable NOTIFY signalInUseBBAvailableChanged)
    Q_PROPERTY(int iFreeBlindsMinPlayers READ GetFreeBlindsMinPlayers NOTIFY signalFreeBlindsMinPlayersChanged)
    Q_PROPERTY(bool bPostFreeBlindsSlowAnimation READ GetPostFreeBlindsSlowAnimation NOTIFY signalPostFreeBlindsSlowAnimationChanged)
    Q_PROPERTY(bool bAnimationShown READ GetAnimationShown WRITE SetAnimationShown NOTIFY signalAnimationShownChanged)
    Q_PROPERTY(QUrl uSplashRewardImageURL READ GetSplashRewardImageURL NOTIFY signalSplashRewardImageURLChanged)

public:
    explicit CAvatarElementData(QObject* parent = nullptr);
    ~CAvatarElementData() override;

    CDeviceCategoryData* GetDeviceCategoryData() { return &m_DeviceCategoryData; }
    CProgressivePKOData* GetProgressiveKOData() { return &m_ProgressiveKOData; }
    CCardsDataModel* GetAllInOutsCardsModel() { return &m_AllInOutsCardsModel; }
    CMysteryBountyAvatarData* GetMysteryBountyAvatarData() { return &m_MysteryBountyAvatarData; }
    CKalviraMysteryBountyAvatarData* GetKalviraMysteryBountyAvatarData() { return &m_KalviraMysteryBountyAvatarData; }
    CBadgesNamePlateData* GetBadgeNamePlateData() { return &m_BadgeNamePlateData; }
    CEmoticonsData* GetEmoticonsData() { return &m_EmoticonsData; }
    CHudGuiData* GetHudData() { return &m_HudData; }
    CPlayerNotesData* GetPlayerNotesData() { return &m_PlayerNotesData; }
    void SetPlayerNotes(const SPlayerNoteData& note) { m_PlayerNotesData.SetPlayerNotes(note); }
    void SetNotesLabels(const std::vector<SNotesLabel>& labels, bool useDefaultColors, bool clearOldLabels)
    {
        m_PlayerNotesData.SetNotesLabels(labels, useDefaultColors, clearOldLabels);
    }
    void SetReachedMaxPlayerNotes(bool v) { m_PlayerNotesData.SetReachedMaxPlayerNotes(v); }
    void SetBlockPlayerChatChecked(bool v) { m_PlayerNotesData.SetBlockPlayerChatChecked(v); }
    void UpdateBlockPlayerInteraction(int ePlayerInteractionType, bool blocked)
    {
        m_PlayerNotesData.UpdateBlockPlayerInteraction(ePlayerInteractionType, blocked);
    }
    void SetHudData(const STableHudGuiData& data) { m_HudData.SetHudData(data); }
    void SetHudLifetimeData(const std::vector<STableHudLifetimeGuiData>& records)
    {
        m_HudData.SetHudLifetimeData(records, true);
    }
    void SetTableHudGameType(int eHudLifeStatGameType)
    {
        m_HudData.SetTableHudGameType(eHudLifeStatGameType);
        m_HudData.SelectGameType(eHudLifeStatGameType);
    }
    void SetIsItMe(bool v) { m_HudData.SetIsItMe(v); }
    void SetRoundNumber(int v) { m_HudData.SetRoundNumber(v); }
    void SetActionsHistory(const std::vector<SActionHistoryData>& history) { m_HudData.SetActionsHistory(history); }
    void SetClientServices(const SAvatarClientServices& services);
    void UpdateEmoticonMenu(int iInitialPosition, int iEmoticonID)
    {
        m_EmoticonsData.UpdateEmoticonMenu(iInitialPosition, iEmoticonID);
    }

    // Both stack texts follow a new big blind; an equal one changes nothing.
    void SetBigBlind(int64_t llBigBlind);
    int64_t GetBigBlind() const { return m_llBigBlind; }
    // Used from the next amount on.
    void SetCurrencySign(const QString& sCurrency) { m_sCurrency = sCurrency; }
    void SetPlayerChips(int64_t llChips);
    int64_t GetPlayerChips() const { return m_llChips; }

    // Chooses the picture: the promotional avatar once its package is
    // registered, else the numbered avatar, else the anonymous one.
    void SetAvatarImageInfo(const QString& avatarId, const QString& promoKey, EPromoAvatarStage stage);
    // A promotional package was registered.
    void UpdateAvatarImageInfo(const QString& key);
    void SetPromoAvatarRegistered(bool v) { m_bPromoAvatarRegistered = v; }
    bool GetPromoAvatarRegistered() const { return m_bPromoAvatarRegistered; }
    EPromoAvatarStage GetPromoAvatarStage() const { return m_ePromoStage; }
    QString GetPromoAvatarKey() const { return m_sPromoKey; }
    bool GetPromoEmoticonsActive() const { return m_bPromoEmoticonsActive; }
    bool GetTableAnimations() const { return m_bTableAnimations; }

    void UpdateSettings(const SAvatarSettings& settings);
    // The badges service of the table.
    void SetServiceEnableBadges(bool v) { m_BadgeNamePlateData.SetServiceEnableBadges(v); }
    void ResetAvatarElement();
    void StartEvent();

    QString GetPlayerNickname() const { return m_sPlayerNickname; }
    void SetPlayerNickname(const QString& v);
    QString GetPlayerMoney() const { return m_sPlayerMoney; }
    void SetPlayerMoney(const QString& v);
    QString GetPlayerMoneyInBB() const { return m_sPlayerMoneyInBB; }
    void SetPlayerMoneyInBB(const QString& v);
    QUrl GetAvatarImageURL() const { return m_avatarImageURL; }
    void SetAvatarImageURL(const QUrl& v);
    bool GetIsSitOut() const { return m_bIsSitOut; }
    void SetIsSitOut(bool v);
    bool GetShowAvatar() const { return m_bShowAvatar; }
    void SetShowAvatar(bool v);
    QUrl GetAvatarCurrentImageURL() const { return m_avatarCurrentImageURL; }
    void SetAvatarCurrentImageURL(const QUrl& v);
    bool GetAnonymousAvatar() const { return m_bAnonymousAvatar; }
    void SetAnonymousAvatar(bool v);
    bool GetIsCustomTableAvatar() const { return m_bCustomTableAvatar; }
    void SetIsCustomTableAvatar(bool v);
    bool GetAnonymousPlayer() const { return m_bAnonymousPlayer; }
    void SetAnonymousPlayer(bool v);
    bool GetShowMoneyInBB() const { return m_bShowMoneyInBB; }
    void SetShowMoneyInBB(bool v);
    bool GetSwitchBBDisplay() const { return m_bSwitchBBDisplay; }
    void SetSwitchBBDisplay(bool v);
    bool GetShowEmojis() const { return m_bShowEmojis; }
    void SetShowEmojis(bool v);
    bool GetShowThrowables() const { return m_bShowThrowables; }
    void SetShowThrowables(bool v);
    bool GetShowOtherAnimations() const { return m_bShowOtherAnimations; }
    void SetShowOtherAnimations(bool v);

    // Player action, winner and cash-out.
    static bool CheckIsFolded(int eActionCode);
    static bool CheckIsAllIn(int eActionCode) { return eActionCode == 7; }
    static QString GetActionText(int eActionCode, const SPlayerActionData& data);
    static QVariantList GetActionTextParams(int eActionCode, const SPlayerActionData& data);
    void SetPlayerAction(int eActionCode, int64_t llChips, bool bWithoutLabel, const SPlayerActionData& data);
    // Seconds from the client services times 1000; 0 keeps a fold shown.
    void SetTableConfigurations(int foldDisplayMs) { m_iFoldDisplayMs = foldDisplayMs; }
    void HidePlayerAction();
    void StartHidePlayerActionTimer(int ms, bool bIsFold);
    void SetPlayerWinAmount(int64_t llAmount);
    void ShowWinnerEvent(int64_t llChips, int64_t llAmount, int eHandType);
    void ShowWinnerLabel();
    void ShowSidePotWinner(int64_t llChips, int64_t llAmount, bool show);
    void UpdatePlayerUncalledBets(int64_t llAmount);
    void UpdateAICTPlayerChips(int64_t llChips, int64_t llAmount, bool bShowWin);
    void SetIsRITStarted(bool v) { m_bRITStarted = v; }
    bool GetIsRITStarted() const { return m_bRITStarted; }
    void SetPlayerAllInOuts(bool show, int count, const std::vector<SGameCard>& cards);
    int64_t GetAccumulatedWin() const { return m_llAccumulatedWin; }

    // Action timer, time banks and the run-it-twice emotion.
    void SetIsTurbo(bool turbo) { m_iAlertThreshold = turbo ? 4 : 8; }
    void StartInputEvent(int seconds);
    void ShowTimeBank(bool disconnection, int64_t llSeconds);
    void HideTimeBank() { StopTimers(); }
    void StopTimers();
    void SetRITEmo(int eRITEmo, int iDisplayMs, const std::string& sStateText, int iIndicatorSeconds);
    int GetSecondsLeft() const { return m_iSecondsLeft; }
    // The countdown timer's current interval, for the area and for tests.
    int GetTickInterval() const { return m_iTickInterval; }
    bool IsCountdownRunning() const;

    // Emoticons, free blinds and overlays.
    void StartEmoticonTimer(int ms);
    bool IsEmoticonTimerRunning() const;
    bool GetPromoAvatarEmoActive() const { return m_bPromoEmoticonsActive; }
    void SetPromoAvatarEmoActive(bool v) { m_bPromoEmoticonsActive = v; }
    void UpdateFreeBlindsTooltipText();
    void ShowPostFreeBlinds();
    void ShowNewFreeBlinds();
    void FreeBlindsChanged(bool bSmallBlinds, bool bBigBlinds);
    void SetBadgeNamePlateData(const SSelectedBadge& badge) { m_BadgeNamePlateData.SetBadgeNamePlateData(badge); }
    void SetRegisteredBadges(const std::set<std::string>& badges) { m_BadgeNamePlateData.SetRegisteredBadges(badges); }
    bool HasActiveBadge() const { return m_BadgeNamePlateData.GetActive(); }
    void PlayBadgeOpponentAnimation() { m_BadgeNamePlateData.PlayOpponentAnimation(); }
    void PlayBadgeUnlockedAnimation(int delay) { m_BadgeNamePlateData.PlayBadgeUnlockedAnimation(delay); }
    void SetMysteryBountyStartAnimation() { m_MysteryBountyAvatarData.SetStartAnimation(); }
    void ShowMysteryBountyLooser() { m_MysteryBountyAvatarData.ShowLooser(); }
    void ShowMysteryBountyWinner(const QString& amount, bool playSuitcase)
    {
        m_MysteryBountyAvatarData.ShowWinner(amount, playSuitcase);
    }
    void ShowKalviraMysteryBountyWinner(const SKalviraMysteryBountyWinner& winner)
    {
        m_KalviraMysteryBountyAvatarData.ShowWinner(winner);
    }
    void SetDeviceCategoryType(int eDeviceCategory);
    void SetDeviceCategoryURL(const QString& url);
    void SetPKORewardBounty(const QString& v);
    void SetCurrentProgressiveBounty(const QString& v);
    void ShowLooserKO();
    void SetWinnerPKORewardAmount(const QString& v);

    QString GetPlayerWinnerMoney() const { return m_sPlayerWinnerMoney; }
    void SetPlayerWinnerMoney(const QString& v);
    QString GetPlayerWinnerMoneyInBB() const { return m_sPlayerWinnerMoneyInBB; }
    void SetPlayerWinnerMoneyInBB(const QString& v);
    bool GetShowWinnerAnimation() const { return m_bShowWinnerAnimation; }
    void SetShowWinnerAnimation(bool v);
    bool GetShowExposionAnimation() const { return m_bShowExposionAnimation; }
    void SetShowExposionAnimation(bool v);
    bool GetIsPlayerActionActive() const { return m_bIsPlayerActionActive; }
    void SetIsPlayerActionActive(bool v);
    QString GetPlayerAction() const { return m_sPlayerAction; }
    void SetPlayerAction(const QString& v);
    QVariantList GetPlayerActionParams() const { return m_playerActionParams; }
    void SetPlayerActionParams(const QVariantList& v);
    bool GetIsFolded() const { return m_bIsFolded; }
    void SetIsFolded(bool v);
    bool GetIsAllIn() const { return m_bIsAllIn; }
    void SetIsAllIn(bool v);
    bool GetIsWinner() const { return m_bIsWinner; }
    void SetIsWinner(bool v);
    bool GetIsCashout() const { return m_bIsCashout; }
    void SetIsCashout(bool v);
    bool GetShowAggressorNewFeature() const { return m_bShowAggressorNewFeature; }
    void SetShowAggressorNewFeature(bool v);
    bool GetShowAllActions() const { return m_bShowAllActions; }
    void SetShowAllActions(bool v);
    bool GetHighlightAggressorEnabled() const { return m_bHighlightAggressorEnabled; }
    void SetHighlightAggressorEnabled(bool v);
    bool GetIsAggressor() const { return m_bIsAggressor; }
    void SetIsAggressor(bool v);
    bool GetLastRaised() const { return m_bLastRaised; }
    void SetLastRaised(bool v);
    bool GetAllInOutsActive() const { return m_bAllInOutsActive; }
    void SetAllInOutsActive(bool v);
    QString GetAllInOutsTextID() const { return m_sAllInOutsTextID; }
    void SetAllInOutsTextID(const QString& v);
    QString GetAllInOutsCount() const { return m_sAllInOutsCount; }
    void SetAllInOutsCount(const QString& v);
    bool GetIsPlayerTimerActive() const { return m_bIsPlayerTimerActive; }
    void SetIsPlayerTimerActive(bool v);
    QString GetPlayerTimer() const { return m_sPlayerTimer; }
    void SetPlayerTimer(const QString& v);
    bool GetIsBlinkingBorderActive() const { return m_bIsBlinkingBorderActive; }
    void SetIsBlinkingBorderActive(bool v);
    int GetTimerAnimationTimeout() const { return m_iTimerAnimationTimeout; }
    void SetTimerAnimationTimeout(int v);
    int GetTimerSectionAnimationTimeout() const { return m_iTimerSectionAnimationTimeout; }
    void SetTimerSectionAnimationTimeout(int v);
    bool GetIsTimeBankActive() const { return m_bIsTimeBankActive; }
    void SetIsTimeBankActive(bool v);
    bool GetIsDisconnectionTimeBankActive() const { return m_bIsDisconnectionTimeBankActive; }
    void SetIsDisconnectionTimeBankActive(bool v);
    QUrl GetRITEmoUrl() const { return m_uRITEmoUrl; }
    void SetRITEmoUrl(const QUrl& v);
    bool GetShowRITEmo() const { return m_bShowRITEmo; }
    void SetShowRITEmo(bool v);
    bool GetShowIndicatorTimeout() const { return m_bShowIndicatorTimeout; }
    void SetShowIndicatorTimeout(bool v);
    int GetIndicatorAnimationTimeout() const { return m_iIndicatorAnimationTimeout; }
    void SetIndicatorAnimationTimeout(int v);
    int GetIndicatorSectionAnimationTimeout() const { return m_iIndicatorSectionAnimationTimeout; }
    void SetIndicatorSectionAnimationTimeout(int v);
    QString GetIndicatorTime() const { return m_sIndicatorTime; }
    void SetIndicatorTime(const QString& v);
    bool GetEmoStateTextActive() const { return m_bEmoStateTextActive; }
    void SetEmoStateTextActive(bool v);
    QString GetEmoStateText() const { return m_sEmoStateText; }
    void SetEmoStateText(const QString& v);
    bool GetPromoAvatarEmoAnimation() const { return m_bPromoAvatarEmoAnimation; }
    void SetPromoAvatarEmoAnimation(bool v);
    int GetPromoAvatarLastFrame() const { return m_iPromoAvatarLastFrame; }
    void SetPromoAvatarLastFrame(int v);
    QUrl GetEmoticonImageURL() const { return m_emoticonImageURL; }
    void SetEmoticonImageURL(const QUrl& v);
    QString GetEmoticonPhrase() const { return m_sEmoticonPhrase; }
    void SetEmoticonPhrase(const QString& v);
    bool GetEmoticonHasPhrase() const { return m_bEmoticonHasPhrase; }
    void SetEmoticonHasPhrase(bool v);
    bool GetEmoticonActive() const { return m_bEmoticonActive; }
    void SetEmoticonActive(bool v);
    int GetEmoticonAnimationLoopFrame() const { return m_iEmoticonAnimationLoopFrame; }
    void SetEmoticonAnimationLoopFrame(int v);
    int GetCountFreeSmallBlinds() const { return m_iCountFreeSmallBlinds; }
    void SetCountFreeSmallBlinds(int v);
    int GetCountFreeBigBlinds() const { return m_iCountFreeBigBlinds; }
    void SetCountFreeBigBlinds(int v);
    int GetNewFreeSmallBlinds() const { return m_iNewFreeSmallBlinds; }
    void SetNewFreeSmallBlinds(int v);
    int GetNewFreeBigBlinds() const { return m_iNewFreeBigBlinds; }
    void SetNewFreeBigBlinds(int v);
    int GetPostedFreeSmallBlinds() const { return m_iPostedFreeSmallBlinds; }
    void SetPostedFreeSmallBlinds(int v);
    int GetPostedFreeBigBlinds() const { return m_iPostedFreeBigBlinds; }
    void SetPostedFreeBigBlinds(int v);
    QString GetFreeBlindsTooltipTitle() const { return m_sFreeBlindsTooltipTitle; }
    void SetFreeBlindsTooltipTitle(const QString& v);
    bool GetInUseSBAvailable() const { return m_bInUseSBAvailable; }
    void SetInUseSBAvailable(bool v);
    bool GetInUseBBAvailable() const { return m_bInUseBBAvailable; }
    void SetInUseBBAvailable(bool v);
    int GetFreeBlindsMinPlayers() const { return m_iFreeBlindsMinPlayers; }
    void SetFreeBlindsMinPlayers(int v);
    bool GetPostFreeBlindsSlowAnimation() const { return m_bPostFreeBlindsSlowAnimation; }
    void SetPostFreeBlindsSlowAnimation(bool v);
    bool GetAnimationShown() const { return m_bAnimationShown; }
    void SetAnimationShown(bool v);
    QUrl GetSplashRewardImageURL() const { return m_uSplashRewardImageURL; }
    void SetSplashRewardImageURL(const QUrl& v);

signals:
    void signalDeviceCategoryDataChanged();
    void signalProgressiveKODataChanged();
    void signalAllInOutsCardsModelChanged();
    void signalPlayerNicknameChanged();
    void signalPlayerMoneyChanged();
    void signalPlayerMoneyInBBChanged();
    void signalAvatarImageURLChanged();
    void signalIsSitOutChanged();
    void signalShowAvatarChanged();
    void signalAvatarCurrentImageURLChanged();
    void signalAnonymousAvatarChanged();
    void signalCustomTableAvatarChanged();
    void signalAnonymousPlayerChanged();
    void signalShowMoneyInBBChanged();
    void signalSwitchBBDisplayChanged();
    void signalShowEmojisChanged();
    void signalShowThrowablesChanged();
    void signalShowOtherAnimationsChanged();
    void signalMysteryBountyAvatarDataChanged();
    void signalKalviraMysteryBountyAvatarDataChanged();
    void signalBadgeNamePlateDataChanged();
    void signalEmoticonsDataChanged();
    void signalHudDataChanged();
    void signalPlayerNotesDataChanged();
    // Relayed from the notes pop-up.
    void signalSetPlayerNotes(QVariant labelId, QString labelName, int labelNameCode, QString labelColor,
                              QString noteText, QString nickname);
    void signalBlockPlayerChat(QString nickname, bool blocked);
    void signalBlockPlayerThrowables(QString nickname, bool blocked);
    // From QML when the avatar is clicked.
    void signalAvatarClicked(bool bOwn);
    void signalUpdateEmoticonMenu(int iInitialPosition, int iEmoticonID);
    void signalPlayerWinnerMoneyChanged();
    void signalPlayerWinnerMoneyInBBChanged();
    void signalShowWinnerAnimationChanged();
    void signalShowExposionAnimationChanged();
    void signalIsPlayerActionActiveChanged();
    void signalPlayerActionChanged();
    void signalPlayerActionParamsChanged();
    void signalIsFoldedChanged();
    void signalIsAllInChanged();
    void signalIsWinnerChanged();
    void signalIsCashoutChanged();
    void signalShowAggressorNewFeatureChanged();
    void signalShowAllActionsChanged();
    void signalHighlightAggressorEnabledChanged();
    void signalIsAggressorChanged();
    void signalLastRaisedChanged();
    void signalAllInOutsActiveChanged();
    void signalAllInOutsTextIDChanged();
    void signalAllInOutsCountChanged();
    void signalIsPlayerTimerActiveChanged();
    void signalPlayerTimerChanged();
    void signalIsBlinkingBorderActiveChanged();
    void signalTimerAnimationTimeoutChanged();
    void signalTimerSectionAnimationTimeoutChanged();
    void signalIsTimeBankActiveChanged();
    void signalIsDisconnectionTimeBankActiveChanged();
    void signalRITEmoUrlChanged();
    void signalShowRITEmoChanged();
    void signalShowIndicatorTimeoutChanged();
    void signalIndicatorAnimationTimeoutChanged();
    void signalIndicatorSectionAnimationTimeoutChanged();
    void signalIndicatorTimeChanged();
    void signalEmoStateTextActiveChanged();
    void signalEmoStateTextChanged();
    void signalPromoAvatarEmoAnimationChanged();
    void signalPromoAvatarLastFrameChanged();
    void signalEmoticonImageURLChanged();
    void signalEmoticonPhraseChanged();
    void signalEmoticonHasPhraseChanged();
    void signalEmoticonActiveChanged();
    void signalEmoticonAnimationLoopFrameChanged();
    void signalCountFreeSmallBlindsChanged();
    void signalCountFreeBigBlindsChanged();
    void signalNewFreeSmallBlindsChanged();
    void signalNewFreeBigBlindsChanged();
    void signalPostedFreeSmallBlindsChanged();
    void signalPostedFreeBigBlindsChanged();
    void signalFreeBlindsTooltipTitleChanged();
    void signalInUseSBAvailableChanged();
    void signalInUseBBAvailableChanged();
    void signalFreeBlindsMinPlayersChanged();
    void signalPostFreeBlindsSlowAnimationChanged();
    void signalAnimationShownChanged();
    void signalSplashRewardImageURLChanged();
    void signalPlayActionSound(int eActionCode);
    void signalStartStopColoredTimerAnimation(bool bStart);
    void signalAlertSound();
    void signalAlertTimeOut(bool bShow, bool bSound);
    void signalStartShowRITEmo(int iEmoticonAnimationLoopFrame);
    void signalStartStopIndicatorColoredAnimation(bool bStart);
    void signalShowHideEmoticonAnimation(bool bShow);
    // From QML once the emoticon's hide animation is over.
    void signalHideEmoticon();
    void signalShowPostedFreeBlinds();
    void signalShowNewFreeBlinds();
    void signalSmallBlindsChanged();
    void signalBigBlindsChanged();

public slots:
    // A click on another player's avatar opens the notes pop-up.
    void slotAvatarClicked(bool bOwn)
    {
        if (!bOwn)
            m_PlayerNotesData.SetPopupActive(true);
    }
    void slotHidePlayerAction();
    void slotTimeoutTimerTriggered();
    void slotAppDidEnterForeground(QVariant timeInBackground);
    void slotTimeoutRITEmoTriggered();
    void slotIndicatorTimeoutTriggered();
    void slotTimeoutEmoticonTriggered();
    void slotHideEmoticon();
    void slotHideSidePotWinnerTimeout();
    void slotHideCashoutWinnerTimeout();
    void slotTimeoutAICTChipsUpdateTimerTriggered();

private:
    // The hand's result and its per-hand flags, cleared by a new hand and by a reset.
    void ClearWin();
    void ClearHandFlags();
    void ActionTick();
    void TimeBankTick();
    void HideRITEmo();
    // Single-shot or repeating timers made on first use.
    QTimer* LazyTimer(QTimer*& timer, int ms, bool singleShot, void (CAvatarElementData::*slot)());

    CDeviceCategoryData m_DeviceCategoryData;
    CMysteryBountyAvatarData m_MysteryBountyAvatarData;
    CKalviraMysteryBountyAvatarData m_KalviraMysteryBountyAvatarData;
    CBadgesNamePlateData m_BadgeNamePlateData;
    CEmoticonsData m_EmoticonsData;
    CHudGuiData m_HudData;
    CPlayerNotesData m_PlayerNotesData;
    CProgressivePKOData m_ProgressiveKOData;
    CCardsDataModel m_AllInOutsCardsModel;

    QString m_sPlayerNickname;
    QString m_sPlayerMoney;
    QString m_sPlayerMoneyInBB;
    QUrl m_avatarImageURL;
    bool m_bIsSitOut = false;
    bool m_bShowAvatar = false;
    QUrl m_avatarCurrentImageURL;
    bool m_bAnonymousAvatar = false;
    bool m_bCustomTableAvatar = false;
    bool m_bAnonymousPlayer = false;
    bool m_bShowMoneyInBB = false;
    bool m_bSwitchBBDisplay = false;
    bool m_bShowEmojis = false;
    bool m_bShowThrowables = false;
    bool m_bShowOtherAnimations = false;

    int64_t m_llChips = 0;
    int64_t m_llBigBlind = 0;
    QString m_sCurrency;
    QString m_sAvatarId;
    QString m_sPromoKey;
    EPromoAvatarStage m_ePromoStage = kNoPromoAvatarStage;
    bool m_bPromoAvatarRegistered = false;
    bool m_bPromoEmoticonsActive = false;
    bool m_bTableAnimations = false;
    bool m_bAlertSound = false;
    bool m_bAlertShow = false;
    QString m_sAllInOutsDeckPrefix;

    QString m_sPlayerWinnerMoney;
    QString m_sPlayerWinnerMoneyInBB;
    bool m_bShowWinnerAnimation = false;
    bool m_bShowExposionAnimation = false;
    bool m_bIsPlayerActionActive = false;
    QString m_sPlayerAction;
    QVariantList m_playerActionParams;
    bool m_bIsFolded = false;
    bool m_bIsAllIn = false;
    bool m_bIsWinner = false;
    bool m_bIsCashout = false;
    bool m_bShowAggressorNewFeature = true;
    bool m_bShowAllActions = false;
    bool m_bHighlightAggressorEnabled = false;
    bool m_bIsAggressor = false;
    bool m_bLastRaised = false;
    bool m_bAllInOutsActive = false;
    QString m_sAllInOutsTextID;
    QString m_sAllInOutsCount;
    bool m_bIsPlayerTimerActive = false;
    QString m_sPlayerTimer;
    bool m_bIsBlinkingBorderActive = false;
    int m_iTimerAnimationTimeout = 0;
    int m_iTimerSectionAnimationTimeout = 0;
    bool m_bIsTimeBankActive = false;
    bool m_bIsDisconnectionTimeBankActive = false;
    QUrl m_uRITEmoUrl;
    bool m_bShowRITEmo = false;
    bool m_bShowIndicatorTimeout = false;
    int m_iIndicatorAnimationTimeout = 0;
    int m_iIndicatorSectionAnimationTimeout = 0;
    QString m_sIndicatorTime;
    bool m_bEmoStateTextActive = false;
    QString m_sEmoStateText;
    bool m_bPromoAvatarEmoAnimation = false;
    int m_iPromoAvatarLastFrame = -1;
    QUrl m_emoticonImageURL;
    QString m_sEmoticonPhrase;
    bool m_bEmoticonHasPhrase = false;
    bool m_bEmoticonActive = false;
    int m_iEmoticonAnimationLoopFrame = -1;
    int m_iCountFreeSmallBlinds = 0;
    int m_iCountFreeBigBlinds = 0;
    int m_iNewFreeSmallBlinds = 0;
    int m_iNewFreeBigBlinds = 0;
    int m_iPostedFreeSmallBlinds = 0;
    int m_iPostedFreeBigBlinds = 0;
    QString m_sFreeBlindsTooltipTitle;
    bool m_bInUseSBAvailable = false;
    bool m_bInUseBBAvailable = false;
    int m_iFreeBlindsMinPlayers = 0;
    bool m_bPostFreeBlindsSlowAnimation = false;
    bool m_bAnimationShown = false;
    QUrl m_uSplashRewardImageURL;

    int64_t m_llAccumulatedWin = 0;
    bool m_bSidePotWin = false;
    bool m_bRITStarted = false;
    int m_iFoldDisplayMs = 3000;
    int m_iCashoutBlinkCount = 3;
    int m_iSecondsLeft = 0;
    int m_iAlertThreshold = 0;
    int m_iTickInterval = 1000;
    int m_iHalfTicks = 0;
    int m_iIndicatorSecondsLeft = 0;

    QTimer* m_pActionDisplayTimer = nullptr;
    QTimer* m_pCountdownTimer = nullptr;
    QTimer* m_pEmoticonTimer = nullptr;
    QTimer* m_pRITEmoTimer = nullptr;
    QTimer* m_pIndicatorTimer = nullptr;
    QTimer* m_pCashoutBlinkTimer = nullptr;
    QTimer* m_pSidePotWinnerTimer = nullptr;
    QTimer* m_pCashoutWinnerTimer = nullptr;
};
