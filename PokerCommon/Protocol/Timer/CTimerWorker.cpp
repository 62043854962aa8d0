#include "PokerCommon/Protocol/Timer/CTimerWorker.h"

#include "PokerCommon/Protocol/ICommonHandlerFaces.h"
#include "PokerCommon/Protocol/ProtocolLog.h"
#include "PokerCommon/Protocol/Timer/COnTimerClientSpec.h"
#include "PokerCommon/Protocol/Timer/COnTimerJobs.h"

#include <algorithm>
#include <system_error>

using namespace ProtocolLog;

namespace {
// Set on job threads: a job must never wait for itself at a stop.
thread_local bool t_bOnJobThread = false;
}

CTimerWorker::CTimerWorker() : CTimerWorker(NowFunction())
{
}

CTimerWorker::CTimerWorker(NowFunction now) : m_now(std::move(now)), m_pRunning(std::make_shared<SRunningJobs>())
{
    m_thread = std::thread(&CTimerWorker::OnTimerThread, this);
}

int CTimerWorker::ClockMoved()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int started = m_bStop ? 0 : StartDueJobsLocked();
    m_changed.notify_all();
    return started;
}

CTimerWorker::~CTimerWorker()
{
    StopWorkerThread();
}

void CTimerWorker::StopWorkerThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
    WaitForRunningJobs();
}

void CTimerWorker::WaitForRunningJobs()
{
    if (t_bOnJobThread)
        return;
    std::unique_lock<std::mutex> lock(m_pRunning->m_mutex);
    m_pRunning->m_condition.wait(lock, [&] { return m_pRunning->m_iCount == 0; });
}

int CTimerWorker::RunningJobThreads() const
{
    std::lock_guard<std::mutex> lock(m_pRunning->m_mutex);
    return m_pRunning->m_iCount;
}

bool CTimerWorker::AddProcessor(const SOnTimerObjectParams& params)
{
    if (params.m_eType == EOTOT_UNKNOWN || params.m_iInterval < 1)
        return false;
    // Read before the worker's lock is taken: it takes the data store's lock.
    std::vector<std::string> urls;
    if (params.m_eType == EOTOT_GET_EXTERNAL_BALANCE) {
        if (ICommonHandlerConnectionServices* services = GetCommonHandlerServices())
            urls = services->GetExternalBalanceUrls();
    }

    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStop)
        return false;
    for (const auto& entry : m_vecActive) {
        if (entry.m_pJob->GetType() == params.m_eType && entry.m_pJob->GetIndentity() == params.m_iIdentity)
            return false;
    }
    std::shared_ptr<COnTimerObjectBase> job;
    const long long id = params.m_iIdentity;
    switch (params.m_eType) {
    case EOTOT_SEND_MESSAGE:
        job = std::make_shared<COnTimerSendMessage>(id, params.m_pMessage, params.m_sDebugText);
        break;
    case EOTOT_CLIENT_SPEC:
        job = std::make_shared<COnTimerClientSpec>(id, params.m_pMessage);
        break;
    case EOTOT_GET_EXTERNAL_BALANCE:
        job = CreateExternalBalance(id, urls);
        break;
    case EOTOT_DESTROY_MODULE:
        job = std::make_shared<COnTimerDestroyModule>(id, params.m_pObject);
        break;
    case EOTOT_SHOW_BEFORE_LOGOUT_MSG:
        job = std::make_shared<COnTimerShowBeforeLogoutMsg>(id, params.m_mapParams);
        break;
    case EOTOT_CLOSE_LOGIN_MODULE:
        job = std::make_shared<COnTimerCloseLoginModule>(id);
        break;
    case EOTOT_TOURNAMENT_TIMING_UPDATE:
        job = std::make_shared<COnTimerTournamentTimingUpdate>(id);
        break;
    case EOTOT_ZMR_KALVIRA_JACKPOT_UPDATE:
        job = std::make_shared<CZMRKalviraJackpotUpdate>(id);
        break;
    case EOTOT_HEARTBEAT_CONNECTION_CHECK:
        job = std::make_shared<CHeartBeatConnectionCheck>(id);
        break;
    case EOTOT_TEMP_TOKEN_EXPIRY:
        job = std::make_shared<COnTimerTempTokenExpiry>(id);
        break;
    default:
        break;
    }
    if (!job)
        return false;
    SOnTimerObjectEntry entry;
    entry.m_pJob = std::move(job);
    entry.m_iInterval = params.m_iInterval;
    entry.m_due = Now() + std::chrono::milliseconds(params.m_iInterval);
    entry.m_iRemaining = params.m_iInterval;
    m_vecActive.push_back(std::move(entry));
    m_changed.notify_all();
    return true;
}

std::shared_ptr<COnTimerObjectBase> CTimerWorker::CreateExternalBalance(long long identity,
                                                                        const std::vector<std::string>& urls)
{
    if (urls.empty())
        return nullptr;
    if (urls.front().empty()) {
        Log(CMN, ERR,
            "%s: External Balance URL is empty!!! Consider adding the %s URL_ID to the offline URL_IDs of "
            "poker_urls.xml (as a workaround). No external balance TimerObject will be created!\n",
            "CreateExternalBalance", "external_balance_plain");
        return nullptr;
    }
    return std::make_shared<COnTimerGetExternalBalance>(identity, urls.front());
}

bool CTimerWorker::IsProcessorExist(EOnTimerObjectTypes type, long long identity)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_vecActive.begin(), m_vecActive.end(), [&](const SOnTimerObjectEntry& e) {
        return e.m_pJob->GetType() == type && e.m_pJob->GetIndentity() == identity;
    });
}

