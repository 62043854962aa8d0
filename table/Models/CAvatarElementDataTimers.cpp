// The avatar's countdowns: action timer, time banks, the run-it-twice
// emotion with its indicator, and the emoticon display.
#include "table/Models/CAvatarElementData.h"

#include "PokerCommon/Logging/Log.h"
#include "lobby/SharedQml/StoreChanged.h"

#include <algorithm>
#include <iterator>

namespace {

struct SRITEmoImage
{
    const char* image;
    int loopFrame;
};

// By run-it-twice emotion kind 0..7.
constexpr SRITEmoImage kRITEmo[] = {
    {"rit_emoticon_4", -1}, {"rit_emoticon_2", -1}, {"rit_emoticon_1", -1}, {"rit_emoticon_5", -1},
    {"rit_emoticon_3", -1}, {"rit_emoticon_7", 33}, {"rit_emoticon_6", 0},  {"rit_emoticon_8", 51},
};

} // namespace

bool CAvatarElementData::IsCountdownRunning() const { return m_pCountdownTimer->isActive(); }

void CAvatarElementData::SetTimerAnimationTimeout(int v)
{
    SetTimerSectionAnimationTimeout(v / 5);
    StoreChanged(this, m_iTimerAnimationTimeout, v, &CAvatarElementData::signalTimerAnimationTimeoutChanged);
}

void CAvatarElementData::SetIndicatorAnimationTimeout(int v)
{
    SetIndicatorSectionAnimationTimeout(v / 5);
    StoreChanged(this, m_iIndicatorAnimationTimeout, v, &CAvatarElementData::signalIndicatorAnimationTimeoutChanged);
}

void CAvatarElementData::StartInputEvent(int seconds)
{
    if (m_bIsDisconnectionTimeBankActive)
        return;
    m_iSecondsLeft = seconds;
    SetIsBlinkingBorderActive(true);
    SetPlayerTimer(QString::number(seconds));
    SetIsPlayerTimerActive(true);
    m_pCountdownTimer->start(m_iTickInterval);
    Log(64, 8, "%s : Player action time is:  [%d]\n", "StartInputEvent", seconds);
    Log(64, 8, "%s : Player action animation time is:  [%d]\n", "StartInputEvent", seconds * 1000);
    SetTimerAnimationTimeout(seconds * 1000);
    emit signalStartStopColoredTimerAnimation(true);
}

void CAvatarElementData::ShowTimeBank(bool disconnection, int64_t llSeconds)
{
    StopTimers();
    if (disconnection)
        SetIsDisconnectionTimeBankActive(true);
    else
        SetIsTimeBankActive(true);
    // A time bank is minutes at most; clamp so the millisecond figures fit.
    const int seconds = static_cast<int>(std::clamp<int64_t>(llSeconds, 0, 24 * 3600));
    m_iSecondsLeft = seconds;
    SetIsBlinkingBorderActive(true);
    SetPlayerTimer(QString::number(seconds));
    SetIsPlayerTimerActive(true);
    m_pCountdownTimer->start(1000);
    SetTimerAnimationTimeout(seconds * 1000);
    emit signalStartStopColoredTimerAnimation(true);
}

void CAvatarElementData::StopTimers()
{
    if (m_pCountdownTimer->isActive()) {
        m_pCountdownTimer->stop();
        if (!m_bIsTimeBankActive && !m_bIsDisconnectionTimeBankActive)
            emit signalAlertTimeOut(false, false);
    }
    emit signalStartStopColoredTimerAnimation(false);
    SetIsBlinkingBorderActive(false);
    SetIsPlayerTimerActive(false);
    SetIsDisconnectionTimeBankActive(false);
    SetIsTimeBankActive(false);
    m_iTickInterval = 1000;
    m_iHalfTicks = 0;
}

void CAvatarElementData::slotTimeoutTimerTriggered()
{
    if (m_bIsTimeBankActive || m_bIsDisconnectionTimeBankActive)
        TimeBankTick();
    else
        ActionTick();
}

void CAvatarElementData::ActionTick()
{
    if (m_iSecondsLeft == 8) {
        emit signalAlertSound();
    } else if (m_iSecondsLeft == 0) {
        emit signalStartStopColoredTimerAnimation(false);
        SetIsPlayerTimerActive(false);
        m_pCountdownTimer->stop();
        m_iTickInterval = 1000;
        m_iHalfTicks = 0;
        emit signalAlertTimeOut(false, false);
        return;
    }
    if (m_iHalfTicks % 2 == 0) {
        m_iHalfTicks = 0;
        --m_iSecondsLeft;
        SetPlayerTimer(QString::number(m_iSecondsLeft));
    }
    if (m_iSecondsLeft <= m_iAlertThreshold) {
        ++m_iHalfTicks;
        m_iTickInterval = 500;
        m_pCountdownTimer->setInterval(500);
        emit signalAlertTimeOut(m_bAlertShow && m_iHalfTicks % 2 == 1,
                                m_bAlertSound && m_iSecondsLeft == m_iAlertThreshold);
    }
    m_bIsBlinkingBorderActive = !m_bIsBlinkingBorderActive;
    emit signalIsBlinkingBorderActiveChanged();
}

