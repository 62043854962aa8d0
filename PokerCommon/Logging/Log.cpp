#include "PokerCommon/Logging/Log.h"

#include "PokerCommon/Logging/CLogStreamer.h"
#include "PokerCommon/Logging/CLogger.h"
#include "PokerCommon/Logging/LogTail.h"

#include <cstdarg>

extern "C" {

bool LogWanted(int module, int level)
{
    if (!CLogger::GetLogger() || !CLogger::GetLogEnabled())
        return false;
    if ((module & CLogger::GetActiveModules()) == 0 || (level & CLogger::GetActiveLevels()) == 0)
        return false;
    // Qt's message handler feeds Qt messages into Log; a line the debug
    // streamer itself hands to Qt must not come back.
    return !COutputDebugStreamer::InsideDebugOutput();
}

void Log(int module, int level, const char* fmt, ...)
{
    if (!fmt || !*fmt || !LogWanted(module, level))
        return;
    va_list args;
    va_start(args, fmt);
    CLogger::LogFormatted(module, level, fmt, args, nullptr);
    va_end(args);
}

} // extern "C"

void LogWithTail(int module, int level, LogLineTail tail, const char* fmt, ...)
{
    if (!fmt || !*fmt || !LogWanted(module, level))
        return;
    va_list args;
    va_start(args, fmt);
    CLogger::LogFormatted(module, level, fmt, args, tail ? &tail : nullptr);
    va_end(args);
}

extern "C" {

void LogStart(int streamKind, bool plain)
{
    CLogger::Start(static_cast<ELoggerStreams>(streamKind), plain);
}

void LogStop()
{
    CLogger::Stop();
}

void LogFlush()
{
    if (CLogger::GetLogger())
        CLogger::LogFlush();
}

void LogEnabled(int enabled)
{
    CLogger::SetLogEnabled(enabled != 0);
}

void LogSwitchStream(int streamKind)
{
    CLogger::SetLogStream(static_cast<ELoggerStreams>(streamKind));
}

void LogSetUploadQueue(CLogUploadQueuePtr queue)
{
    CLogger::SetUploadQueue(queue);
}

void LogSendLastLogFileToUpload()
{
    if (CLogger::GetLogger())
        CLogger::SendLastLogFileToUpload();
}

void LogEnableModules(int mask) { CLogger::EnableModules(mask); }
void LogDisableModules(int mask) { CLogger::DisableModules(mask); }
void LogSetModules(int mask) { CLogger::SetModules(mask); }
void LogResetModules() { CLogger::ResetModules(); }
void LogEnableLevels(int mask) { CLogger::EnableLevels(mask); }
void LogDisableLevels(int mask) { CLogger::DisableLevels(mask); }
void LogSetLevels(int mask) { CLogger::SetLevels(mask); }
void LogResetLevels() { CLogger::ResetLevels(); }
}
