#pragma once
// The log upload thread: takes the names of finished log files from the log
// upload queue and hands each to the sender. It sleeps while the queue is
// empty and ends with the client thread's stop event.
#include "PokerCommon/Core/CPokerEvent.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Logging/LogUploadQueue.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class CLogUploadThread
{
public:
    using TSendLogFile = std::function<void(const std::wstring& fileName)>;

    CLogUploadThread(CLogUploadQueuePtr queue, CPokerSharedPointer<CPokerEvent> stopEvent, TSendLogFile send);
    // Stops the thread (without touching the shared stop event) and waits.
    ~CLogUploadThread();
    CLogUploadThread(const CLogUploadThread&) = delete;
    CLogUploadThread& operator=(const CLogUploadThread&) = delete;

    // Starts the thread once per object; later calls return false. With
    // handToLogger the logger starts filling the queue.
    bool Start(bool handToLogger = true);
    bool IsStarted() const { return m_bStarted.load(); }
    // Waits until the thread has ended (after the stop event).
    void Join();

private:
    void HandleLogFilesToUpload();

    CLogUploadQueuePtr m_pQueue;
    CPokerSharedPointer<CPokerEvent> m_pStopEvent;
    CPokerSharedPointer<CPokerEvent> m_pOwnStopEvent;
    TSendLogFile m_fnSend;
    std::atomic<bool> m_bStarted{false};
    std::mutex m_ThreadMutex;
    std::thread m_Thread;
};
