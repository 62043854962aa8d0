#include "table/Models/CChipsData.h"

#include "lobby/SharedQml/StoreChanged.h"

QString CChipsCommonData::ChipsThemePrefix(int iChipsTheme)
{
    if (iChipsTheme == 0 || iChipsTheme == 1)
        return QStringLiteral("qrc:/Images/Chips/%1_").arg(iChipsTheme);
    return QString();
}

void CChipsCommonData::SetAnimationsEnabled(bool v)
{
    StoreChanged(this, m_bAnimationsEnabled, v, &CChipsCommonData::signalAnimationsEnabledChanged);
}

void CChipsCommonData::SetAICTFundActive(bool v)
{
    StoreChanged(this, m_bAICTFundActive, v, &CChipsCommonData::signalAICTFundActiveChanged);
}

void CChipsCommonData::SetChipsThemePrefix(const QString& v)
{
    StoreChanged(this, m_sChipsThemePrefix, v, &CChipsCommonData::signalChipsThemePrefixChanged);
}

CChipsData::CChipsData(QObject* parent) : QObject(parent)
{
    connect(this, &CChipsData::signalToPotAnimationFinished, this, &CChipsData::slotToPotAnimationFinished);
    connect(this, &CChipsData::signalToPlayerAnimationFinished, this, &CChipsData::slotToPlayerAnimationFinished);
    connect(this, &CChipsData::signalFundToPlayerAnimationFinished, this,
            &CChipsData::slotFundToPlayerAnimationFinished);
    connect(this, &CChipsData::signalToFundAnimationFinished, this, &CChipsData::slotToFundAnimationFinished);
    connect(this, &CChipsData::signalSidePotToPlayerAnimationFinished, this,
            &CChipsData::slotSidePotToPlayerAnimationFinished);
}

void CChipsData::ResetChips()
{
    emit signalStopAllAnimations();
    SetActive(false);
    SetChipsAmount(QString());
    SetChipsList({});
    m_sOverallChips.clear();
    m_overallChipsList.clear();
    m_sOverallChipsInBB.clear();
}

void CChipsData::ResetAnimationChips()
{
    SetAnimationElementActive(false);
    SetAnimationChipsAmount(QString());
    SetAnimationChipsList({});
}

void CChipsData::TakeOverallChips()
{
    SetChipsAmount(m_sOverallChips);
    SetAmountInBB(m_sOverallChipsInBB);
    SetChipsList(m_overallChipsList);
    ResetAnimationChips();
}

void CChipsData::slotToPotAnimationFinished()
{
    ResetAnimationChips();
}

void CChipsData::slotToPlayerAnimationFinished()
{
    TakeOverallChips();
}

void CChipsData::slotFundToPlayerAnimationFinished()
{
    ResetAnimationChips();
    emit signalUpdateCashoutAmount(m_iSeatIndex, m_llPlayerChips, m_llCashoutAmount);
    m_llPlayerChips = 0;
}

void CChipsData::slotToFundAnimationFinished()
{
    ResetAnimationChips();
}

void CChipsData::slotSidePotToPlayerAnimationFinished()
{
    TakeOverallChips();
}

