#include "PokerCommon/Logging/LogPrefix.h"

#include "PokerCommon/Platform/PokerPlatform.h"

#include <cstdio>
#include <cstring>
#include <locale>
#include <sstream>
#include <thread>

const char* GetModuleString(ELoggerModules module)
{
    switch (static_cast<int>(module)) {
    case 1: return "CMN";
    case 2: return "SHR";
    case 4: return "TPR";
    case 8: return "PM";
    case 16: return "LBY";
    case 32: return "TRN";
    case 64: return "TBL";
    case 512: return "LGN";
    case 1024: return "CGS";
    case 2048: return "CGC";
    case 4096: return "TMM";
    default: return "UNKNOWN";
    }
}

const char* GetLevelString(ELoggerLevels level)
{
    switch (static_cast<int>(level)) {
    case 1: return "ERR";
    case 2: return "WRN";
    case 4: return "INF";
    case 8: return "DBG";
    case 16: return "PRT";
    case 32: return "SCK";
    case 64: return "EBG";
    default: return "UNKNOWN";
    }
}

const char* CurrentThreadText()
{
    // Formatted once per thread: the stream costs more than the rest of a line.
    thread_local char text[40] = {0};
    if (!text[0]) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << std::this_thread::get_id();
        std::strncpy(text, out.str().c_str(), sizeof(text) - 1);
    }
    return text;
}

int printMessagePrefixAt(char* buffer, int size, ELoggerModules module, ELoggerLevels level,
                         int year, int month, int day, int hour, int minute, int second,
                         int millisecond, const char* threadText)
{
    return std::snprintf(buffer, size_t(size), "%2d.%.2d.%.2d %.2d:%.2d:%.2d:%.3d %s %s th(%s)|",
                         day, month, year - 2000, hour, minute, second, millisecond,
                         GetModuleString(module), GetLevelString(level), threadText);
}

int printMessagePrefix(char* buffer, int size, ELoggerModules module, ELoggerLevels level)
{
    int year, month, day, hour, minute, second, millisecond;
    PokerGetLocalTime(year, month, day, hour, minute, second, millisecond);
    return printMessagePrefixAt(buffer, size, module, level, year, month, day, hour, minute,
                                second, millisecond, CurrentThreadText());
}
