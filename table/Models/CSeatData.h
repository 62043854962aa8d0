#pragma once
// One seat place of the play zone: whether it shows the open-seat button, an
// empty place or the occupied avatar, where it sits on the felt, and the
// per-seat data objects it owns (avatar, hand of cards, all-in odds,
// show-or-muck hint, deal badge). The owned objects are members, so their
// addresses, and the pointer properties QML binds to, never change while
// players come and go or the seats are rotated. GUI thread only.
#include <QObject>
#include <QPoint>
#include <QString>
#include <QUrl>

#include <cstdint>

#include "table/Geometry/CTableGUIStaticData.h"
#include "table/Models/CAllInOddsData.h"
#include "table/Models/CAvatarElementData.h"
#include "table/Models/CCardsElementData.h"
#include "table/Models/CDealData.h"
#include "table/Models/SAvatarSettings.h"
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
    void SetThrowablesData(QObject* v);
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
    QObject* m_pThrowablesData = nullptr;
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
};
