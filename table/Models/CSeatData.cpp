#include "table/Models/CSeatData.h"

#include <QTimer>

#include "lobby/SharedQml/StoreChanged.h"

namespace {

QUrl SeatElement(const char* file)
{
    return QUrl(QStringLiteral("qrc:/qml/TableSubmodules/TablePlayzone/TableAvatars/") + QLatin1String(file));
}

} // namespace

QUrl CSeatData::SeatOpenElementURL()
{
    return SeatElement("SeatOpenButton.qml");
}

QUrl CSeatData::EmptySeatElementURL()
{
    return SeatElement("EmptySeatElement.qml");
}

QUrl CSeatData::AvatarElementURL()
{
    return SeatElement("AvatarElement.qml");
}

CSeatData::CSeatData(QObject* parent) : QObject(parent)
{
    ConnectChildren();
    SetIsSeatOpen(true);
    SetAvatarElementURL(SeatOpenElementURL());
}

CSeatData::~CSeatData()
{
    StopTimers();
}

void CSeatData::ShowSeat()
{
    if (m_bHasPlayer)
        return;
    const bool heroElsewhere = m_bHasSelfPlayer;
    SetIsSeatOpen(!heroElsewhere);
    SetAvatarElementURL(heroElsewhere ? EmptySeatElementURL() : SeatOpenElementURL());
}

void CSeatData::SetHasPlayer(bool v)
{
    m_bHasPlayer = v;
    ShowSeat();
}

void CSeatData::SetHasSelfPlayer(bool v)
{
    m_bHasSelfPlayer = v;
    ShowSeat();
}

void CSeatData::ShowSeatOpen()
{
    SetIsSeatOpen(true);
    SetAvatarElementURL(SeatOpenElementURL());
}

void CSeatData::SetSeatData(const SSeatData& data)
{
    SetIsItMe(data.m_bIsItMe);
    SetHHReplayerFlag(data.m_bShowAllActions);
    SetIsSeatOpen(false);
    SetAvatarElementURL(AvatarElementURL());
    SetHasPlayer(true);

    CAvatarElementData& avatar = m_AvatarElementData;
    avatar.SetPlayerNickname(data.m_sNickname);
    avatar.SetBigBlind(data.m_llBigBlind);
    avatar.SetPlayerChips(data.m_llChips);
    avatar.SetIsSitOut(data.m_bSittingOut);
    avatar.GetDeviceCategoryData()->SetDeviceCategoryType(data.m_eDeviceCategory);
    avatar.GetProgressiveKOData()->SetRewardBountyAmount(data.m_sPKORewardBounty);
    avatar.GetProgressiveKOData()->SetCurrentProgressiveBounty(data.m_sCurrentProgressiveBounty);
    avatar.SetAnonymousPlayer(data.m_bAnonymousPlayer);
    avatar.SetShowAllActions(data.m_bShowAllActions);
    avatar.SetBadgeNamePlateData(data.m_SelectedBadge);
    avatar.SetIsItMe(data.m_bIsItMe);
    if (data.m_bHasActionsHistory)
        avatar.SetActionsHistory(data.m_vecActionsHistory);
    if (m_bEnablePromoAvatar)
        avatar.SetAvatarImageInfo(data.m_sAvatarImage, QString::fromStdString(data.m_sPromoAvatarKey),
                                  EPromoAvatarStage(data.m_ePromoAvatarStage));
    else
        avatar.SetAvatarImageInfo(data.m_sAvatarImage, QString(), kNoPromoAvatarStage);

    m_CardsElementData.AddInitialCards(data.m_vecCards, data.m_bShowAllActions, data.m_bCardsShown,
                                       data.m_bHasActionsHistory);
    if ((data.m_bShowAllActions || data.m_bHasActionsHistory) && data.m_bCardsShown && m_pThrowablesData && m_bIsItMe)
        m_pThrowablesData->ForceClose();
    m_llSessionStart = data.m_llSessionStart;
    SetHasSessionTime(data.m_bHasSessionTime);
    if (data.m_bHasSessionTime)
        UpdateSessionTime();
}

