#pragma once
// The process-wide logger: formatted lines go into a bounded ring buffer and
// one drain thread hands them to the current streamer. All state is static;
// callers use the functions of Log.h.
#include "PokerCommon/Core/CPokerEvent.h"
#include "PokerCommon/Core/CPokerEventBundle.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Logging/CSignalSafeMutex.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Logging/LogTail.h"
#include "PokerCommon/Logging/LogUploadQueue.h"

#include <atomic>
#include <cstdarg>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

class CLogStreamer;
class CRingBuffer;

class CLogger
{
public:
    static constexpr unsigned kRingBufferCapacity = 10000;
    // How long the drain thread waits for more lines after writing some.
    static constexpr unsigned kDrainLingerMs = 5;
    // Lines the drain thread takes from the buffer at a time.
    static constexpr size_t kDrainBatch = 64;

    static void Start(ELoggerStreams kind, bool plain);
    static void Stop();
    static void PopThread(CPokerEventBundle* bundle);
    static void SetUploadQueue(CLogUploadQueuePtr queue);
    static CLogger* GetLogger();
    static void SetLogEnabled(bool enabled);
    static bool GetLogEnabled();
    // Queues a finished line.
    static void Log(const char* line);
    // tail, when given, is taken over and appends the rest of the line later.
    static void LogBytes(const char* line, size_t size, LogLineTail* tail = nullptr);
    // Formats and queues one line (the body of the exported Log).
    static void LogFormatted(int module, int level, const char* fmt, va_list args, LogLineTail* tail = nullptr);
    // Writes out every queued line on the caller's thread. Made for the
    // crash handler: async-signal-safe calls only, no allocation, and it
    // gives up rather than wait on a lock the calling thread holds.
    static void LogFlush();
    static void SendLastLogFileToUpload();
    static void EnableModules(int mask);
    static void DisableModules(int mask);
    static void SetModules(int mask);
    static void ResetModules();
    static void EnableLevels(int mask);
    static void DisableLevels(int mask);
    static void SetLevels(int mask);
    static void ResetLevels();
    static int GetActiveModules();
    static int GetActiveLevels();
    static void SetLogStream(ELoggerStreams kind);

    // The name of the log file being written, empty when the streamer is
    // not the log file.
    static std::wstring GetCurrentLogFile();
    // The drain thread's handle (0 when none runs); for diagnostics.
    static std::thread::native_handle_type DrainThreadHandle();

private:
    CLogger();

    CPokerEventBundle m_bundle;
    CPokerSharedPointer<CPokerEvent> m_pStopEvent;
    CPokerSharedPointer<CPokerEvent> m_pPushEvent;

    static std::atomic<CLogger*> m_pInstance;
    static std::atomic<CRingBuffer*> m_pRingBuffer;
    static CLogStreamer* m_pStreamer;          // guarded by s_streamerMutex
    static std::thread* m_pPopThread;
    static std::mutex m_Mutex;
    static std::atomic<int> m_iActiveModules;
    static std::atomic<int> m_iActiveLevels;
    static std::atomic<bool> m_bLogEnabled;

    // Held while a line is handed to the streamer, and while the streamer is
    // replaced or deleted.
    static CSignalSafeMutex s_streamerMutex;
    // Callers currently using the ring buffer; Stop frees it only at zero.
    static std::atomic<int> s_inFlight;
};
