#include "table/Models/CTableMessagesData.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>

#include "PokerCommon/Helpers/DateTimeFormat.h"

namespace {

QString TwoDigits(long long n)
{
    return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
}

void Dispose(QTimer*& timer)
{
    if (!timer)
        return;
    timer->stop();
    timer->deleteLater();
    timer = nullptr;
}

} // namespace

CTableMessagesCommonData::CTableMessagesCommonData(QObject* parent)
    : QObject(parent), m_pTimeoutTimer(new QTimer()), m_pCountingTimer(new QTimer()),
      m_Clock([] { return QDateTime::currentSecsSinceEpoch(); })
{
    m_pTimeoutTimer->setSingleShot(true);
    connect(m_pTimeoutTimer, &QTimer::timeout, this, &CTableMessagesCommonData::slotMessageTimeoutTimerTriggered);
    m_pCountingTimer->setInterval(1000);
    connect(m_pCountingTimer, &QTimer::timeout, this, &CTableMessagesCommonData::slotCountingTimerTimeoutTriggered);
}

CTableMessagesCommonData::~CTableMessagesCommonData()
{
    StopTimers();
}

void CTableMessagesCommonData::SetTablePlayerMessageType(int eType)
{
    m_eType = eType;
    m_bIsNewTranslate = GetIsNewTranslateByMessageType();
}

bool CTableMessagesCommonData::GetIsNewTranslateByMessageType() const
{
    return m_eType == ETPMT_KALVIRA_REGISTRATION || m_eType == ETPMT_TABLE_DESCRIPTION;
}

void CTableMessagesCommonData::StartTimeoutTimer()
{
    if (!m_pTimeoutTimer || m_eType == ETPMT_TOURNAMENT_START || m_eType == ETPMT_REBUY_PERIOD || m_llTimeLeft <= 0)
        return;
    // A QTimer interval is a 32-bit number of milliseconds.
    m_pTimeoutTimer->setInterval(int(std::min<long long>(m_llTimeLeft * 1000, INT32_MAX)));
    m_pTimeoutTimer->start();
}

void CTableMessagesCommonData::StartCountingTimer(long long endTime)
{
    m_llTimerEndTime = endTime;
    if (m_pCountingTimer)
        m_pCountingTimer->start();
}

void CTableMessagesCommonData::StopTimers()
{
    Dispose(m_pTimeoutTimer);
    Dispose(m_pCountingTimer);
}

void CTableMessagesCommonData::StopCountingTimer()
{
    if (m_pCountingTimer && m_pCountingTimer->isActive())
        m_pCountingTimer->stop();
}

bool CTableMessagesCommonData::IsTimeoutTimerActive() const
{
    return m_pTimeoutTimer && m_pTimeoutTimer->isActive();
}

bool CTableMessagesCommonData::IsCountingTimerActive() const
{
    return m_pCountingTimer && m_pCountingTimer->isActive();
}

int CTableMessagesCommonData::GetTimeoutInterval() const
{
    return m_pTimeoutTimer ? m_pTimeoutTimer->interval() : 0;
}

void CTableMessagesCommonData::slotMessageTimeoutTimerTriggered()
{
    emit signalMessageTimedOut(m_eType);
    if (m_eType == ETPMT_NOT_ENOUGH_ENTRIES && IsTimeoutTimerActive())
        m_pTimeoutTimer->stop();
}

void CTableMessagesCommonData::slotCountingTimerTimeoutTriggered()
{
    m_llTimeLeft = m_llTimerEndTime - Now();
    if (m_llTimeLeft <= 0) {
        StopCountingTimer();
        emit signalMessageTimedOut(m_eType);
        return;
    }
    if (m_eType == ETPMT_TOURNAMENT_START)
        UpdateTournamentTimingMessage();
    else if (m_eType == ETPMT_REBUY_PERIOD)
        UpdateRebuyBreakMessage();
    if (m_bPlayerMessageActive)
        emit signalUpdateMessage(m_eType);
}

void CTableMessagesCommonData::slotAppDidEnterForeground(QVariant timeInBackground)
{
    const long long seconds = timeInBackground.toLongLong();
    if (m_llTimeLeft > 0 && seconds > 0)
        m_llTimeLeft = std::max(0LL, m_llTimeLeft - seconds);
}