void CSeatData::ResetSeat()
{
    SetRabbitHuntCardsRevealed(false);
    SetIsItMe(false);
    SetHHReplayerFlag(false);
    SetHasPlayer(false);
    SetKalviraRespinAcceptedActive(false);
    m_AvatarElementData.ResetAvatarElement();
    m_CardsElementData.ResetCardsElement();
    m_AllInOddsData.ResetAllInOdds();
    m_DealData.ResetDeals();
    StopTimers();
    SetSplashRewardCommetActive(false);
}

void CSeatData::StartEvent()
{
    SetRabbitHuntCardsRevealed(false);
    m_AvatarElementData.StartEvent();
    m_CardsElementData.StartEvent();
    m_ShowMuckNewFeaturePopupData.SetActive(false);
    SetSplashRewardCommetActive(false);
    m_AllInOddsData.ResetAllInOdds();
}

void CSeatData::UpdateSettings(const SAvatarSettings& settings)
{
    SetLiteMode(settings.m_bLiteMode);
    SetShowAnimations(settings.m_bTableAnimations);
    SetShowWinningHandStrength(settings.m_bShowWinningHandStrength);
    SetAnimationsDuringSpecialMoments(settings.m_bAnimationsDuringSpecialMoments);
    m_AvatarElementData.UpdateSettings(settings);
    m_CardsElementData.UpdateSettings(settings);
    m_ShowMuckNewFeaturePopupData.UpdateSettings(settings);
}

void CSeatData::SetPlacement(const SAvatarElementStaticData& place)
{
    SetPosCoordinates(place.posCoordinates);
    SetLandscapePosCoordinates(place.landscapePosCoordinates);
    SetAvatarLeftOrientation(place.bLeftOrientation);
    SetAvatarScreenEdge(place.bAvatarScreenEdge);
    SetAvatarOnRight(place.bAvatarOnRight);
    SetLineAnimation(place.bLineAnimation);
    SetHeroAvatar(place.bHeroAvatar);
    SetAvatarScale(place.dAvatarScale);
    SetAvatarLandscapeScale(place.dAvatarLandscapeScale);
    SetTopOrientation(place.bTopOrientation);
    SetAvatarNextToHero(place.bAvatarNextToHero);
    SetElementOnRight(place.bElementOnRight);
    SetElementOnLandscapeRight(place.bElementOnLandscapeRight);
    SetAllInOutsCenter(place.bAllInOutsCenter);
    SetAllInOutsLandscapeCenter(place.bAllInOutsLandscapeCenter);
    SetAllInOutsOnTop(place.bAllInOutsOnTop);
    SetAllInOutsLandscapeOnTop(place.bAllInOutsLandscapeOnTop);
    SetAllInOutsPosition(place.allInOutsPosition);
    SetAllInOutsLandscapePosition(place.allInOutsLandscapePosition);
    m_AllInOddsData.SetPosCoordinates(place.allInOddsPosition);
    SetFreeBlindsPostedPosition(place.freeBlindsPostedPosition);
}

void CSeatData::StopTimers()
{
    if (!m_pRITWinningsTimer)
        return;
    m_pRITWinningsTimer->stop();
    m_pRITWinningsTimer->deleteLater();
    m_pRITWinningsTimer = nullptr;
}

