#pragma once

#include <string>

// Report channels of PokerAssert; callers OR together the configured masks.
struct SReportType
{
    enum EChannel
    {
        ERT_LOG = 1,
        ERT_SERVER = 2,
        ERT_POPUP = 4,
    };

    // Set by the configuration loader from "assert_masks" ("info", "warn",
    // "error"); 0 until the configuration has been loaded once.
    static int iReportLogMask;
    static int iReportChannelMask;
    static int iReportPopupMask;
};

extern "C" {
// Returns the condition; when it is false the report goes to the channels of
// reportMask (log, server debug message, pop-up). Never throws or aborts.
__attribute__((visibility("default"), format(printf, 9, 10))) int PokerAssert(
    bool condition, int logModule, int logLevel, int reportMask, int code,
    const char* function, const char* file, int line, const char* format, ...);
}

// Severity text of a log level bit ("ASSERT ERROR", ...), empty for others.
const char* PokerAssertSeverityText(int logLevel);

// Shows a report's pop-up (title: the severity text). The central handler
// installs it when it is built; without one, pop-up reports are dropped.
using PokerAssertPopup = void (*)(const std::string& title, const std::string& text);
void SetPokerAssertPopup(PokerAssertPopup popup);
