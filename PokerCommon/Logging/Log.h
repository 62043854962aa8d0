#pragma once
// The process-wide logger's entry points. Any thread may call Log; lines are
// queued and written by one drain thread (see CLogger).

// One bit per area of the client; a caller passes exactly one bit.
enum ELoggerModules : int {
    LOGGER_MODULE_CMN = 1,      // central handler, core, protocol, sockets, Qt messages
    LOGGER_MODULE_SHR = 2,      // shared components
    LOGGER_MODULE_TPR = 4,
    LOGGER_MODULE_PM = 8,
    LOGGER_MODULE_LBY = 16,     // lobby
    LOGGER_MODULE_TRN = 32,     // tournament lobby
    LOGGER_MODULE_TBL = 64,     // table
    LOGGER_MODULE_LGN = 512,    // login
    LOGGER_MODULE_CGS = 1024,   // local casino game server
    LOGGER_MODULE_CGC = 2048,   // casino game client
    LOGGER_MODULE_TMM = 4096,   // toast messages
    LOGGER_MODULES_ALL = 8191
};

// One bit per severity.
enum ELoggerLevels : int {
    LOGGER_LEVEL_ERR = 1,
    LOGGER_LEVEL_WRN = 2,
    LOGGER_LEVEL_INF = 4,
    LOGGER_LEVEL_DBG = 8,
    LOGGER_LEVEL_PRT = 16,      // protocol-layer tracing
    LOGGER_LEVEL_SCK = 32,      // socket tracing
    LOGGER_LEVEL_EBG = 64,      // extended debug (whole messages)
    LOGGER_LEVELS_ALL = 127
};

// Where drained lines go.
enum ELoggerStreams : int {
    LOGGER_STREAM_DEBUG = 2,    // Qt debug channel
    LOGGER_STREAM_FILE = 4,     // the encrypted log file
    LOGGER_STREAM_STDOUT = 8,
    LOGGER_STREAM_MOBILE = 16
};

extern "C" {
// Formats one line behind the date/module/level/thread prefix and queues it.
// The format carries its own line end ("...\n").
void Log(int module, int level, const char* fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
void LogStart(int streamKind, bool plain);
void LogStop();
// Writes out what is queued. Safe to call from a crash signal handler: it
// never blocks on a lock the crashing thread may hold and never allocates.
void LogFlush();
void LogEnabled(int enabled);
// Whether Log would write a line of this module and level now; lets a caller
// skip building costly arguments for a line that would be dropped.
bool LogWanted(int module, int level);
void LogSwitchStream(int streamKind);
void LogSendLastLogFileToUpload();
void LogEnableModules(int mask);
void LogDisableModules(int mask);
void LogSetModules(int mask);
void LogResetModules();
void LogEnableLevels(int mask);
void LogDisableLevels(int mask);
void LogSetLevels(int mask);
void LogResetLevels();
}
// LogSetUploadQueue is declared in PokerCommon/Logging/LogUploadQueue.h, which
// pulls in the shared pointer and queue types.
