#include "PokerCommon/Logging/CLogger.h"

#include "PokerCommon/Logging/CFileStreamer.h"
#include "PokerCommon/Logging/CLogStreamer.h"
#include "PokerCommon/Logging/CRingBuffer.h"
#include "PokerCommon/Logging/LogPrefix.h"

#include <cstdio>
#include <cstring>
#include <system_error>

std::atomic<CLogger*> CLogger::m_pInstance{nullptr};
std::atomic<CRingBuffer*> CLogger::m_pRingBuffer{nullptr};
CLogStreamer* CLogger::m_pStreamer = nullptr;
std::thread* CLogger::m_pPopThread = nullptr;
std::mutex CLogger::m_Mutex;
std::atomic<int> CLogger::m_iActiveModules{LOGGER_MODULES_ALL};
std::atomic<int> CLogger::m_iActiveLevels{LOGGER_LEVELS_ALL};
std::atomic<bool> CLogger::m_bLogEnabled{true};
CSignalSafeMutex CLogger::s_streamerMutex;
std::atomic<int> CLogger::s_inFlight{0};

namespace {
const char kSizeFailure[] = "!!!!! Logger FAILED Calculated size <= 0 !!!!!\n";
const char kPrefixFailure[] =
    "!!!!! Logger FAILED (iOffset > 0 && DEFINE_EXTRA_BUFFER_SIZE > iOffset) !!!!!\n";
constexpr int kExtraBufferSize = 100;   // room reserved for the prefix
constexpr int kLineBufferSize = 2048;   // most lines fit; longer ones allocate

// A tail that fails leaves the line as the caller formatted it; the drain
// thread goes on.
void AppendTail(LogLineTail& tail, std::string& line)
{
    try {
        tail(line);
    } catch (...) {
    }
}

void SignalSink(void* context, const char* notice, size_t noticeSize, const char* line,
                size_t lineSize)
{
    if (auto* streamer = static_cast<CLogStreamer*>(context))
        streamer->WriteFromSignal(notice, noticeSize, line, lineSize);
}
} // namespace

CLogger::CLogger()
    : m_pStopEvent(new CPokerEvent(true, false)), m_pPushEvent(new CPokerEvent(true, false))
{
}

CLogger* CLogger::GetLogger()
{
    return m_pInstance.load();
}

void CLogger::Start(ELoggerStreams kind, bool plain)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    CLogger* logger = m_pInstance.load();
    const bool fresh = logger == nullptr;
    if (fresh)
        logger = new CLogger();

    bool needStreamer;
    {
        std::lock_guard<CSignalSafeMutex> s(s_streamerMutex);
        needStreamer = m_pStreamer == nullptr;
    }
    if (needStreamer) {
        CLogStreamer* streamer = CLogStreamer::createLogStreamer(kind, plain);
        std::lock_guard<CSignalSafeMutex> s(s_streamerMutex);
        m_pStreamer = streamer;
    }
    if (!m_pRingBuffer.load())
        m_pRingBuffer.store(new CRingBuffer(kRingBufferCapacity, logger->m_pPushEvent));
    if (fresh) {
        logger->m_bundle.addEvent(logger->m_pStopEvent);   // index 0
        logger->m_bundle.addEvent(logger->m_pPushEvent);   // index 1
        m_pInstance.store(logger);
    }
    if (!m_pPopThread) {
        try {
            m_pPopThread = new std::thread(&CLogger::PopThread, &logger->m_bundle);
        } catch (const std::system_error& e) {
            // Lines stay queued (the newest 10,000) until a later start.
            std::fprintf(stderr, "Logger: cannot start the drain thread: %s\n", e.what());
        }
    }
}