bool CTimerWorker::RemoveProcessor(EOnTimerObjectTypes type, long long identity)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::find_if(m_vecActive.begin(), m_vecActive.end(), [&](const SOnTimerObjectEntry& e) {
        return e.m_pJob->GetType() == type && e.m_pJob->GetIndentity() == identity;
    });
    if (it == m_vecActive.end())
        return false;
    m_vecActive.erase(it);
    m_changed.notify_all();
    return true;
}

bool CTimerWorker::RemoveAllProcessorsExcept(const std::set<EOnTimerObjectTypes>& keep)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const size_t before = m_vecActive.size();
    std::erase_if(m_vecActive, [&](const SOnTimerObjectEntry& e) { return !keep.count(e.m_pJob->GetType()); });
    if (m_vecActive.size() == before)
        return false;
    m_changed.notify_all();
    return true;
}

bool CTimerWorker::IsDestroyModuleProcessorExist()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_vecActive.begin(), m_vecActive.end(),
                       [](const SOnTimerObjectEntry& e) { return e.m_pJob->GetType() == EOTOT_DESTROY_MODULE; });
}

size_t CTimerWorker::ObjectsCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecActive.size();
}

bool CTimerWorker::ShouldBePausedOnDisconnect(EOnTimerObjectTypes type) const
{
    return type != EOTOT_DESTROY_MODULE && type != EOTOT_CLOSE_LOGIN_MODULE;
}

unsigned int CTimerWorker::HandleDisconnection()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto now = Now();
    std::vector<SOnTimerObjectEntry> stay;
    for (auto& entry : m_vecActive) {
        if (!ShouldBePausedOnDisconnect(entry.m_pJob->GetType())) {
            stay.push_back(std::move(entry));
            continue;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(entry.m_due - now).count();
        entry.m_iRemaining = std::max<long long>(left, 0);
        m_vecPaused.push_back(std::move(entry));
    }
    m_vecActive.swap(stay);
    m_changed.notify_all();
    return unsigned(m_vecPaused.size());
}

unsigned int CTimerWorker::HandleReconnect()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto now = Now();
    auto sameJob = [](const SOnTimerObjectEntry& a, const SOnTimerObjectEntry& b) {
        return a.m_pJob->GetType() == b.m_pJob->GetType() && a.m_pJob->GetIndentity() == b.m_pJob->GetIndentity();
    };
    for (size_t i = 0; i < m_vecPaused.size(); ++i) {
        auto& entry = m_vecPaused[i];
        // A job added again while the link was down (or paused twice) comes
        // back once: the newest one wins.
        const bool active = std::any_of(m_vecActive.begin(), m_vecActive.end(),
                                        [&](const SOnTimerObjectEntry& e) { return sameJob(e, entry); });
        const bool newerPaused = std::any_of(m_vecPaused.begin() + std::ptrdiff_t(i) + 1, m_vecPaused.end(),
                                             [&](const SOnTimerObjectEntry& e) { return sameJob(e, entry); });
        if (active || newerPaused)
            continue;
        entry.m_due = now + std::chrono::milliseconds(entry.m_iRemaining);
        m_vecActive.push_back(std::move(entry));
    }
    m_vecPaused.clear();
    m_changed.notify_all();
    return unsigned(m_vecActive.size());
}

int CTimerWorker::GetGreatestDivider(long long a, long long b)
{
    while (b != 0) {
        const long long r = a % b;
        a = b;
        b = r;
    }
    return int(a);
}

void CTimerWorker::StartJobLocked(const std::shared_ptr<COnTimerObjectBase>& job)
{
    std::shared_ptr<SRunningJobs> running = m_pRunning;
    {
        std::lock_guard<std::mutex> lock(running->m_mutex);
        ++running->m_iCount;
    }
    try {
        std::thread([job, running] {
            t_bOnJobThread = true;
            job->ProcessEvent();
            std::lock_guard<std::mutex> lock(running->m_mutex);
            --running->m_iCount;
            running->m_condition.notify_all();
        }).detach();
    } catch (const std::system_error& error) {
        Log(CMN, ERR, "%s: Caught system_error with code [%d] meaning [%s]", "OnTimerThread", error.code().value(),
            error.what());
        std::lock_guard<std::mutex> lock(running->m_mutex);
        --running->m_iCount;
        running->m_condition.notify_all();
    }
}

void CTimerWorker::OnTimerThread()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStop) {
        if (m_vecActive.empty()) {
            m_changed.wait(lock);
            continue;
        }
        auto next = m_vecActive.front().m_due;
        for (const auto& entry : m_vecActive)
            next = std::min(next, entry.m_due);
        if (Now() < next) {
            if (m_now)
                m_changed.wait(lock); // the injected clock says when it moves
            else
                m_changed.wait_until(lock, next);
            continue; // re-check: lists may have changed, or the time has come
        }
        StartDueJobsLocked();
    }
}

int CTimerWorker::StartDueJobsLocked()
{
    const auto now = Now();
    int started = 0;
    for (auto& entry : m_vecActive) {
        if (entry.m_due > now)
            continue;
        // The countdown restarts even when the job is still running.
        entry.m_due = now + std::chrono::milliseconds(entry.m_iInterval);
        if (!entry.m_pJob->IsProcessingEvent()) {
            StartJobLocked(entry.m_pJob);
            ++started;
        }
    }
    return started;
}