void CTableMessagesCommonData::UpdateTournamentTimingMessage()
{
    QVariantList params{m_TextParams.isEmpty() ? QVariant(QString()) : m_TextParams.first()};
    const long long m = m_llTimeLeft / 60;
    const long long s = m_llTimeLeft - 60 * m;
    const QString space = QStringLiteral(" ");
    const QVariantList fourEmpty{QString(), QString(), QString(), QString()};
    if (m <= 0) {
        params << TwoDigits(s) << space << (s < 2 ? QStringLiteral("poker_second_txt") : QStringLiteral("poker_seconds_txt"));
        params << fourEmpty;
    } else {
        params << TwoDigits(m) << space << (m == 1 ? QStringLiteral("poker_minute_txt") : QStringLiteral("poker_minutes_txt"));
        if (s != 0)
            params << QStringLiteral("tour_lobby_info_dialog_time_format_and_txt") << TwoDigits(s) << space
                   << (s > 1 ? QStringLiteral("poker_seconds_txt") : QStringLiteral("poker_second_txt"));
        else
            params << fourEmpty;
    }
    m_TextParams = params;
}

void CTableMessagesCommonData::UpdateRebuyBreakMessage()
{
    m_TextParams = QVariantList{QString::number(m_llTimeLeft)};
}

bool CTableMessagesBreakData::ShowsCountdown() const
{
    const int type = GetTablePlayerMessageType();
    return type != ETPMT_BREAK_WAITING && type != ETPMT_PAUSE;
}

void CTableMessagesBreakData::UpdateBreakMessage(bool showTime, const QMap<QString, QVariant>& timeData)
{
    m_sBreakCounter1Text.clear();
    m_sBreakCounter2Text.clear();
    m_sBreakText1.clear();
    m_sBreakText2.clear();
    m_bBreakTimeActive = false;
    if (!showTime || !timeData.contains(QStringLiteral("nested_tag")))
        return;
    m_bBreakTimeActive = true;
    struct SUnits
    {
        const char* tag;
        const char* counter1;
        const char* counter2;
        const char* text1;
        const char* text2;
    };
    static const SUnits kUnits[] = {
        {"table_tournament_time_days_txt", "days", "hours", "table_message_days_txt", "poker_hours_txt"},
        {"table_tournament_time_hours_txt", "hours", "minutes", "poker_hours_txt", "tour_late_reg_minute_short_txt"},
        {"table_tournament_time_minutes_txt", "minutes", "seconds", "tour_late_reg_minute_short_txt",
         "table_timer_sec_txt"},
    };
    const QString tag = timeData.value(QStringLiteral("nested_tag")).toString();
    for (const SUnits& u : kUnits) {
        if (tag != QLatin1String(u.tag))
            continue;
        m_sBreakCounter1Text = timeData.value(QLatin1String(u.counter1)).toString();
        m_sBreakCounter2Text = timeData.value(QLatin1String(u.counter2)).toString();
        m_sBreakText1 = QLatin1String(u.text1);
        m_sBreakText2 = QLatin1String(u.text2);
    }
}

void CTableMessagesBreakData::UpdateBreakMessageTime(long long seconds)
{
    if (!GetPlayerMessageActive())
        return;
    QMap<QString, QVariant> timeData;
    GetTimeData(seconds, timeData);
    UpdateBreakMessage(ShowsCountdown(), timeData);
    emit signalUpdateMessage(GetTablePlayerMessageType());
}

void CTableMessagesBreakData::slotCountingTimerTimeoutTriggered()
{
    const long long left = GetTimerEndTime() - Now();
    SetTimeLeft(left);
    // 0 still counts as running; the controller removes the record, with its
    // timers, on the first time-out.
    if (left < 0) {
        StopCountingTimer();
        emit signalMessageTimedOut(GetTablePlayerMessageType());
        return;
    }
    if (GetTablePlayerMessageType() == ETPMT_TOURNAMENT_BREAK) {
        emit signalSendUpdateBreakTime(left);
        return;
    }
    if (!GetPlayerMessageActive())
        return;
    QMap<QString, QVariant> timeData;
    GetTimeData(left, timeData);
    UpdateBreakMessage(ShowsCountdown(), timeData);
    emit signalUpdateMessage(GetTablePlayerMessageType());
}