void CSeatData::SetActive(bool v)
{
    StoreChanged(this, m_bActive, v, &CSeatData::signalActiveChanged);
}
void CSeatData::SetPosCoordinates(const QPoint& v)
{
    StoreChanged(this, m_posCoordinates, v, &CSeatData::signalPosCoordinatesChanged);
}
void CSeatData::SetLandscapePosCoordinates(const QPoint& v)
{
    StoreChanged(this, m_landscapePosCoordinates, v, &CSeatData::signalLandscapePosCoordinatesChanged);
}
void CSeatData::SetFreeBlindsPostedPosition(const QPoint& v)
{
    StoreChanged(this, m_freeBlindsPostedPosition, v, &CSeatData::signalFreeBlindsPostedPositionChanged);
}
void CSeatData::SetAvatarElementURL(const QUrl& v)
{
    StoreChanged(this, m_avatarElementURL, v, &CSeatData::signalAvatarElementURLChanged);
}
void CSeatData::SetAvatarLeftOrientation(bool v)
{
    StoreChanged(this, m_bLeftOrientation, v, &CSeatData::signalAvatarLeftOrientationChanged);
}
void CSeatData::SetAvatarScreenEdge(bool v)
{
    StoreChanged(this, m_bAvatarScreenEdge, v, &CSeatData::signalAvatarScreenEdgeChanged);
}
void CSeatData::SetTopOrientation(bool v)
{
    StoreChanged(this, m_bTopOrientation, v, &CSeatData::signalTopOrientationChanged);
}
void CSeatData::SetElementOnRight(bool v)
{
    StoreChanged(this, m_bElementOnRight, v, &CSeatData::signalElementOnRightChanged);
}
void CSeatData::SetElementOnLandscapeRight(bool v)
{
    StoreChanged(this, m_bElementOnLandscapeRight, v, &CSeatData::signalElementOnLandscapeRightChanged);
}
void CSeatData::SetAllInOutsCenter(bool v)
{
    StoreChanged(this, m_bAllInOutsCenter, v, &CSeatData::signalAllInOutsCenterChanged);
}
void CSeatData::SetAllInOutsLandscapeCenter(bool v)
{
    StoreChanged(this, m_bAllInOutsLandscapeCenter, v, &CSeatData::signalAllInOutsLandscapeCenterChanged);
}
void CSeatData::SetAllInOutsOnTop(bool v)
{
    StoreChanged(this, m_bAllInOutsOnTop, v, &CSeatData::signalAllInOutsOnTopChanged);
}
void CSeatData::SetAllInOutsLandscapeOnTop(bool v)
{
    StoreChanged(this, m_bAllInOutsLandscapeOnTop, v, &CSeatData::signalAllInOutsLandscapeOnTopChanged);
}
void CSeatData::SetAllInOutsPosition(const QPoint& v)
{
    StoreChanged(this, m_allInOutsPosition, v, &CSeatData::signalAllInOutsPositionChanged);
}
void CSeatData::SetAllInOutsLandscapePosition(const QPoint& v)
{
    StoreChanged(this, m_allInOutsLandscapePosition, v, &CSeatData::signalAllInOutsLandscapePositionChanged);
}
void CSeatData::SetAvatarNextToHero(bool v)
{
    StoreChanged(this, m_bAvatarNextToHero, v, &CSeatData::signalAvatarNextToHeroChanged);
}
void CSeatData::SetAvatarOnRight(bool v)
{
    StoreChanged(this, m_bAvatarOnRight, v, &CSeatData::signalAvatarOnRightChanged);
}
void CSeatData::SetLineAnimation(bool v)
{
    StoreChanged(this, m_bLineAnimation, v, &CSeatData::signalLineAnimationChanged);
}
void CSeatData::SetSeatIndex(int v)
{
    StoreChanged(this, m_iSeatIndex, v, &CSeatData::signalSeatIndexChanged);
}
void CSeatData::SetIsItMe(bool v)
{
    StoreChanged(this, m_bIsItMe, v, &CSeatData::signalIsItMeChanged);
}
void CSeatData::SetShowAnimations(bool v)
{
    StoreChanged(this, m_bShowAnimations, v, &CSeatData::signalShowAnimationsChanged);
}
void CSeatData::SetHeroAvatar(bool v)
{
    StoreChanged(this, m_bHeroAvatar, v, &CSeatData::signalHeroAvatarChanged);
}
void CSeatData::SetAvatarScale(double v)
{
    StoreChanged(this, m_dAvatarScale, v, &CSeatData::signalAvatarScaleChanged);
}
void CSeatData::SetAvatarLandscapeScale(double v)
{
    StoreChanged(this, m_dAvatarLandscapeScale, v, &CSeatData::signalAvatarLandscapeScaleChanged);
}
void CSeatData::SetIsSeatOpen(bool v)
{
    StoreChanged(this, m_bIsSeatOpen, v, &CSeatData::signalIsSeatOpenChanged);
}
void CSeatData::SetEmoticonsEnabled(bool v)
{
    StoreChanged(this, m_bEmoticonsEnabled, v, &CSeatData::signalEmoticonsEnabledChanged);
}
void CSeatData::SetEnableShowMuck(bool v)
{
    StoreChanged(this, m_bEnableShowMuck, v, &CSeatData::signalEnableShowMuckChanged);
}
void CSeatData::SetHasSelectedCards(bool v)
{
    StoreChanged(this, m_bHasSelectedCards, v, &CSeatData::signalHasSelectedCardsChanged);
}
void CSeatData::SetHHReplayerFlag(bool v)
{
    StoreChanged(this, m_bHHReplayerFlag, v, &CSeatData::signalHHReplayerFlagChanged);
}
void CSeatData::SetSpeedMode(bool v)
{
    StoreChanged(this, m_bSpeedMode, v, &CSeatData::signalSpeedModeChanged);
}
void CSeatData::SetHasSessionTime(bool v)
{
    StoreChanged(this, m_bHasSessionTime, v, &CSeatData::signalHasSessionTimeChanged);
}
void CSeatData::SetSessionTime(const QString& v)
{
    StoreChanged(this, m_sSessionTime, v, &CSeatData::signalSessionTimeChanged);
}
void CSeatData::SetTableActive(bool v)
{
    StoreChanged(this, m_bTableActive, v, &CSeatData::signalTableActiveChanged);
}
void CSeatData::SetRabbitHuntCardsRevealed(bool v)
{
    StoreChanged(this, m_bRabbitHuntCardsRevealed, v, &CSeatData::signalRabbitHuntCardsRevealedChanged);
}
void CSeatData::SetBadgesPopupData(QObject* v)
{
    StoreChanged(this, m_pBadgesPopupData, v, &CSeatData::signalBadgesPopupDataChanged);
}
void CSeatData::SetThrowablesData(CThrowablesData* v)
{
    if (m_pThrowablesData == v)
        return;
    m_pThrowablesData = v;
    emit signalThrowablesDataChanged();
}
void CSeatData::SetLayoutMaxPlayers(int v)
{
    StoreChanged(this, m_iLayoutMaxPlayers, v, &CSeatData::signalLayoutMaxPlayersChanged);
}
void CSeatData::SetShowWinningHandStrength(bool v)
{
    StoreChanged(this, m_bShowWinningHandStrength, v, &CSeatData::signalShowWinningHandStrengthChanged);
}
void CSeatData::SetEnableDiscardCardSelection(bool v)
{
    StoreChanged(this, m_bEnableDiscardCardSelection, v, &CSeatData::signalEnableDiscardCardSelectionChanged);
}
void CSeatData::SetKalviraRespinAcceptedActive(bool v)
{
    StoreChanged(this, m_bRespinAcceptedActive, v, &CSeatData::signalKalviraRespinAcceptedActiveChanged);
}
void CSeatData::SetSplashRewardCommetActive(bool v)
{
    StoreChanged(this, m_bSplashRewardCommetActive, v, &CSeatData::signalSplashRewardCommetActiveChanged);
}
void CSeatData::SetLiteMode(bool v)
{
    StoreChanged(this, m_bLiteMode, v, &CSeatData::signalLiteModeChanged);
}
void CSeatData::SetAnimationsDuringSpecialMoments(bool v)
{
    StoreChanged(this, m_bAnimationsDuringSpecialMoments, v, &CSeatData::signalAnimationsDuringSpecialMomentsChanged);
}
void CSeatData::SetBubbleAnimationActive(bool v)
{
    StoreChanged(this, m_bBubbleAnimationActive, v, &CSeatData::signalBubbleAnimationActiveChanged);
}
void CSeatData::SetBubbleBurstAnimationActive(bool v)
{
    StoreChanged(this, m_bBubbleBurstAnimationActive, v, &CSeatData::signalBubbleBurstAnimationActiveChanged);
}
void CSeatData::SetThrowableTargetActive(bool v)
{
    StoreChanged(this, m_bThrowableTargetActive, v, &CSeatData::signalThrowableTargetActiveChanged);
}
void CSeatData::SetEnableThrowables(bool v)
{
    StoreChanged(this, m_bEnableThrowables, v, &CSeatData::signalEnableThrowablesChanged);
}
