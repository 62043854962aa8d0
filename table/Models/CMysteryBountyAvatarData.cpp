#include "table/Models/CMysteryBountyAvatarData.h"

#include "lobby/SharedQml/StoreChanged.h"

void CMysteryBountyAvatarData::SetStartAnimation()
{
    SetNotePause(false);
    SetNoteActive(true);
}

void CMysteryBountyAvatarData::ShowLooser() { SetKnockoutActive(true); }

void CMysteryBountyAvatarData::ShowWinner(const QString& amountText, bool playSuitcase)
{
    SetNotePause(true);
    SetNoteActive(true);
    SetWinAmount(amountText);
    SetPlaySuitcaseAnimation(playSuitcase);
    SetWinActive(true);
}

void CMysteryBountyAvatarData::Reset()
{
    SetKnockoutActive(false);
    SetNoteActive(false);
    SetWinActive(false);
}

void CMysteryBountyAvatarData::SetNoteActive(bool v)
{
    StoreChanged(this, m_bNoteActive, v, &CMysteryBountyAvatarData::signalNoteActiveChanged);
}
void CMysteryBountyAvatarData::SetNotePause(bool v)
{
    StoreChanged(this, m_bNotePause, v, &CMysteryBountyAvatarData::signalNotePauseChanged);
}
void CMysteryBountyAvatarData::SetPlaySuitcaseAnimation(bool v)
{
    StoreChanged(this, m_bPlaySuitcaseAnimation, v, &CMysteryBountyAvatarData::signalPlaySuitcaseAnimationChanged);
}
void CMysteryBountyAvatarData::SetWinActive(bool v)
{
    StoreChanged(this, m_bWinActive, v, &CMysteryBountyAvatarData::signalWinActiveChanged);
}
void CMysteryBountyAvatarData::SetKnockoutActive(bool v)
{
    StoreChanged(this, m_bKnockoutActive, v, &CMysteryBountyAvatarData::signalKnockoutActiveChanged);
}
void CMysteryBountyAvatarData::SetWinAmount(const QString& v)
{
    StoreChanged(this, m_sWinAmount, v, &CMysteryBountyAvatarData::signalWinAmountChanged);
}

namespace {
const char kSprites[] = "qrc:/Images/KalviraMysteryBounty/";
QUrl Sprite(const char* name) { return QUrl(QString::fromLatin1(kSprites) + QLatin1String(name)); }
} // namespace

CKalviraMysteryBountyAvatarData::CKalviraMysteryBountyAvatarData(QObject* parent) : QObject(parent)
{
    connect(this, &CKalviraMysteryBountyAvatarData::signalAnimationStopped, this,
            &CKalviraMysteryBountyAvatarData::slotAnimationStopped);
}

void CKalviraMysteryBountyAvatarData::ShowWinner(const SKalviraMysteryBountyWinner& winner)
{
    // Off first, so QML sees a fresh start even while the last one plays.
    SetAnimationActive(false);
    if (winner.m_iPrizeCount > 0) {
        SetPrizeWon(true);
        SetFirstChestSpriteUrl(Sprite("kmb-chest-win-1-sprite"));
        SetSecondChestSpriteUrl(Sprite("kmb-chest-win-2-sprite"));
        SetPrizeSpriteUrl(Sprite("kmb-prize-sprite"));
        if (winner.m_iPrizeCount == 1) {
            for (const SPrizeItem& prize : winner.m_vecPrizes) {
                if (prize.m_iPrizeType != 0) {
                    UpdatePrizeSpriteUrl(prize.m_iPrizeType);
                    break;
                }
            }
        }
    } else {
        SetPrizeWon(false);
        SetFirstChestSpriteUrl(Sprite("kmb-chest-lose-1-sprite"));
        SetSecondChestSpriteUrl(Sprite("kmb-chest-lose-2-sprite"));
        SetPrizeSpriteUrl(QUrl());
    }
    SetAnimationActive(true);
}

void CKalviraMysteryBountyAvatarData::UpdatePrizeSpriteUrl(int ePrizeType)
{
    switch (ePrizeType) {
    case 1: case 3: case 6: case 7: case 11:
        SetPrizeSpriteUrl(Sprite("kmb-cash-sprite"));
        break;
    case 5: case 10:
        SetPrizeSpriteUrl(Sprite("kmb-ticket-sprite"));
        break;
    default: // physical prizes, points, the bounty itself, unknown
        SetPrizeSpriteUrl(Sprite("kmb-prize-sprite"));
        break;
    }
}

void CKalviraMysteryBountyAvatarData::SetAnimationActive(bool v)
{
    StoreChanged(this, m_bAnimationActive, v, &CKalviraMysteryBountyAvatarData::signalAnimationActiveChanged);
}
void CKalviraMysteryBountyAvatarData::SetPrizeWon(bool v)
{
    StoreChanged(this, m_bPrizeWon, v, &CKalviraMysteryBountyAvatarData::signalPrizeWonChanged);
}
void CKalviraMysteryBountyAvatarData::SetFirstChestSpriteUrl(const QUrl& v)
{
    StoreChanged(this, m_uFirstChestSpriteUrl, v, &CKalviraMysteryBountyAvatarData::signalFirstChestSpriteUrlChanged);
}
void CKalviraMysteryBountyAvatarData::SetSecondChestSpriteUrl(const QUrl& v)
{
    StoreChanged(this, m_uSecondChestSpriteUrl, v, &CKalviraMysteryBountyAvatarData::signalSecondChestSpriteUrlChanged);
}
void CKalviraMysteryBountyAvatarData::SetPrizeSpriteUrl(const QUrl& v)
{
    StoreChanged(this, m_uPrizeSpriteUrl, v, &CKalviraMysteryBountyAvatarData::signalPrizeSpriteUrlChanged);
}
