#include "PokerCommon/CentralHandler/Gui/CLogUploadThread.h"

#include "PokerCommon/Core/CPokerEventBundle.h"
#include "PokerCommon/Logging/Log.h"

CLogUploadThread::CLogUploadThread(CLogUploadQueuePtr queue, CPokerSharedPointer<CPokerEvent> stopEvent,
                                   TSendLogFile send)
    : m_pQueue(std::move(queue)), m_pStopEvent(std::move(stopEvent)),
      m_pOwnStopEvent(new CPokerEvent(true, false)), m_fnSend(std::move(send))
{
}

CLogUploadThread::~CLogUploadThread()
{
    m_pOwnStopEvent->Set();
    Join();
}

bool CLogUploadThread::Start(bool handToLogger)
{
    bool expected = false;
    if (!m_bStarted.compare_exchange_strong(expected, true))
        return false;
    {
        std::lock_guard<std::mutex> lock(m_ThreadMutex);
        m_Thread = std::thread([this] { HandleLogFilesToUpload(); });
    }
    if (handToLogger && m_pQueue)
        LogSetUploadQueue(m_pQueue);
    return true;
}

void CLogUploadThread::Join()
{
    std::lock_guard<std::mutex> lock(m_ThreadMutex);
    if (m_Thread.joinable() && m_Thread.get_id() != std::this_thread::get_id())
        m_Thread.join();
}

void CLogUploadThread::HandleLogFilesToUpload()
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "HandleLogFilesToUpload Thread Start \n");
    if (!m_pQueue) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "HandleLogFilesToUpload Queue is null\n");
        return;
    }
    CPokerEventBundle bundle;
    bundle.addEvent(m_pQueue->GetEvent());
    if (m_pStopEvent)
        bundle.addEvent(m_pStopEvent);
    bundle.addEvent(m_pOwnStopEvent);
    for (;;) {
        // Sleeps until a name arrives or a stop event is set.
        const int which = bundle.WaitBundle(false, 0xFFFFFFFFu);
        if (which == 0) {
            std::wstring name;
            if (!m_pQueue->TakeFront(name))
                continue;
            if (name.empty()) {
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Skip empty filename\n", "HandleLogFilesToUpload");
                continue;
            }
            if (m_fnSend)
                m_fnSend(name);
            continue;
        }
        break;
    }
    m_pQueue->Clear();
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "HandleLogFilesToUpload Thread Exit \n");
}
