#include "PokerCommon/Logging/LogPrefix.h"

#include "PokerCommon/Platform/PokerPlatform.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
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
    const int64_t us = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now())
                           .time_since_epoch()
                           .count();
    int64_t secs = us / 1000000;
    if (us % 1000000 < 0)
        --secs;
    // The date and time up to the second, split and printed once a second per
    // thread: the local-time split takes a process-wide lock every line would
    // otherwise contend for.
    thread_local int64_t t_second = INT64_MIN;
    thread_local char t_dateTime[40];
    thread_local int t_dateTimeLength = -1;
    if (secs != t_second) {
        int year, month, day, hour, minute, second, millisecond;
        PokerSplitLocalTime(us, year, month, day, hour, minute, second, millisecond);
        t_dateTimeLength = std::snprintf(t_dateTime, sizeof(t_dateTime), "%2d.%.2d.%.2d %.2d:%.2d:%.2d:", day, month,
                                         year - 2000, hour, minute, second);
        t_second = secs;
    }
    // The same millisecond as the platform's split gives.
    double ms = std::floor((static_cast<double>(us) / 1000000.0) * 1000.0);
    int millisecond = static_cast<int>(std::fmod(ms, 1000.0));
    if (millisecond < 0)
        millisecond += 1000;

    const char* moduleText = GetModuleString(module);
    const char* levelText = GetLevelString(level);
    const char* threadText = CurrentThreadText();
    const size_t moduleLength = std::strlen(moduleText);
    const size_t levelLength = std::strlen(levelText);
    const size_t threadLength = std::strlen(threadText);
    const size_t total = size_t(t_dateTimeLength) + 3 + 1 + moduleLength + 1 + levelLength + 4 + threadLength + 2;
    if (t_dateTimeLength <= 0 || size_t(t_dateTimeLength) >= sizeof(t_dateTime) || size <= 0 ||
        total >= size_t(size)) {
        // Does not fit: snprintf truncates and tells the full length.
        int year, month, day, hour, minute, second, unused;
        PokerSplitLocalTime(us, year, month, day, hour, minute, second, unused);
        return printMessagePrefixAt(buffer, size, module, level, year, month, day, hour, minute, second,
                                    millisecond, threadText);
    }
    char* out = buffer;
    auto put = [&out](const char* text, size_t length) {
        std::memcpy(out, text, length);
        out += length;
    };
    put(t_dateTime, size_t(t_dateTimeLength));
    *out++ = char('0' + millisecond / 100);
    *out++ = char('0' + millisecond / 10 % 10);
    *out++ = char('0' + millisecond % 10);
    *out++ = ' ';
    put(moduleText, moduleLength);
    *out++ = ' ';
    put(levelText, levelLength);
    put(" th(", 4);
    put(threadText, threadLength);
    put(")|", 2);
    *out = '\0';
    return int(total);
}
