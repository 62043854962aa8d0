#include "PokerCommon/Application/PokerAssert.h"

int SReportType::iReportLogMask = 0;
int SReportType::iReportChannelMask = 0;
int SReportType::iReportPopupMask = 0;

const char* PokerAssertSeverityText(int logLevel)
{
    switch (logLevel) {
    case 1: return "ASSERT ERROR";
    case 2: return "ASSERT WARNING";
    case 4: return "ASSERT INFO";
    default: return "";
    }
}

int PokerAssert(bool condition, int, int, int, int, const char*, const char*, int, const char*, ...)
{
    return condition;
}
