// The seat's own behaviour around its children: show-or-muck hints, the
// hero's alerts, run-it-twice winners, emoticons, the throwables target and
// the player's time at the table.
#include "table/Models/CSeatData.h"

#include <QDateTime>
#include <QTimer>

#include "PokerCommon/Logging/Log.h"

namespace {

constexpr int kPopupSelectCard = 1;
constexpr int kPopupFoldHand = 2;

} // namespace

void CSeatData::ConnectChildren()
{
    connect(this, &CSeatData::signalAnimationShown, this, &CSeatData::slotAnimationShown);
    connect(&m_CardsElementData, &CCardsElementData::signalShowShowMuckNewFeaturePopup, this,
            &CSeatData::slotShowShowMuckNewFeaturePopup);
    connect(&m_CardsElementData, &CCardsElementData::signalSelectCard, this, &CSeatData::slotSelectCard);
    connect(&m_ShowMuckNewFeaturePopupData, &CShowMuckNewFeaturePopupData::signalDisableShowMuckNewFeature, this,
            &CSeatData::signalDisableShowMuckNewFeature);
    connect(&m_AvatarElementData, &CAvatarElementData::signalUpdateEmoticonMenu, this,
            &CSeatData::signalUpdateEmoticonMenu);
    connect(&m_AvatarElementData, &CAvatarElementData::signalPlayActionSound, this, &CSeatData::slotPlayActionSound,
            Qt::UniqueConnection);
    connect(&m_AvatarElementData, &CAvatarElementData::signalAlertSound, this, &CSeatData::slotAlertSound,
            Qt::UniqueConnection);
    connect(&m_AvatarElementData, &CAvatarElementData::signalAlertTimeOut, this, &CSeatData::slotAlertTimeOut,
            Qt::UniqueConnection);
    connect(&m_AvatarElementData, &CAvatarElementData::signalSetPlayerNotes, this, &CSeatData::signalSetPlayerNotes);
    connect(&m_AvatarElementData, &CAvatarElementData::signalBlockPlayerChat, this, &CSeatData::signalBlockPlayerChat);
    connect(&m_AvatarElementData, &CAvatarElementData::signalBlockPlayerThrowables, this,
            &CSeatData::signalBlockPlayerThrowables);
    connect(&m_CardsElementData, &CCardsElementData::signalSelectCard, this, &CSeatData::signalSelectCard);
    connect(&m_CardsElementData, &CCardsElementData::signalSelectCardToDiscard, this,
            &CSeatData::signalSelectCardToDiscard);
    connect(this, &CSeatData::signalThrowablesCloseTarget, this, &CSeatData::slotThrowablesCloseTarget);
}

void CSeatData::slotSelectCard(SGameCard, bool bChecked)
{
    if (m_bEnableShowMuck && bChecked)
        m_ShowMuckNewFeaturePopupData.ShowShowMuckNewFeaturePopup(kPopupSelectCard);
}

void CSeatData::slotShowShowMuckNewFeaturePopup(EShowMuckNewFeaturePopupID id)
{
    if (m_bEnableShowMuck)
        m_ShowMuckNewFeaturePopupData.ShowShowMuckNewFeaturePopup(id);
}

void CSeatData::SetPlayerAction(int code, int64_t llChips, bool bWithoutLabel, const SPlayerActionData& data)
{
    m_AvatarElementData.SetPlayerAction(code, llChips, bWithoutLabel, data);
    if (m_bIsItMe && m_bEnableShowMuck && !m_bLastAction && !m_bSpeedMode && CAvatarElementData::CheckIsFolded(code))
        m_ShowMuckNewFeaturePopupData.ShowShowMuckNewFeaturePopup(kPopupFoldHand);
}

void CSeatData::CancelHeroHit()
{
    if (m_pThrowablesData && m_bIsItMe)
        m_pThrowablesData->ProcessCancelHit();
}

void CSeatData::AddCards(const std::vector<SGameCard>& cards, bool bClear, bool bCardsShown, ECardsReasons eReason)
{
    m_CardsElementData.AddCards(cards, bClear, bCardsShown, eReason);
    if (bCardsShown && m_pThrowablesData && m_bIsItMe)
        m_pThrowablesData->ForceClose();
}

void CSeatData::FoldAndShowCards(const std::vector<SGameCard>& cards, bool bCardsShown)
{
    m_CardsElementData.FoldAndShowCards(cards, bCardsShown);
    if (bCardsShown && m_pThrowablesData && m_bIsItMe)
        m_pThrowablesData->ForceClose();
}

void CSeatData::FinishEvent(const std::vector<std::vector<SGameCard>>& cards,
                            const std::map<int, std::set<int>>& winners, double dFinishTimeout)
{
    m_CardsElementData.FinishEvent(cards, dFinishTimeout);
    m_AvatarElementData.SetAllInOutsActive(false);
    m_AllInOddsData.ResetAllInOdds();
    if (m_AvatarElementData.GetIsRITStarted())
        RITFinishEvent(winners, dFinishTimeout);
}

