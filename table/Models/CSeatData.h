#pragma once
// One seat place of the play zone: whether it shows the open-seat button, an
// empty place or the occupied avatar, where it sits on the felt, and the
// per-seat data objects it owns (avatar, hand of cards, all-in odds,
// show-or-muck hint, deal badge). The owned objects are members, so their
// addresses, and the pointer properties QML binds to, never change while
// players come and go or the seats are rotated. GUI thread only.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QVariant>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "table/Geometry/CTableGUIStaticData.h"
#include "table/Models/CAllInOddsData.h"
#include "table/Models/CAvatarElementData.h"
#include "table/Models/CCardsElementData.h"
#include "table/Models/CDealData.h"
#include "table/Models/SAvatarSettings.h"
#include "table/Models/CThrowablesData.h"
#include "table/Models/SSeatData.h"

class QTimer;

class CSeatData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CAvatarElementData* avatarElementData READ GetAvatarElementData NOTIFY signalAvatarElementDataChanged)
    Q_PROPERTY(CCardsElementData* cardsElementData READ GetCardsElementData NOTIFY signalCardsElementDataChanged)
    Q_PROPERTY(CAllInOddsData* allInOddsData READ GetAllInOddsData NOTIFY signalAllInOddsDataChanged)
    Q_PROPERTY(CShowMuckNewFeaturePopupData* showMuckNewFeaturePopupData READ GetShowMuckNewFeaturePopupData NOTIFY signalShowMuckNewFeaturePopupDataChanged)
    Q_PROPERTY(CDealData* dealData READ GetDealData NOTIFY signalDealDataChanged)
    Q_PROPERTY(bool bActive READ GetActive WRITE SetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(QPoint posCoordinates READ GetPosCoordinates WRITE SetPosCoordinates NOTIFY signalPosCoordinatesChanged)
    Q_PROPERTY(QPoint landscapePosCoordinates READ GetLandscapePosCoordinates WRITE SetLandscapePosCoordinates NOTIFY signalLandscapePosCoordinatesChanged)
    Q_PROPERTY(QPoint freeBlindsPostedPosition READ GetFreeBlindsPostedPosition NOTIFY signalFreeBlindsPostedPositionChanged)
    Q_PROPERTY(QUrl avatarElementURL READ GetAvatarElementURL WRITE SetAvatarElementURL NOTIFY signalAvatarElementURLChanged)
    Q_PROPERTY(bool bLeftOrientation READ GetAvatarLeftOrientation WRITE SetAvatarLeftOrientation NOTIFY signalAvatarLeftOrientationChanged)
    Q_PROPERTY(bool bAvatarScreenEdge READ GetAvatarScreenEdge NOTIFY signalAvatarScreenEdgeChanged)
    Q_PROPERTY(bool bTopOrientation READ GetTopOrientation WRITE SetTopOrientation NOTIFY signalTopOrientationChanged)
    Q_PROPERTY(bool bElementOnRight READ GetElementOnRight WRITE SetElementOnRight NOTIFY signalElementOnRightChanged)
    Q_PROPERTY(bool bElementOnLandscapeRight READ GetElementOnLandscapeRight WRITE SetElementOnLandscapeRight NOTIFY signalElementOnLandscapeRightChanged)
    Q_PROPERTY(bool bAllInOutsCenter READ GetAllInOutsCenter WRITE SetAllInOutsCenter NOTIFY signalAllInOutsCenterChanged)
    Q_PROPERTY(bool bAllInOutsLandscapeCenter READ GetAllInOutsLandscapeCenter WRITE SetAllInOutsLandscapeCenter NOTIFY signalAllInOutsLandscapeCenterChanged)
    Q_PROPERTY(bool bAllInOutsOnTop READ GetAllInOutsOnTop WRITE SetAllInOutsOnTop NOTIFY signalAllInOutsOnTopChanged)
    Q_PROPERTY(bool bAllInOutsLandscapeOnTop READ GetAllInOutsLandscapeOnTop WRITE SetAllInOutsLandscapeOnTop NOTIFY signalAllInOutsLandscapeOnTopChanged)
    Q_PROPERTY(QPoint allInOutsPosition READ GetAllInOutsPosition WRITE SetAllInOutsPosition NOTIFY signalAllInOutsPositionChanged)
    Q_PROPERTY(QPoint allInOutsLandscapePosition READ GetAllInOutsLandscapePosition WRITE SetAllInOutsLandscapePosition NOTIFY signalAllInOutsLandscapePositionChanged)
    Q_PROPERTY(bool bAvatarNextToHero READ GetAvatarNextToHero NOTIFY signalAvatarNextToHeroChanged)
    Q_PROPERTY(bool bAvatarOnRight READ GetAvatarOnRight NOTIFY signalAvatarOnRightChanged)
    Q_PROPERTY(bool bLineAnimation READ GetLineAnimation WRITE SetLineAnimation NOTIFY signalLineAnimationChanged)
    Q_PROPERTY(int iSeatIndex READ GetSeatIndex WRITE SetSeatIndex NOTIFY signalSeatIndexChanged)
    Q_PROPERTY(bool bIsItMe READ GetIsItMe WRITE SetIsItMe NOTIFY signalIsItMeChanged)
    Q_PROPERTY(bool bShowAnimations READ GetShowAnimations WRITE SetShowAnimations NOTIFY signalShowAnimationsChanged)
    Q_PROPERTY(bool bHeroAvatar READ GetHeroAvatar WRITE SetHeroAvatar NOTIFY signalHeroAvatarChanged)
    Q_PROPERTY(double dAvatarScale READ GetAvatarScale WRITE SetAvatarScale NOTIFY signalAvatarScaleChanged)
    Q_PROPERTY(double dAvatarLandscapeScale READ GetAvatarLandscapeScale WRITE SetAvatarLandscapeScale NOTIFY signalAvatarLandscapeScaleChanged)
    Q_PROPERTY(bool bIsSeatOpen READ GetIsSeatOpen WRITE SetIsSeatOpen NOTIFY signalIsSeatOpenChanged)
    Q_PROPERTY(bool bEmoticonsEnabled READ GetEmoticonsEnabled WRITE SetEmoticonsEnabled NOTIFY signalEmoticonsEnabledChanged)
    Q_PROPERTY(bool bEnableShowMuck READ GetEnableShowMuck WRITE SetEnableShowMuck NOTIFY signalEnableShowMuckChanged)
    Q_PROPERTY(bool bHasSelectedCards READ GetHasSelectedCards WRITE SetHasSelectedCards NOTIFY signalHasSelectedCardsChanged)
    Q_PROPERTY(bool bHHReplayerFlag READ GetHHReplayerFlag NOTIFY signalHHReplayerFlagChanged)
    Q_PROPERTY(bool bSpeedMode READ GetSpeedMode WRITE SetSpeedMode NOTIFY signalSpeedModeChanged)
    Q_PROPERTY(bool bHasSessionTime READ GetHasSessionTime WRITE SetHasSessionTime NOTIFY signalHasSessionTimeChanged)
    Q_PROPERTY(QString sSessionTime READ GetSessionTime WRITE SetSessionTime NOTIFY signalSessionTimeChanged)
    Q_PROPERTY(bool bTableActive READ GetTableActive WRITE SetTableActive NOTIFY signalTableActiveChanged)
    Q_PROPERTY(bool bRabbitHuntCardsRevealed READ GetRabbitHuntCardsRevealed WRITE SetRabbitHuntCardsRevealed NOTIFY signalRabbitHuntCardsRevealedChanged)
    Q_PROPERTY(QObject* pBadgesPopupData READ GetBadgesPopupData NOTIFY signalBadgesPopupDataChanged)
    Q_PROPERTY(QObject* pThrowablesData READ GetThrowablesData NOTIFY signalThrowablesDataChanged)
    Q_PROPERTY(int iLayoutMaxPlayers READ GetLayoutMaxPlayers NOTIFY signalLayoutMaxPlayersChanged)
    Q_PROPERTY(bool bShowWinningHandStrength READ GetShowWinningHandStrength NOTIFY signalShowWinningHandStrengthChanged)
    Q_PROPERTY(bool bEnableDiscardCardSelection READ GetEnableDiscardCardSelection NOTIFY signalEnableDiscardCardSelectionChanged)
    Q_PROPERTY(bool bRespinAcceptedActive READ GetKalviraRespinAcceptedActive NOTIFY signalKalviraRespinAcceptedActiveChanged)
    Q_PROPERTY(bool bSplashRewardCommetActive READ GetSplashRewardCommetActive NOTIFY signalSplashRewardCommetActiveChanged)
    Q_PROPERTY(bool bLiteMode READ GetLiteMode NOTIFY signalLiteModeChanged)
    Q_PROPERTY(bool bAnimationsDuringSpecialMoments READ GetAnimationsDuringSpecialMoments NOTIFY signalAnimationsDuringSpecialMomentsChanged)
    Q_PROPERTY(bool bBubbleAnimationActive READ GetBubbleAnimationActive NOTIFY signalBubbleAnimationActiveChanged)
    Q_PROPERTY(bool bBubbleBurstAnimationActive READ GetBubbleBurstAnimationActive NOTIFY signalBubbleBurstAnimationActiveChanged)
    Q_PROPERTY(bool bThrowableTargetActive READ GetThrowableTargetActive NOTIFY signalThrowableTargetActiveChanged)
    Q_PROPERTY(bool bEnableThrowables READ GetEnableThrowables NOTIFY signalEnableThrowablesChanged)

public:
    static QUrl SeatOpenElementURL();
    static QUrl EmptySeatElementURL();
    static QUrl AvatarElementURL();

    explicit CSeatData(QObject* parent = nullptr);
    ~CSeatData() override;

    CAvatarElementData* GetAvatarElementData() { return &m_AvatarElementData; }
    CCardsElementData* GetCardsElementData() { return &m_CardsElementData; }
    CAllInOddsData* GetAllInOddsData() { return &m_AllInOddsData; }
    CShowMuckNewFeaturePopupData* GetShowMuckNewFeaturePopupData() { return &m_ShowMuckNewFeaturePopupData; }
    CDealData* GetDealData() { return &m_DealData; }

    // Fills an occupied seat.
    void SetSeatData(const SSeatData& data);
    // The element of a seat without a player: open, or empty while the hero
    // sits elsewhere at the table. Nothing changes while a player sits here.
    void ShowSeat();
    void SetHasPlayer(bool v);
    bool GetHasPlayer() const { return m_bHasPlayer; }
    void SetHasSelfPlayer(bool v);
    bool GetHasSelfPlayer() const { return m_bHasSelfPlayer; }
    void ShowSeatOpen();
    // The seat is left: open or empty again; placement and settings stay.
    void ResetSeat();
    // A new hand.
    void StartEvent();
    void UpdateSettings(const SAvatarSettings& settings);
    // The placement of the seat's display place (also after a rotation).
    void SetPlacement(const SAvatarElementStaticData& place);
    void SetIsLastAction(bool v) { m_bLastAction = v; }
    bool GetIsLastAction() const { return m_bLastAction; }
    void SetEnablePromoAvatar(bool v) { m_bEnablePromoAvatar = v; }
    bool GetEnablePromoAvatar() const { return m_bEnablePromoAvatar; }
    int64_t GetSessionStart() const { return m_llSessionStart; }
    void StopTimers();

    // Hand events, with the seat's own rules around its children.
    void SetPlayerAction(int eActionCode, int64_t llChips, bool bWithoutLabel, const SPlayerActionData& data);
    void AddCards(const std::vector<SGameCard>& cards, bool bClear, bool bCardsShown, ECardsReasons eReason);
    void FoldAndShowCards(const std::vector<SGameCard>& cards, bool bCardsShown);
    // winners: per board (1, 2), the seat indices that won it.
    void FinishEvent(const std::vector<std::vector<SGameCard>>& cards, const std::map<int, std::set<int>>& winners,
                     double dFinishTimeout);
    void RITFinishEvent(const std::map<int, std::set<int>>& winners, double dFinishTimeout);
    void ShowRITWinners(int eBoard);
    int GetRITWinningsDelayMs() const;
    void ShowPlayerEmoticon(const QUrl& image, const QString& phrase, int durationMs, int loopFrame, int lastFrame);
    void ShowTableAnimationEmoticon(const QUrl& image, int durationMs, int loopFrame);
    void ProcessThrowablesTarget(bool active);
    // The player's time at the table; now in seconds since the epoch.
    void UpdateSessionTime(int64_t llNowSeconds);
    void UpdateSessionTime();

    // Handed to the avatar, cards, odds and deal children unchanged.
    void UpdateAICTPlayerChips(int64_t llChips, int64_t llAmount, bool bShowWin)
    {
        m_AvatarElementData.UpdateAICTPlayerChips(llChips, llAmount, bShowWin);
    }
    void SetFreeBlinds(int smallBlinds, int bigBlinds, bool sbInUse, bool bbInUse, int minPlayers);
    void PostFreeBlinds(int smallBlinds, int bigBlinds);
    void NewFreeBlinds(int smallBlinds, int bigBlinds);
    void FreeBlindsChanged(bool bSmall, bool bBig) { m_AvatarElementData.FreeBlindsChanged(bSmall, bBig); }
    void SetRITEmo(int eRITEmo, int iDisplayMs, const std::string& sStateText, int iIndicatorSeconds)
    {
        m_AvatarElementData.SetRITEmo(eRITEmo, iDisplayMs, sStateText, iIndicatorSeconds);
    }
    void SetPlayerNotes(const SPlayerNoteData& note) { m_AvatarElementData.SetPlayerNotes(note); }
    void SetNotesLabels(const std::vector<SNotesLabel>& labels, bool useDefaultColors, bool clearOldLabels)
    {
        m_AvatarElementData.SetNotesLabels(labels, useDefaultColors, clearOldLabels);
    }
    void SetReachedMaxPlayerNotes(bool v) { m_AvatarElementData.SetReachedMaxPlayerNotes(v); }
    void SetDeviceCategoryURL(const QString& url) { m_AvatarElementData.SetDeviceCategoryURL(url); }
    void UpdatePlayerBounty(const QString& v) { m_AvatarElementData.SetPKORewardBounty(v); }
    void SetCurrentProgressiveBounty(const QString& v) { m_AvatarElementData.SetCurrentProgressiveBounty(v); }
    void ShowLooserKO() { m_AvatarElementData.ShowLooserKO(); }
    void SetWinnerPKORewardAmount(const QString& v) { m_AvatarElementData.SetWinnerPKORewardAmount(v); }
    void ShowMysteryBountyLooser() { m_AvatarElementData.ShowMysteryBountyLooser(); }
    void ShowMysteryBountyWinner(const QString& amount, bool suitcase)
    {
        m_AvatarElementData.ShowMysteryBountyWinner(amount, suitcase);
    }
    void SetMysteryBountyStartAnimation() { m_AvatarElementData.SetMysteryBountyStartAnimation(); }
    void ShowKalviraMysteryBountyWinner(const SKalviraMysteryBountyWinner& winner)
    {
        m_AvatarElementData.ShowKalviraMysteryBountyWinner(winner);
    }
    bool GetIsSitOut() const { return m_AvatarElementData.GetIsSitOut(); }
    void SetSwitchBBDisplay(bool v) { m_AvatarElementData.SetSwitchBBDisplay(v); }
    void StartInputEvent(int seconds) { m_AvatarElementData.StartInputEvent(seconds); }
    void ShowWinnerEvent(int64_t llChips, int64_t llAmount, int eHandType)
    {
        m_AvatarElementData.ShowWinnerEvent(llChips, llAmount, eHandType);
    }
    void ShowSidePotWinner(int64_t llChips, int64_t llAmount, bool show)
    {
        m_AvatarElementData.ShowSidePotWinner(llChips, llAmount, show);
    }
    void UpdatePlayerUncalledBets(int64_t llAmount) { m_AvatarElementData.UpdatePlayerUncalledBets(llAmount); }
    void ShowTimeBank(int disconnection, int64_t llSeconds) { m_AvatarElementData.ShowTimeBank(disconnection != 0, llSeconds); }
    void HideTimeBank() { m_AvatarElementData.HideTimeBank(); }
    void SetCurrencySign(const QString& v) { m_AvatarElementData.SetCurrencySign(v); }
    void SetIsTurbo(bool v) { m_AvatarElementData.SetIsTurbo(v); }
    void SetIsCustomAvatarsTable(bool v) { m_AvatarElementData.SetIsCustomTableAvatar(v); }
    void SetPlayerAllInOuts(bool show, int count, const std::vector<SGameCard>& cards)
    {
        m_AvatarElementData.SetPlayerAllInOuts(show, count, cards);
    }
    void SetTableConfigurations(int foldDisplayMs) { m_AvatarElementData.SetTableConfigurations(foldDisplayMs); }
    void UpdateEmoticonMenu(int position, int id) { m_AvatarElementData.UpdateEmoticonMenu(position, id); }
    void SetIsAggressor(bool v) { m_AvatarElementData.SetIsAggressor(v); }
    bool GetIsAggressor() const { return m_AvatarElementData.GetIsAggressor(); }
    void SetLastRaised(bool v) { m_AvatarElementData.SetLastRaised(v); }
    void SetIsRITStarted(bool v) { m_AvatarElementData.SetIsRITStarted(v); }
    void SetHudData(const STableHudGuiData& data) { m_AvatarElementData.SetHudData(data); }
    void SetHudLifetimeData(const std::vector<STableHudLifetimeGuiData>& records)
    {
        m_AvatarElementData.SetHudLifetimeData(records);
    }
    void SetTableHudGameType(int type) { m_AvatarElementData.SetTableHudGameType(type); }
    void SetRoundNumber(int v) { m_AvatarElementData.SetRoundNumber(v); }
    void SetBigBlind(int64_t v) { m_AvatarElementData.SetBigBlind(v); }
    QString GetPromoAvatarKey() const { return m_AvatarElementData.GetPromoAvatarKey(); }
    EPromoAvatarStage GetPromoAvatarStage() const { return m_AvatarElementData.GetPromoAvatarStage(); }
    void UpdateAvatarImageInfo(const QString& key) { m_AvatarElementData.UpdateAvatarImageInfo(key); }
    void SetPromoAvatarRegistered(bool v) { m_AvatarElementData.SetPromoAvatarRegistered(v); }
    bool GetPromoAvatarRegistered() const { return m_AvatarElementData.GetPromoAvatarRegistered(); }
    void SetRegisteredBadges(const std::set<std::string>& badges) { m_AvatarElementData.SetRegisteredBadges(badges); }
    bool HasActiveBadge() const { return m_AvatarElementData.HasActiveBadge(); }
    void PlayBadgeOpponentAnimation() { m_AvatarElementData.PlayBadgeOpponentAnimation(); }
    void PlayBadgeUnlockedAnimation(int delay) { m_AvatarElementData.PlayBadgeUnlockedAnimation(delay); }
    void SetClientServices(const SAvatarClientServices& services) { m_AvatarElementData.SetClientServices(services); }
    void SetBlockPlayerChatChecked(bool v) { m_AvatarElementData.SetBlockPlayerChatChecked(v); }
    void UpdateBlockPlayerInteraction(int type, bool blocked)
    {
        m_AvatarElementData.UpdateBlockPlayerInteraction(type, blocked);
    }
    void SetSplashRewardImageURL(const QUrl& v) { m_AvatarElementData.SetSplashRewardImageURL(v); }
    void SetCardType(int iCardCount, int eGameType) { m_CardsElementData.SetCardType(iCardCount, eGameType); }
    void ResetSelectedCards() { m_CardsElementData.ResetSelectedCards(); }
    void SetHandStrenghtHighlightCards(const std::vector<SGameCard>& cards, EGameCardHandCombinationHighlightType type)
    {
        m_CardsElementData.SetHandStrenghtHighlightCards(cards, type);
    }
    void SetAllInOddsPosition(const QPoint& p) { m_AllInOddsData.SetPosCoordinates(p); }
    void SetAllInOdds(const QString& v) { m_AllInOddsData.SetAllInOdds(v); }
    void ResetAllInOdds() { m_AllInOddsData.ResetAllInOdds(); }

    bool GetActive() const { return m_bActive; }
    void SetActive(bool v);
    QPoint GetPosCoordinates() const { return m_posCoordinates; }
    void SetPosCoordinates(const QPoint& v);
    QPoint GetLandscapePosCoordinates() const { return m_landscapePosCoordinates; }
    void SetLandscapePosCoordinates(const QPoint& v);
    QPoint GetFreeBlindsPostedPosition() const { return m_freeBlindsPostedPosition; }
    void SetFreeBlindsPostedPosition(const QPoint& v);
    QUrl GetAvatarElementURL() const { return m_avatarElementURL; }
    void SetAvatarElementURL(const QUrl& v);
    bool GetAvatarLeftOrientation() const { return m_bLeftOrientation; }
    void SetAvatarLeftOrientation(bool v);
    bool GetAvatarScreenEdge() const { return m_bAvatarScreenEdge; }
    void SetAvatarScreenEdge(bool v);
    bool GetTopOrientation() const { return m_bTopOrientation; }
    void SetTopOrientation(bool v);
    bool GetElementOnRight() const { return m_bElementOnRight; }
    void SetElementOnRight(bool v);
    bool GetElementOnLandscapeRight() const { return m_bElementOnLandscapeRight; }
    void SetElementOnLandscapeRight(bool v);
    bool GetAllInOutsCenter() const { return m_bAllInOutsCenter; }
    void SetAllInOutsCenter(bool v);
    bool GetAllInOutsLandscapeCenter() const { return m_bAllInOutsLandscapeCenter; }
    void SetAllInOutsLandscapeCenter(bool v);
    bool GetAllInOutsOnTop() const { return m_bAllInOutsOnTop; }
    void SetAllInOutsOnTop(bool v);
    bool GetAllInOutsLandscapeOnTop() const { return m_bAllInOutsLandscapeOnTop; }
    void SetAllInOutsLandscapeOnTop(bool v);
    QPoint GetAllInOutsPosition() const { return m_allInOutsPosition; }
    void SetAllInOutsPosition(const QPoint& v);
    QPoint GetAllInOutsLandscapePosition() const { return m_allInOutsLandscapePosition; }
    void SetAllInOutsLandscapePosition(const QPoint& v);
    bool GetAvatarNextToHero() const { return m_bAvatarNextToHero; }
    void SetAvatarNextToHero(bool v);
    bool GetAvatarOnRight() const { return m_bAvatarOnRight; }
    void SetAvatarOnRight(bool v);
    bool GetLineAnimation() const { return m_bLineAnimation; }
    void SetLineAnimation(bool v);
    int GetSeatIndex() const { return m_iSeatIndex; }
    void SetSeatIndex(int v);
    bool GetIsItMe() const { return m_bIsItMe; }
    void SetIsItMe(bool v);
    bool GetShowAnimations() const { return m_bShowAnimations; }
    void SetShowAnimations(bool v);
    bool GetHeroAvatar() const { return m_bHeroAvatar; }
    void SetHeroAvatar(bool v);
    double GetAvatarScale() const { return m_dAvatarScale; }
    void SetAvatarScale(double v);
    double GetAvatarLandscapeScale() const { return m_dAvatarLandscapeScale; }
    void SetAvatarLandscapeScale(double v);
    bool GetIsSeatOpen() const { return m_bIsSeatOpen; }
    void SetIsSeatOpen(bool v);
    bool GetEmoticonsEnabled() const { return m_bEmoticonsEnabled; }
    void SetEmoticonsEnabled(bool v);
    bool GetEnableShowMuck() const { return m_bEnableShowMuck; }
    void SetEnableShowMuck(bool v);
    bool GetHasSelectedCards() const { return m_bHasSelectedCards; }
    void SetHasSelectedCards(bool v);
    bool GetHHReplayerFlag() const { return m_bHHReplayerFlag; }
    void SetHHReplayerFlag(bool v);
    bool GetSpeedMode() const { return m_bSpeedMode; }
    void SetSpeedMode(bool v);
    bool GetHasSessionTime() const { return m_bHasSessionTime; }
    void SetHasSessionTime(bool v);
    QString GetSessionTime() const { return m_sSessionTime; }
    void SetSessionTime(const QString& v);
    bool GetTableActive() const { return m_bTableActive; }
    void SetTableActive(bool v);
    bool GetRabbitHuntCardsRevealed() const { return m_bRabbitHuntCardsRevealed; }
    void SetRabbitHuntCardsRevealed(bool v);
    QObject* GetBadgesPopupData() const { return m_pBadgesPopupData; }
    void SetBadgesPopupData(QObject* v);
    QObject* GetThrowablesData() const { return m_pThrowablesData; }
    void SetThrowablesData(CThrowablesData* v);
    int GetLayoutMaxPlayers() const { return m_iLayoutMaxPlayers; }
    void SetLayoutMaxPlayers(int v);
    bool GetShowWinningHandStrength() const { return m_bShowWinningHandStrength; }
    void SetShowWinningHandStrength(bool v);
    bool GetEnableDiscardCardSelection() const { return m_bEnableDiscardCardSelection; }
    void SetEnableDiscardCardSelection(bool v);
    bool GetKalviraRespinAcceptedActive() const { return m_bRespinAcceptedActive; }
    void SetKalviraRespinAcceptedActive(bool v);
    bool GetSplashRewardCommetActive() const { return m_bSplashRewardCommetActive; }
    void SetSplashRewardCommetActive(bool v);
    bool GetLiteMode() const { return m_bLiteMode; }
    void SetLiteMode(bool v);
    bool GetAnimationsDuringSpecialMoments() const { return m_bAnimationsDuringSpecialMoments; }
    void SetAnimationsDuringSpecialMoments(bool v);
    bool GetBubbleAnimationActive() const { return m_bBubbleAnimationActive; }
    void SetBubbleAnimationActive(bool v);
    bool GetBubbleBurstAnimationActive() const { return m_bBubbleBurstAnimationActive; }
    void SetBubbleBurstAnimationActive(bool v);
    bool GetThrowableTargetActive() const { return m_bThrowableTargetActive; }
    void SetThrowableTargetActive(bool v);
    bool GetEnableThrowables() const { return m_bEnableThrowables; }
    void SetEnableThrowables(bool v);

signals:
    // Declared for QML; the switch lives on the avatar.
    void signalSwitchBBDisplayChanged();
    void signalStartTakeSeatAnimation();
    void signalSitDown(int iSeatIndex);
    void signalShowTakeSeatAnimation(bool bShow);
    void signalDeviceHyperlinkClicked(QString sURL);
    void signalChangeChipsDisplayValue(bool bInBB);
    void signalBubbleBurstAnimationFinished();
    void signalUpdateEmoticonMenu(int iInitialPosition, int iEmoticonID);
    void signalPlayActionSound(int eActionCode, bool bIsItMe);
    void signalAlertSound();
    void signalAlertTimeOut(bool bShow, bool bSound);
    void signalSetPlayerNotes(QVariant labelId, QString labelName, int labelNameCode, QString labelColor,
                              QString noteText, QString nickname);
    void signalBlockPlayerChat(QString nickname, bool blocked);
    void signalBlockPlayerThrowables(QString nickname, bool blocked);
    void signalEmoticonClicked(int iEmoticonID);
    void signalDisableEmoticonNewFeature();
    void signalDisableAggressorNewFeature();
    void signalLinkClicked(QString sURL);
    void signalDisableHudNewFeature();
    void signalDisableBadgesNewFeature();
    void signalHudTooltipOpened();
    void signalHudDialogOpened();
    void signalBadgePopupOpened();
    void signalSelectCard(SGameCard card, bool bChecked);
    void signalDisableShowMuckNewFeature(int eShowMuckNewFeaturePopupID);
    void signalOpenHudSettings();
    void signalOpenHudSeemore();
    void signalRequestOpenHudDialog(int iSeatIndex);
    void signalSelectCardToDiscard(SGameCard card, bool bChecked);
    void signalResizeRelease();
    void signalAnimationShown(bool bShown);
    void signalPlaySeatsRewardsAnimation();
    void signalThrowablesCloseTarget();
    void signalThrowablesPlayHit(int iSeatIndex, QString sResourceKey);

public slots:
    void slotPlayActionSound(int eActionCode) { emit signalPlayActionSound(eActionCode, m_bIsItMe); }
    // Alerts are the hero's only.
    void slotAlertSound()
    {
        if (m_bIsItMe)
            emit signalAlertSound();
    }
    void slotAlertTimeOut(bool bShow, bool bSound)
    {
        if (m_bIsItMe)
            emit signalAlertTimeOut(bShow, bSound);
    }
    void slotRITWinningsTimerTimeout() { ShowRITWinners(2); }
    void slotSelectCard(SGameCard card, bool bChecked);
    void slotShowShowMuckNewFeaturePopup(EShowMuckNewFeaturePopupID id);
    void slotAnimationShown(bool bShown) { m_AvatarElementData.SetAnimationShown(bShown); }
    void slotSeatsRewardsAnimationFinished() { SetSplashRewardCommetActive(false); }
    void slotThrowablesShowTarget() { SetThrowableTargetActive(true); }
    void slotThrowablesCloseTarget();
    void slotThrowablesHideTarget(int iSeatIndex);
    void slotThrowablesCancelHit();

signals:
    void signalAvatarElementDataChanged();
    void signalCardsElementDataChanged();
    void signalAllInOddsDataChanged();
    void signalShowMuckNewFeaturePopupDataChanged();
    void signalDealDataChanged();
    void signalActiveChanged();
    void signalPosCoordinatesChanged();
    void signalLandscapePosCoordinatesChanged();
    void signalFreeBlindsPostedPositionChanged();
    void signalAvatarElementURLChanged();
    void signalAvatarLeftOrientationChanged();
    void signalAvatarScreenEdgeChanged();
    void signalTopOrientationChanged();
    void signalElementOnRightChanged();
    void signalElementOnLandscapeRightChanged();
    void signalAllInOutsCenterChanged();
    void signalAllInOutsLandscapeCenterChanged();
    void signalAllInOutsOnTopChanged();
    void signalAllInOutsLandscapeOnTopChanged();
    void signalAllInOutsPositionChanged();
    void signalAllInOutsLandscapePositionChanged();
    void signalAvatarNextToHeroChanged();
    void signalAvatarOnRightChanged();
    void signalLineAnimationChanged();
    void signalSeatIndexChanged();
    void signalIsItMeChanged();
    void signalShowAnimationsChanged();
    void signalHeroAvatarChanged();
    void signalAvatarScaleChanged();
    void signalAvatarLandscapeScaleChanged();
    void signalIsSeatOpenChanged();
    void signalEmoticonsEnabledChanged();
    void signalEnableShowMuckChanged();
    void signalHasSelectedCardsChanged();
    void signalHHReplayerFlagChanged();
    void signalSpeedModeChanged();
    void signalHasSessionTimeChanged();
    void signalSessionTimeChanged();
    void signalTableActiveChanged();
    void signalRabbitHuntCardsRevealedChanged();
    void signalBadgesPopupDataChanged();
    void signalThrowablesDataChanged();
    void signalLayoutMaxPlayersChanged();
    void signalShowWinningHandStrengthChanged();
    void signalEnableDiscardCardSelectionChanged();
    void signalKalviraRespinAcceptedActiveChanged();
    void signalSplashRewardCommetActiveChanged();
    void signalLiteModeChanged();
    void signalAnimationsDuringSpecialMomentsChanged();
    void signalBubbleAnimationActiveChanged();
    void signalBubbleBurstAnimationActiveChanged();
    void signalThrowableTargetActiveChanged();
    void signalEnableThrowablesChanged();

private:
    CAvatarElementData m_AvatarElementData;
    CCardsElementData m_CardsElementData;
    CAllInOddsData m_AllInOddsData;
    CShowMuckNewFeaturePopupData m_ShowMuckNewFeaturePopupData;
    CDealData m_DealData;

    bool m_bActive = false;
    QPoint m_posCoordinates;
    QPoint m_landscapePosCoordinates;
    QPoint m_freeBlindsPostedPosition;
    QUrl m_avatarElementURL;
    bool m_bLeftOrientation = false;
    bool m_bAvatarScreenEdge = false;
    bool m_bTopOrientation = false;
    bool m_bElementOnRight = false;
    bool m_bElementOnLandscapeRight = false;
    bool m_bAllInOutsCenter = false;
    bool m_bAllInOutsLandscapeCenter = false;
    bool m_bAllInOutsOnTop = false;
    bool m_bAllInOutsLandscapeOnTop = false;
    QPoint m_allInOutsPosition;
    QPoint m_allInOutsLandscapePosition;
    bool m_bAvatarNextToHero = false;
    bool m_bAvatarOnRight = false;
    bool m_bLineAnimation = false;
    int m_iSeatIndex = 0;
    bool m_bIsItMe = false;
    bool m_bShowAnimations = true;
    bool m_bHeroAvatar = false;
    double m_dAvatarScale = 1.0;
    double m_dAvatarLandscapeScale = 1.0;
    bool m_bIsSeatOpen = false;
    bool m_bEmoticonsEnabled = false;
    bool m_bEnableShowMuck = false;
    bool m_bHasSelectedCards = false;
    bool m_bHHReplayerFlag = false;
    bool m_bSpeedMode = false;
    bool m_bHasSessionTime = false;
    QString m_sSessionTime;
    bool m_bTableActive = false;
    bool m_bRabbitHuntCardsRevealed = false;
    QObject* m_pBadgesPopupData = nullptr;
    // Not owned: the table's one panel, alive as long as its QML tree.
    QPointer<CThrowablesData> m_pThrowablesData;
    int m_iLayoutMaxPlayers = 0;
    bool m_bShowWinningHandStrength = false;
    bool m_bEnableDiscardCardSelection = false;
    bool m_bRespinAcceptedActive = false;
    bool m_bSplashRewardCommetActive = false;
    bool m_bLiteMode = false;
    bool m_bAnimationsDuringSpecialMoments = false;
    bool m_bBubbleAnimationActive = false;
    bool m_bBubbleBurstAnimationActive = false;
    bool m_bThrowableTargetActive = false;
    bool m_bEnableThrowables = false;

    bool m_bHasSelfPlayer = false;
    bool m_bHasPlayer = false;
    QTimer* m_pRITWinningsTimer = nullptr;
    bool m_bLastAction = false;
    bool m_bEnablePromoAvatar = false;
    int64_t m_llSessionStart = 0;
    std::map<int, std::set<int>> m_RITWinners;

    void ConnectChildren();
    // The hero's pending throw is cancelled on the throwables data.
    void CancelHeroHit();
};
