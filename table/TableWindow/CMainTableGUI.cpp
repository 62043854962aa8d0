#include "table/TableWindow/CMainTableGUI.h"

#include "PokerCommon/Logging/Log.h"
#include "lobby/Styles/CBasePokerStyles.h"
#include "notifications/ModuleTree/CPokerModule.h"
#include "notifications/Table/CustomThemeNotifications.h"
#include "notifications/Table/TableWindowNotifications.h"
#include "notifications/TableMessages/TableCommandNotifications.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace {

// The turn's values travel inside the event: the worker writes nothing the
// GUI thread reads.
class CStartCountdownEvent : public QEvent
{
public:
    CStartCountdownEvent(int timeOutLeft, long long timeBankMs, long long inputTimeOutMs)
        : QEvent(QEvent::Type(CMainTableGUI::EVT_START_COUNTDOWN)), m_iTimeOutLeft(timeOutLeft),
          m_llTimeBankMs(timeBankMs), m_llInputTimeOutMs(inputTimeOutMs)
    {
    }
    int m_iTimeOutLeft;
    long long m_llTimeBankMs;
    long long m_llInputTimeOutMs;
};

class CSetTableStyleSelectorsEvent : public QEvent
{
public:
    explicit CSetTableStyleSelectorsEvent(std::vector<std::string> selectors)
        : QEvent(QEvent::Type(CMainTableGUI::EVT_STYLE_SELECTORS)), m_vecSelectors(std::move(selectors))
    {
    }
    std::vector<std::string> m_vecSelectors;
};

} // namespace

CMainTableGUI::CMainTableGUI(RIraviCommandObject* commandObject) : m_pCommandObject(commandObject)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
}

CMainTableGUI::~CMainTableGUI()
{
    delete m_pInputElapsedTimer;
}

void CMainTableGUI::Delete()
{
    m_pCommandObject = nullptr;
    deleteLater();
}

void CMainTableGUI::SendToModule(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (RIraviCommandObject* target = m_pCommandObject.load())
        target->Command(std::move(p), false);
}

void CMainTableGUI::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    if (!p)
        return;
    const auto post = [this](QEvent* event) { QCoreApplication::postEvent(this, event); };
    const auto plain = [](int type) { return new QEvent(QEvent::Type(type)); };
    switch (int(PokerNotificationId(p))) {
    case 129:
        if (auto* selectors = dynamic_cast<CCustomThemesTableRegisterNotification*>(p.get()))
            post(new CSetTableStyleSelectorsEvent(selectors->GetSelectors()));
        return;
    case 442:
        post(plain(EVT_STOP_COUNTDOWN));
        post(plain(EVT_DEADLINE_WITH_TIMEBANK));
        return;
    case TableWindowIds::FinishEventCommand:
    case TableWindowIds::TableActionButton:
        post(plain(EVT_STOP_COUNTDOWN));
        return;
    case TableWindowIds::InputEvent: {
        auto* input = dynamic_cast<CInputEventNotification*>(p.get());
        if (!input || !input->IsSelfEntry())
            return;
        post(plain(EVT_STOP_COUNTDOWN));
        const long long bankMs = static_cast<long long>(input->GetTimeBankLeft()) * 1000;
        const long long grantedMs = input->GetTimeBankState() == 2
                                        ? static_cast<long long>(input->GetTimeBankLeft() + input->GetTimeOut()) * 1000
                                        : static_cast<long long>(input->GetTimeOut()) * 1000;
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, " %s %s", "Command", std::to_string(input->GetTimeOut()).c_str());
        post(new CStartCountdownEvent(input->GetTimeOut(), bankMs, grantedMs));
        return;
    }
    default:
        return;
    }
}