void CAvatarElementData::TimeBankTick()
{
    if (m_iSecondsLeft == 8) {
        emit signalAlertSound();
    } else if (m_iSecondsLeft == 0) {
        emit signalStartStopColoredTimerAnimation(false);
        SetIsPlayerTimerActive(false);
        SetIsDisconnectionTimeBankActive(false);
        SetIsTimeBankActive(false);
        m_pCountdownTimer->stop();
        return;
    }
    --m_iSecondsLeft;
    SetPlayerTimer(QString::number(m_iSecondsLeft));
    m_bIsBlinkingBorderActive = !m_bIsBlinkingBorderActive;
    emit signalIsBlinkingBorderActiveChanged();
}

void CAvatarElementData::slotAppDidEnterForeground(QVariant timeInBackground)
{
    Log(64, 2, "slotAppDidEnterForeground\n");
    const qlonglong away = timeInBackground.toLongLong();
    if (m_pCountdownTimer->isActive() && m_iSecondsLeft > 0 && away > 0)
        m_iSecondsLeft = static_cast<int>(std::max<qlonglong>(0, m_iSecondsLeft - away));
}

void CAvatarElementData::HideRITEmo()
{
    SetShowRITEmo(false);
    SetShowIndicatorTimeout(false);
    SetRITEmoUrl(QUrl());
    SetEmoStateTextActive(false);
    SetEmoStateText(QString());
}

void CAvatarElementData::SetRITEmo(int kind, int iDisplayMs, const std::string& sStateText, int iIndicatorSeconds)
{
    if (kind < 0 || kind >= int(std::size(kRITEmo))) {
        HideRITEmo();
        if (m_pRITEmoTimer)
            m_pRITEmoTimer->stop();
        if (m_pIndicatorTimer)
            m_pIndicatorTimer->stop();
        return;
    }
    const QUrl image(QStringLiteral("qrc:/Images/RITEmo/") + QLatin1String(kRITEmo[kind].image));
    const bool alreadyShown = m_uRITEmoUrl == image;
    const QString stateText = QString::fromStdString(sStateText);
    SetEmoStateTextActive(!stateText.isEmpty());
    SetEmoStateText(stateText);
    SetRITEmoUrl(image);
    SetShowRITEmo(true);
    if (!alreadyShown)
        emit signalStartShowRITEmo(kRITEmo[kind].loopFrame);
    if (iDisplayMs > 0)
        LazyTimer(m_pRITEmoTimer, iDisplayMs, true, &CAvatarElementData::slotTimeoutRITEmoTriggered)->start(iDisplayMs);
    if (kind == 0 && iIndicatorSeconds > 0) {
        m_iIndicatorSecondsLeft = iIndicatorSeconds;
        SetIndicatorAnimationTimeout(iIndicatorSeconds * 1000);
        SetIndicatorTime(QString::number(iIndicatorSeconds));
        SetShowIndicatorTimeout(true);
        emit signalStartStopIndicatorColoredAnimation(true);
        LazyTimer(m_pIndicatorTimer, 1000, false, &CAvatarElementData::slotIndicatorTimeoutTriggered)->start(1000);
    } else {
        SetShowIndicatorTimeout(false);
        m_iIndicatorSecondsLeft = 0;
        if (m_pIndicatorTimer)
            m_pIndicatorTimer->stop();
    }
}

void CAvatarElementData::slotTimeoutRITEmoTriggered() { HideRITEmo(); }

void CAvatarElementData::slotIndicatorTimeoutTriggered()
{
    const int before = m_iIndicatorSecondsLeft--;
    if (before > 1)
        SetIndicatorTime(QString::number(m_iIndicatorSecondsLeft));
    else
        SetShowIndicatorTimeout(false);
}

bool CAvatarElementData::IsEmoticonTimerRunning() const { return m_pEmoticonTimer->isActive(); }

void CAvatarElementData::StartEmoticonTimer(int ms)
{
    if (m_pEmoticonTimer->isActive())
        return;
    emit signalShowHideEmoticonAnimation(true);
    m_pEmoticonTimer->start(ms > 0 ? ms : 5000);
}

void CAvatarElementData::slotTimeoutEmoticonTriggered()
{
    if (m_bEmoticonActive)
        emit signalShowHideEmoticonAnimation(false);
}

void CAvatarElementData::slotHideEmoticon()
{
    SetEmoticonActive(false);
    SetPromoAvatarEmoAnimation(false);
    m_pEmoticonTimer->stop();
}
