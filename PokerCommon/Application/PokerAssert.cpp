#include "PokerCommon/Application/PokerAssert.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/ICommonHandlerFaces.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

int SReportType::iReportLogMask = 0;
int SReportType::iReportChannelMask = 0;
int SReportType::iReportPopupMask = 0;

namespace {
std::atomic<PokerAssertPopup> s_popup{nullptr};
} // namespace

void SetPokerAssertPopup(PokerAssertPopup popup)
{
    s_popup.store(popup);
}

namespace {

// vsnprintf into a string of the exact length; false on a formatting error.
bool FormatText(std::string& out, const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0)
        return false;
    out.assign(size_t(length) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(size_t(length));
    return true;
}

bool FormatText(std::string& out, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const bool ok = FormatText(out, format, args);
    va_end(args);
    return ok;
}

} // namespace

const char* PokerAssertSeverityText(int logLevel)
{
    switch (logLevel) {
    case 1: return "ASSERT ERROR";
    case 2: return "ASSERT WARNING";
    case 4: return "ASSERT INFO";
    default: return "";
    }
}

int PokerAssert(bool condition, int logModule, int logLevel, int reportMask, int code, const char* function,
                const char* file, int line, const char* format, ...)
{
    if (condition)
        return condition;

    const char* severity = PokerAssertSeverityText(logLevel);
    const std::string version = getPokerConfigInstance()->GetValue("client-version");
    const std::string location = "at line " + std::to_string(line);

    std::string message;
    if (format) {
        va_list args;
        va_start(args, format);
        const bool ok = FormatText(message, format, args);
        va_end(args);
        if (!ok)
            return false;
    }

    std::string header;
    std::string report;
    if (!FormatText(header, "|%s + %s(%s:%s) %s-%s:%s|", severity, std::to_string(code).c_str(), "Mac OS",
                    version.c_str(), file ? file : "", function ? function : "", location.c_str()) ||
        !FormatText(report, "%s %s\n", header.c_str(), message.c_str()) || report.empty())
        return false;

    if (reportMask & SReportType::ERT_LOG)
        Log(logModule, logLevel, "%s", report.c_str());
    if (reportMask & SReportType::ERT_SERVER) {
        if (ICommonHandlerConnectionServices* services = GetCommonHandlerServices())
            services->SendDebugToServer(report);
    }
    if (reportMask & SReportType::ERT_POPUP) {
        if (PokerAssertPopup popup = s_popup.load())
            popup(severity, report);
    }
    return false;
}