void CSeatData::RITFinishEvent(const std::map<int, std::set<int>>& winners, double dFinishTimeout)
{
    if (!m_bHasPlayer)
        return;
    if (&winners != &m_RITWinners)
        m_RITWinners = winners;
    ShowRITWinners(1);
    if (m_RITWinners.size() < 2)
        return;
    const int delay = static_cast<int>(dFinishTimeout * 1000);
    Log(64, 8, "%s : Hand finish timeout [%d]\n", "RITFinishEvent", delay);
    if (!m_pRITWinningsTimer) {
        m_pRITWinningsTimer = new QTimer();
        m_pRITWinningsTimer->setSingleShot(true);
        connect(m_pRITWinningsTimer, &QTimer::timeout, this, &CSeatData::slotRITWinningsTimerTimeout);
    }
    m_pRITWinningsTimer->start(delay);
}

int CSeatData::GetRITWinningsDelayMs() const
{
    return m_pRITWinningsTimer && m_pRITWinningsTimer->isActive() ? m_pRITWinningsTimer->interval() : -1;
}

void CSeatData::ShowRITWinners(int eBoard)
{
    const auto board = m_RITWinners.find(eBoard);
    if (board != m_RITWinners.end() && board->second.count(m_iSeatIndex) != 0)
        m_AvatarElementData.ShowWinnerLabel();
}

void CSeatData::ShowPlayerEmoticon(const QUrl& image, const QString& phrase, int durationMs, int loopFrame,
                                   int lastFrame)
{
    CAvatarElementData& avatar = m_AvatarElementData;
    const bool wasShowing = avatar.GetEmoticonActive();
    avatar.SetEmoticonImageURL(image);
    avatar.SetEmoticonPhrase(phrase);
    avatar.SetEmoticonHasPhrase(!phrase.isEmpty());
    avatar.SetEmoticonAnimationLoopFrame(loopFrame);
    avatar.SetEmoticonActive(true);
    avatar.SetPromoAvatarLastFrame(lastFrame);
    if (!wasShowing) {
        avatar.SetPromoAvatarEmoAnimation(avatar.GetPromoAvatarEmoActive());
        avatar.StartEmoticonTimer(durationMs);
    }
}

void CSeatData::ShowTableAnimationEmoticon(const QUrl& image, int durationMs, int loopFrame)
{
    CAvatarElementData& avatar = m_AvatarElementData;
    if (avatar.GetEmoticonActive())
        return;
    avatar.SetEmoticonImageURL(image);
    avatar.SetEmoticonPhrase(QString());
    avatar.SetEmoticonHasPhrase(false);
    avatar.SetEmoticonAnimationLoopFrame(loopFrame);
    avatar.SetEmoticonActive(true);
    avatar.SetPromoAvatarEmoAnimation(true);
    avatar.StartEmoticonTimer(durationMs);
}

void CSeatData::ProcessThrowablesTarget(bool active)
{
    SetThrowableTargetActive(active);
    if (!active)
        CancelHeroHit();
}

void CSeatData::slotThrowablesCloseTarget()
{
    SetThrowableTargetActive(false);
    CancelHeroHit();
}

void CSeatData::slotThrowablesHideTarget(int iSeatIndex)
{
    if (iSeatIndex == m_iSeatIndex)
        return;
    SetThrowableTargetActive(false);
    CancelHeroHit();
}

void CSeatData::slotThrowablesCancelHit()
{
    if (!m_bIsItMe && !m_bHasPlayer)
        SetThrowableTargetActive(false);
}

void CSeatData::SetFreeBlinds(int smallBlinds, int bigBlinds, bool sbInUse, bool bbInUse, int minPlayers)
{
    CAvatarElementData& avatar = m_AvatarElementData;
    avatar.SetCountFreeSmallBlinds(smallBlinds);
    avatar.SetCountFreeBigBlinds(bigBlinds);
    avatar.SetInUseSBAvailable(sbInUse);
    avatar.SetInUseBBAvailable(bbInUse);
    avatar.SetFreeBlindsMinPlayers(minPlayers);
    avatar.UpdateFreeBlindsTooltipText();
}

void CSeatData::PostFreeBlinds(int smallBlinds, int bigBlinds)
{
    m_AvatarElementData.SetPostedFreeSmallBlinds(smallBlinds);
    m_AvatarElementData.SetPostedFreeBigBlinds(bigBlinds);
    m_AvatarElementData.ShowPostFreeBlinds();
}

void CSeatData::NewFreeBlinds(int smallBlinds, int bigBlinds)
{
    m_AvatarElementData.SetNewFreeSmallBlinds(smallBlinds);
    m_AvatarElementData.SetNewFreeBigBlinds(bigBlinds);
    if (smallBlinds > 0 || bigBlinds > 0)
        m_AvatarElementData.ShowNewFreeBlinds();
}

void CSeatData::UpdateSessionTime(int64_t now)
{
    if (m_llSessionStart <= 0 || now - m_llSessionStart < 0) {
        SetSessionTime(QString());
        return;
    }
    const int64_t elapsed = now - m_llSessionStart;
    const int64_t hours = elapsed / 3600;
    const int64_t minutes = (elapsed % 3600) / 60;
    SetSessionTime(QStringLiteral("{ref:player_table_session_timer_txt}%1 %2 {ref:and_txt} %3 {ref:poker_minutes_txt}")
                       .arg(hours)
                       .arg(hours == 1 ? QStringLiteral("{ref:poker_hour_txt}") : QStringLiteral("{ref:poker_hours_txt}"))
                       .arg(minutes));
}

void CSeatData::UpdateSessionTime() { UpdateSessionTime(QDateTime::currentSecsSinceEpoch()); }
