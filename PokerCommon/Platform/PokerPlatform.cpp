#include "PokerCommon/Platform/PokerPlatform.h"

#include "PokerCommon/Platform/SettingHelper.h"
#include "platform/AppDataFolder.h"

#include <QMessageLogger>
#include <QString>
#include <QThread>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

std::wstring PokerGetApplicationPath()
{
    return ToWString(platform::AppDataFolder().toUtf8().toStdString());
}

void PokerSplitLocalTime(int64_t us, int& year, int& month, int& day, int& hour, int& minute,
                         int& second, int& millisecond)
{
    // Floor division keeps moments before the epoch on the right second.
    int64_t secs = us / 1000000;
    if (us % 1000000 < 0)
        --secs;
    time_t t = static_cast<time_t>(secs);
    struct tm tmv {};
    localtime_r(&t, &tmv);
    year = tmv.tm_year + 1900;
    month = tmv.tm_mon + 1;
    day = tmv.tm_mday;
    hour = tmv.tm_hour;
    minute = tmv.tm_min;
    second = tmv.tm_sec;
    double ms = std::floor((static_cast<double>(us) / 1000000.0) * 1000.0);
    millisecond = static_cast<int>(std::fmod(ms, 1000.0));
    if (millisecond < 0)
        millisecond += 1000;
}

void PokerGetLocalTime(int& year, int& month, int& day, int& hour, int& minute, int& second,
                       int& millisecond)
{
    auto now = std::chrono::time_point_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now());
    PokerSplitLocalTime(now.time_since_epoch().count(), year, month, day, hour, minute, second,
                        millisecond);
}

std::string ToUTF8String(const std::wstring& text)
{
    static_assert(sizeof(wchar_t) == 4, "wide strings hold UCS-4");
    // Up to the first zero element.
    size_t n = 0;
    while (n < text.size() && text[n] != 0)
        ++n;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(text.data()), qsizetype(n))
        .toUtf8()
        .toStdString();
}

std::wstring ToWString(const std::string& text)
{
    QList<uint> cps = QString::fromUtf8(text.data(), qsizetype(text.size())).toUcs4();
    std::wstring out;
    out.reserve(size_t(cps.size()));
    for (uint c : cps)
        out.push_back(static_cast<wchar_t>(c));
    return out;
}

void PokerSleep(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void PokerOutputDebugString(const char* text)
{
    QMessageLogger(nullptr, 0, nullptr, "default").debug("%s", text ? text : "");
}

long GetPokerThreadID()
{
    return 0;
}

bool GetOSDisplayString(std::string& out)
{
    out = SettingHelper::GetDeviceFamily() + " " + SettingHelper::GetSystemVersion();
    return true;
}

bool GetHostName(std::string& out)
{
    return SettingHelper::GetHostName(out);
}

std::string GetHardwareSerial()
{
    return SettingHelper::GetHardwareSerial();
}

std::string MakeSoftwareSerial(int64_t t, unsigned r)
{
    static const char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    char digits[8];
    for (int i = 0; i < 7; ++i)
        digits[i] = kAlphabet[(static_cast<uint64_t>(t) >> (5 * i)) & 0x1F];
    digits[7] = 0;
    char out[32];
    std::snprintf(out, sizeof(out), "%s%04u", digits, r % 10000u);
    return out;
}

std::string GetSoftwareSerial()
{
    time_t t = time(nullptr);
    srand(static_cast<unsigned>(static_cast<uint64_t>(t) + static_cast<uint64_t>(clock())));
    return MakeSoftwareSerial(static_cast<int64_t>(t), static_cast<unsigned>(rand()));
}

void GetPlatforSpecificInfo(int&, int&, int&, int&, int&, int&, int&, int&, int&, int&,
                            std::string&)
{
}

bool GetDLLVersion(const std::string&, std::string&)
{
    return true;
}

bool HelperGetProductInfoType(int, int, std::string&)
{
    return true;
}

bool CreateURIHandler(const std::string&)
{
    return true;
}

bool CreateURIHandler(const std::string&, const std::string&)
{
    return true;
}

bool CreateURIHandler(const std::string&, const std::string&, const std::string&)
{
    return true;
}
