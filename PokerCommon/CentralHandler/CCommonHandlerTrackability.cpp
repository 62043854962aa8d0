// Trackability reports of the modules and of the fair-play process scan:
// sent while logged in, held back until the login otherwise.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Logging/Log.h"
#include "notifications/Session/SessionMessages.h"

#include <QString>

#include <algorithm>

namespace {

constexpr int kScanReportSource = 19;
constexpr long long kScanReportActionBase = 759;
constexpr int kScanWarningNotification = 720;
constexpr int kTrackabilityNotification = 249;

// The first entry, in name order, named `program` or listing `identifier`.
const CCommonHandler::TScanProgramList::value_type* FindScanProgram(const CCommonHandler::TScanProgramList& list,
                                                                    const QString& program, const QString& identifier)
{
    for (const auto& entry : list) {
        if (entry.first == program ||
            std::find(entry.second.begin(), entry.second.end(), identifier) != entry.second.end())
            return &entry;
    }
    return nullptr;
}

} // namespace

bool CCommonHandler::HandleTrackabilityNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* report = dynamic_cast<CPokerTrackabilityNotification*>(p.get());
    if (!report || report->GetSource() == -1)
        return false;
    {
        CPDataHolder holder = GetDataHolder();
        if (!holder->IsTrackabilityActionEnabled(report->GetSource(), int(report->GetAction())))
            return false;
    }
    STrackabilityEventData event;
    event.m_iSource = report->GetSource();
    event.m_iAction = report->GetAction();
    event.m_sTrackingData = report->GetTrackingData();
    event.m_iContainerCode = report->GetContainerCode();
    event.m_sContainerObjectName = report->GetContainerObjectName();
    if (IsLoggedIn()) {
        SendClientTrackabilityEvent(event);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_trackabilityMutex);
    m_vecHeldTrackabilityEvents.push_back(event);
    return false;
}

void CCommonHandler::SendHeldTrackabilityEvents()
{
    std::vector<STrackabilityEventData> held;
    {
        std::lock_guard<std::mutex> lock(m_trackabilityMutex);
        held.swap(m_vecHeldTrackabilityEvents);
    }
    for (const STrackabilityEventData& event : held)
        SendClientTrackabilityEvent(event);
}

size_t CCommonHandler::GetHeldTrackabilityEventsCount()
{
    std::lock_guard<std::mutex> lock(m_trackabilityMutex);
    return m_vecHeldTrackabilityEvents.size();
}

void CCommonHandler::SetScanProgramLists(const TScanProgramList& first, bool warnFirst, const TScanProgramList& second,
                                         bool warnSecond)
{
    std::lock_guard<std::mutex> lock(m_trackabilityMutex);
    m_ScanPrograms[0] = {first, warnFirst};
    m_ScanPrograms[1] = {second, warnSecond};
}

void CCommonHandler::HandleScanProcessReporting(const QString& path, const QString& identifier,
                                                std::set<std::string>& warnings, std::set<std::string>& reports)
{
    const QString program = path.section(QLatin1Char('.'), 0, 0).toLower();
    std::lock_guard<std::mutex> lock(m_trackabilityMutex);
    for (const auto& [list, showWarning] : m_ScanPrograms) {
        const auto* match = FindScanProgram(list, program, identifier);
        if (!match)
            continue;
        const std::string name = match->first.toUtf8().toStdString();
        if (showWarning)
            warnings.insert(name);
        reports.insert(name);
    }
}

void CCommonHandler::HandleScanProcessReport(EScanProcessType type, const std::set<std::string>& warnings,
                                             const std::set<std::string>& reports)
{
    if ((type == ESPT_PROCESS_STARTED || type == ESPT_PROCESS_CLOSED) && !warnings.empty()) {
        CPokerSharedPointer<COpenScanProcessesWarningDialogNotification> warning(
            COpenScanProcessesWarningDialogNotification::Construct(EPokerNotifications(kScanWarningNotification),
                                                                   EPM_UNKNOWN, 0));
        warning->SetWarningPopupPrograms(std::vector<std::string>(warnings.begin(), warnings.end()));
        Notify(CPokerSharedPointer<RIraviShareCommunication>(warning), false);
    }
    if (reports.empty())
        return;
    std::string data;
    for (const std::string& name : reports)
        data += (data.empty() ? "" : ";") + name;
    CPokerSharedPointer<CPokerTrackabilityNotification> report(CPokerTrackabilityNotification::Construct(
        EPokerNotifications(kTrackabilityNotification), EPM_UNKNOWN, 0));
    report->SetSource(kScanReportSource);
    if (type >= ESPT_PROCESS_STARTED && type <= ESPT_ALREADY_RUNNING)
        report->SetAction(kScanReportActionBase + type);
    report->SetTrackingData(data);
    Notify(CPokerSharedPointer<RIraviShareCommunication>(report), false);
}
