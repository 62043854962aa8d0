#include "PokerCommon/Logging/CLogStreamer.h"

#include "PokerCommon/Logging/CFileStreamer.h"
#include "PokerCommon/Platform/PokerPlatform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
thread_local bool t_insideDebugOutput = false;
} // namespace

void LogWriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

CLogStreamer* CLogStreamer::createLogStreamer(ELoggerStreams kind, bool plain)
{
    switch (static_cast<int>(kind)) {
    case LOGGER_STREAM_DEBUG: return new COutputDebugStreamer();
    case LOGGER_STREAM_FILE: return new CFileStreamer(plain);
    case LOGGER_STREAM_STDOUT: return new CStdOutStreamer();
    case LOGGER_STREAM_MOBILE: return new CMobileStreamer();
    default: return nullptr;
    }
}

void COutputDebugStreamer::Log(const char* line)
{
    t_insideDebugOutput = true;
    PokerOutputDebugString(line);
    t_insideDebugOutput = false;
}

bool COutputDebugStreamer::InsideDebugOutput()
{
    return t_insideDebugOutput;
}

void CStdOutStreamer::Log(const char* line)
{
    if (line)
        std::fputs(line, stdout);
}

void CStdOutStreamer::LogBytes(const char* line, size_t size)
{
    std::fwrite(line, 1, size, stdout);
}

void CStdOutStreamer::Flush()
{
    std::fflush(stdout);
}

bool CStdOutStreamer::WriteFromSignal(const char* notice, size_t noticeSize, const char* line,
                                      size_t lineSize)
{
    if (noticeSize)
        LogWriteAll(STDOUT_FILENO, notice, noticeSize);
    LogWriteAll(STDOUT_FILENO, line, lineSize);
    return true;
}