void CLogger::PopThread(CPokerEventBundle* bundle)
{
    std::vector<std::string> lines;
    std::vector<LogLineTail> tails;
    // After writing, the thread lingers a few milliseconds before it looks
    // again, and the lines logged meanwhile wake no one: busy threads log
    // without a wake-up call each. Only a linger that finds nothing sends
    // it to sleep without limit, where the next line wakes it.
    bool lingering = false;
    while (CLogger* logger = m_pInstance.load()) {
        CRingBuffer* buffer = m_pRingBuffer.load();
        if (!buffer || !logger->m_pPushEvent)
            return;
        int r;
        if (lingering) {
            r = bundle->WaitBundle(false, kDrainLingerMs);
        } else {
            buffer->SetReaderAsleep(true);
            r = buffer->Empty() ? bundle->WaitBundle(false, POKER_INFINITE) : 1;
            buffer->SetReaderAsleep(false);
        }
        if (r == POKER_WAIT_FAILED)
            continue;
        if (r != 0 && r != 1 && r != POKER_WAIT_TIMEOUT)
            return;
        const bool stopAsked = r == 0;
        if (r == 1)
            logger->m_pPushEvent->Reset();
        // Lines are taken and written under the streamer lock, so a crash
        // flush that gets the lock finds no line taken but unwritten.
        bool wrote = false;
        for (;;) {
            std::lock_guard<CSignalSafeMutex> s(s_streamerMutex);
            const size_t n = buffer->PopBatch(lines, tails, kDrainBatch);
            if (n == 0)
                break;
            for (size_t i = 0; i < n; ++i) {
                if (tails[i]) {
                    AppendTail(tails[i], lines[i]);
                    tails[i] = nullptr;
                }
                if (m_pStreamer)
                    m_pStreamer->LogBytes(lines[i].data(), lines[i].size());
            }
            wrote = true;
        }
        if (stopAsked)
            return;
        lingering = wrote;
    }
}

void CLogger::Stop()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    CLogger* logger = m_pInstance.load();
    if (!logger)
        return;
    logger->m_pStopEvent->Set();
    if (m_pPopThread) {
        if (m_pPopThread->joinable() && m_pPopThread->get_id() != std::this_thread::get_id())
            m_pPopThread->join();
        else if (m_pPopThread->joinable())
            m_pPopThread->detach();
        delete m_pPopThread;
        m_pPopThread = nullptr;
    }
    logger->m_pStopEvent->Reset();

    // Log calls already inside the buffer finish before it goes.
    CRingBuffer* buffer = m_pRingBuffer.exchange(nullptr);
    while (s_inFlight.load() != 0)
        std::this_thread::yield();
    delete buffer;

    CLogStreamer* streamer;
    {
        std::lock_guard<CSignalSafeMutex> s(s_streamerMutex);
        streamer = m_pStreamer;
        m_pStreamer = nullptr;
    }
    delete streamer;
}

void CLogger::SetUploadQueue(CLogUploadQueuePtr queue)
{
    if (!m_pInstance.load())
        return;
    std::lock_guard<CSignalSafeMutex> s(s_streamerMutex);
    if (m_pStreamer)
        m_pStreamer->SetUploadQueue(queue);
}

void CLogger::SetLogEnabled(bool enabled)
{
    m_bLogEnabled.store(enabled, std::memory_order_relaxed);
}

bool CLogger::GetLogEnabled()
{
    return m_bLogEnabled.load(std::memory_order_relaxed);
}

void CLogger::Log(const char* line)
{
    if (line)
        LogBytes(line, std::strlen(line));
}

void CLogger::LogBytes(const char* line, size_t size, LogLineTail* tail)
{
    s_inFlight.fetch_add(1);
    if (m_pInstance.load(std::memory_order_relaxed)) {
        if (CRingBuffer* buffer = m_pRingBuffer.load())
            buffer->Push(line, size, tail);
    }
    s_inFlight.fetch_sub(1);
}

