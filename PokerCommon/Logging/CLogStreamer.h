#pragma once
// Where the logger's drain thread puts each finished line.
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Logging/LogUploadQueue.h"

#include <cstddef>

// Writes all bytes to a descriptor with write(2) only, so the crash path may
// call it; gives up silently on an error other than EINTR.
void LogWriteAll(int fd, const char* data, size_t size);

class CLogStreamer
{
public:
    virtual ~CLogStreamer() = default;
    virtual void Log(const char* line) = 0;
    virtual void Flush() = 0;
    virtual void SetUploadQueue(CLogUploadQueuePtr queue) {}
    virtual void SendLastLogFileToUpload() {}
    // Writes one line (notice, if any, in front) from a crash handler: only
    // async-signal-safe calls, no allocation, no blocking lock. False when the
    // streamer cannot do that.
    virtual bool WriteFromSignal(const char* notice, size_t noticeSize, const char* line,
                                 size_t lineSize)
    {
        return false;
    }
    // Gives the streamer's own length-aware write, so lines with embedded
    // zero bytes are written whole. Defaults to Log.
    virtual void LogBytes(const char* line, size_t size) { Log(line); }

    // 2 debug channel, 4 log file (plain: unencrypted), 8 and 16 standard
    // output; anything else gives null. The caller owns the result.
    static CLogStreamer* createLogStreamer(ELoggerStreams kind, bool plain);
};

class COutputDebugStreamer : public CLogStreamer
{
public:
    void Log(const char* line) override;
    void Flush() override {}
    // True on the thread while it hands a line to Qt's debug channel: Qt's
    // message handler routes that message back into Log, which must drop it.
    static bool InsideDebugOutput();
};

class CStdOutStreamer : public CLogStreamer
{
public:
    void Log(const char* line) override;
    void LogBytes(const char* line, size_t size) override;
    void Flush() override;
    bool WriteFromSignal(const char* notice, size_t noticeSize, const char* line,
                         size_t lineSize) override;
};

class CMobileStreamer : public CStdOutStreamer
{
};