void CChipsData::SetActive(bool v) { StoreChanged(this, m_bActive, v, &CChipsData::signalActiveChanged); }
void CChipsData::SetPosCoordinates(const QPoint& v)
{
    StoreAlways(this, m_posCoordinates, v, &CChipsData::signalPosCoordinatesChanged);
}
void CChipsData::SetLandscapePosCoordinates(const QPoint& v)
{
    StoreAlways(this, m_landscapePosCoordinates, v, &CChipsData::signalLandscapePosCoordinatesChanged);
}
void CChipsData::SetLeftOrientation(bool v)
{
    StoreChanged(this, m_bLeftOrientation, v, &CChipsData::signalLeftOrientationChanged);
}
void CChipsData::SetChipsList(const QVariantList& v)
{
    StoreAlways(this, m_chipsList, v, &CChipsData::signalChipsListChanged);
}
void CChipsData::SetChipsAmount(const QString& v)
{
    StoreChanged(this, m_sChipsAmount, v, &CChipsData::signalChipsAmountChanged);
}
void CChipsData::SetMainPotPosCoordinates(const QPoint& v)
{
    StoreAlways(this, m_mainPotPosCoordinates, v, &CChipsData::signalMainPotPosCoordinatesChanged);
}
void CChipsData::SetAnimationChipsList(const QVariantList& v)
{
    StoreAlways(this, m_animationChipsList, v, &CChipsData::signalAnimationChipsListChanged);
}
void CChipsData::SetAnimationChipsAmount(const QString& v)
{
    StoreChanged(this, m_sAnimationChipsAmount, v, &CChipsData::signalAnimationChipsAmountChanged);
}
void CChipsData::SetAnimationElementActive(bool v)
{
    StoreChanged(this, m_bAnimationElementActive, v, &CChipsData::signalAnimationElementActiveChanged);
}
void CChipsData::SetAnimationPosCoordinates(const QPoint& v)
{
    StoreAlways(this, m_animationPosCoordinates, v, &CChipsData::signalAnimationPosCoordinatesChanged);
}
void CChipsData::SetWinPotNumber(int v) { StoreChanged(this, m_iWinPotNumber, v, &CChipsData::signalWinPotNumberChanged); }
void CChipsData::SetHeroAvatar(bool v) { StoreChanged(this, m_bHeroAvatar, v, &CChipsData::signalHeroAvatarChanged); }
void CChipsData::SetAmountInBB(const QString& v)
{
    StoreChanged(this, m_sAmountInBB, v, &CChipsData::signalAmountInBBChanged);
}
void CChipsData::SetAnimationAmountInBB(const QString& v)
{
    StoreChanged(this, m_sAnimationAmountInBB, v, &CChipsData::signalAnimationAmountInBBChanged);
}
void CChipsData::SetShowAmountInBB(bool v)
{
    StoreChanged(this, m_bShowAmountInBB, v, &CChipsData::signalShowAmountInBBChanged);
}
void CChipsData::SetSwitchBBDisplay(bool v)
{
    StoreChanged(this, m_bSwitchBBDisplay, v, &CChipsData::signalSwtichBBDisplayChanged);
}
void CChipsData::SetAvatarPosCoordinates(const QPoint& v)
{
    StoreAlways(this, m_avatarPosCoordinates, v, &CChipsData::signalAvatarPosCoordinatesChanged);
}
void CChipsData::SetAvatarLandscapePosCoordinates(const QPoint& v)
{
    StoreAlways(this, m_avatarLandscapePosCoordinates, v, &CChipsData::signalAvatarLandscapePosCoordinatesChanged);
}
void CChipsData::SetAvatarScale(double v) { StoreAlways(this, m_dAvatarScale, v, &CChipsData::signalAvatarScaleChanged); }
void CChipsData::SetAvatarLandscapeScale(double v)
{
    StoreAlways(this, m_dAvatarLandscapeScale, v, &CChipsData::signalAvatarLandscapeScaleChanged);
}

void CDealerChipData::SetActive(bool v) { StoreChanged(this, m_bActive, v, &CDealerChipData::signalActiveChanged); }
void CDealerChipData::SetPosCoordinates(const QPoint& v)
{
    StoreAlways(this, m_posCoordinates, v, &CDealerChipData::signalPosCoordinatesChanged);
}
void CDealerChipData::SetLandscapePosCoordinates(const QPoint& v)
{
    StoreAlways(this, m_landscapePosCoordinates, v, &CDealerChipData::signalLandscapePosCoordinatesChanged);
}
void CDealerChipData::SetSeatIndex(int v) { StoreChanged(this, m_iSeatIndex, v, &CDealerChipData::signalSeatIndexChanged); }
void CDealerChipData::SetHeroAvatar(bool v)
{
    StoreChanged(this, m_bHeroAvatar, v, &CDealerChipData::signalHeroAvatarChanged);
}