void CMainTableGUI::customEvent(QEvent* event)
{
    switch (int(event->type())) {
    case EVT_START_COUNTDOWN: {
        auto* start = static_cast<CStartCountdownEvent*>(event);
        m_iTimeOutLeft = start->m_iTimeOutLeft;
        m_llTimeBankMs = start->m_llTimeBankMs;
        m_llInputTimeOutMs = start->m_llInputTimeOutMs;
        if (!m_pInputTimer)
            m_pInputTimer = new QTimer(this);
        m_pInputTimer->setInterval(m_iTickIntervalMs);
        m_pInputTimer->setSingleShot(false);
        connect(m_pInputTimer, &QTimer::timeout, this, &CMainTableGUI::slotInputTimerEvent, Qt::UniqueConnection);
        if (!m_pInputElapsedTimer)
            m_pInputElapsedTimer = new QElapsedTimer();
        m_pInputElapsedTimer->restart();
        m_pInputTimer->start();
        return;
    }
    case EVT_STOP_COUNTDOWN:
        StopInputTimer();
        return;
    case EVT_DEADLINE_WITH_TIMEBANK: {
        if (!m_pInputTimer)
            m_pInputTimer = new QTimer(this);
        m_pInputTimer->setSingleShot(true);
        m_pInputTimer->stop();
        connect(m_pInputTimer, &QTimer::timeout, this, &CMainTableGUI::slotInputEventTimedOut, Qt::UniqueConnection);
        // One clock for the whole turn: the elapsed time of the countdown
        // that started it, taken once.
        const long long elapsed = m_pInputElapsedTimer ? m_pInputElapsedTimer->elapsed() : 0;
        const long long remaining = std::max(0LL, m_llInputTimeOutMs - elapsed + m_llTimeBankMs);
        const long long scaled = remaining * m_iTickIntervalMs / 1000;
        m_pInputTimer->start(int(std::min<long long>(scaled, 0x7fffffff)));
        return;
    }
    case EVT_STYLE_SELECTORS:
        if (auto* selectors = dynamic_cast<CSetTableStyleSelectorsEvent*>(event); selectors && m_pTableStyles)
            m_pTableStyles->SetSelectors(selectors->m_vecSelectors);
        return;
    default:
        QObject::customEvent(event);
        return;
    }
}

void CMainTableGUI::StopInputTimer()
{
    if (!m_pInputTimer)
        return;
    disconnect(m_pInputTimer, &QTimer::timeout, this, &CMainTableGUI::slotInputEventTimedOut);
    disconnect(m_pInputTimer, &QTimer::timeout, this, &CMainTableGUI::slotInputTimerEvent);
    if (m_pInputTimer->isActive())
        m_pInputTimer->stop();
}

void CMainTableGUI::slotInputTimerEvent()
{
    if (m_iTimeOutLeft > 0)
        --m_iTimeOutLeft;
    else if (m_llTimeBankMs > 0)
        m_llTimeBankMs -= 1000;
    if (m_iTimeOutLeft != 0) {
        CPokerSharedPointer<CPokerTableTimeOutLeft> left(
            CPokerTableTimeOutLeft::Construct(TableWindowIds::TableTimeOutLeft, EPokerModules(0), 0));
        left->SetTimeOutLeft(m_iTimeOutLeft);
        SendToModule(left);
        return;
    }
    delete m_pInputElapsedTimer;
    m_pInputElapsedTimer = nullptr;
    // The bank is spent silently, one second a tick, before the time-out.
    if (!m_pCommandObject.load() || m_llTimeBankMs > 0)
        return;
    StopInputTimer();
    SendToModule(CPokerSharedPointer<RIraviShareCommunication>(CSendActionTimeOutRequestNotification::Construct(
        TableWindowIds::SendActionTimeOutRequest, EPokerModules(0), 0)));
}

void CMainTableGUI::slotInputEventTimedOut()
{
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s", "slotInputEventTimedOut");
    delete m_pInputElapsedTimer;
    m_pInputElapsedTimer = nullptr;
    SendToModule(CPokerSharedPointer<RIraviShareCommunication>(CSendActionTimeOutRequestNotification::Construct(
        TableWindowIds::SendActionTimeOutRequest, EPokerModules(0), 0)));
}

void CMainTableGUI::slotAppDidEnterBackground()
{
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s", "slotAppDidEnterBackground");
}

void CMainTableGUI::slotAppDidEnterForeground(QVariant timeInBackground)
{
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s", "slotAppDidEnterForeground");
    const long long seconds = timeInBackground.toLongLong();
    if (m_iTimeOutLeft > 0 && seconds > 0)
        m_iTimeOutLeft = int(std::max(0LL, m_iTimeOutLeft - seconds));
}

void CMainTableGUI::HideModule()
{
    if (m_pInputTimer) {
        StopInputTimer();
        m_pInputTimer->deleteLater();
        m_pInputTimer = nullptr;
    }
    delete m_pInputElapsedTimer;
    m_pInputElapsedTimer = nullptr;
}