void CLogger::LogFormatted(int module, int level, const char* fmt, va_list args, LogLineTail* tail)
{
    thread_local char t_buffer[kLineBufferSize];
    char* buffer = t_buffer;
    const int p = printMessagePrefix(buffer, kExtraBufferSize, static_cast<ELoggerModules>(module),
                                     static_cast<ELoggerLevels>(level));
    const bool prefixOk = p > 0 && p < kExtraBufferSize;
    va_list again;
    va_copy(again, args);
    const int start = prefixOk ? p : 0;
    const int n = std::vsnprintf(buffer + start, size_t(kLineBufferSize - start), fmt, args);
    if (n <= 0) {
        LogBytes(kSizeFailure, sizeof(kSizeFailure) - 1);
    } else if (!prefixOk) {
        LogBytes(kPrefixFailure, sizeof(kPrefixFailure) - 1);
    } else if (p + n < kLineBufferSize) {
        LogBytes(buffer, size_t(p + n), tail);
    } else {
        std::string big(size_t(p + n + 1), '\0');
        std::memcpy(&big[0], buffer, size_t(p));
        const int m = std::vsnprintf(&big[size_t(p)], size_t(n + 1), fmt, again);
        if (m > 0)
            LogBytes(big.data(), size_t(p + std::min(m, n)), tail);
    }
    va_end(again);
}

void CLogger::LogFlush()
{
    // No m_Mutex here: the crashing thread may hold it.
    if (!m_pInstance.load())
        return;
    s_inFlight.fetch_add(1);
    if (s_streamerMutex.TryLockFromSignal(200)) {
        if (CRingBuffer* buffer = m_pRingBuffer.load())
            buffer->DrainFromSignal(&SignalSink, m_pStreamer, 200);
        s_streamerMutex.unlock();
    }
    s_inFlight.fetch_sub(1);
}

void CLogger::SendLastLogFileToUpload()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_pInstance.load())
        return;
    std::lock_guard<CSignalSafeMutex> s(s_streamerMutex);
    if (m_pStreamer)
        m_pStreamer->SendLastLogFileToUpload();
}

void CLogger::EnableModules(int mask)
{
    if (m_pInstance.load())
        m_iActiveModules.fetch_or(mask);
}

void CLogger::DisableModules(int mask)
{
    if (m_pInstance.load())
        m_iActiveModules.fetch_and(~mask);
}

void CLogger::SetModules(int mask)
{
    if (m_pInstance.load())
        m_iActiveModules.store(mask);
}

void CLogger::ResetModules()
{
    if (m_pInstance.load())
        m_iActiveModules.store(LOGGER_MODULES_ALL);
}

void CLogger::EnableLevels(int mask)
{
    if (m_pInstance.load())
        m_iActiveLevels.fetch_or(mask);
}

void CLogger::DisableLevels(int mask)
{
    if (m_pInstance.load())
        m_iActiveLevels.fetch_and(~mask);
}

void CLogger::SetLevels(int mask)
{
    if (m_pInstance.load())
        m_iActiveLevels.store(mask);
}

void CLogger::ResetLevels()
{
    if (m_pInstance.load())
        m_iActiveLevels.store(LOGGER_LEVELS_ALL);
}

int CLogger::GetActiveModules()
{
    return m_iActiveModules.load(std::memory_order_relaxed);
}

int CLogger::GetActiveLevels()
{
    return m_iActiveLevels.load(std::memory_order_relaxed);
}

void CLogger::SetLogStream(ELoggerStreams kind)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_pInstance.load())
        return;
    {
        std::lock_guard<CSignalSafeMutex> s(s_streamerMutex);
        if (!m_pStreamer)
            return;
    }
    CLogStreamer* fresh = CLogStreamer::createLogStreamer(kind, false);
    CLogStreamer* old;
    {
        std::lock_guard<CSignalSafeMutex> s(s_streamerMutex);
        old = m_pStreamer;
        m_pStreamer = fresh;
    }
    delete old;
}

std::wstring CLogger::GetCurrentLogFile()
{
    std::lock_guard<CSignalSafeMutex> s(s_streamerMutex);
    if (auto* file = dynamic_cast<CFileStreamer*>(m_pStreamer))
        return file->GetCurrentLogFile();
    return std::wstring();
}

std::thread::native_handle_type CLogger::DrainThreadHandle()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_pPopThread ? m_pPopThread->native_handle() : std::thread::native_handle_type();
}
