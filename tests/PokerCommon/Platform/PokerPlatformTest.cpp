#include "PokerCommon/Platform/CMacOSNative.h"
#include "PokerCommon/Platform/PokerPlatform.h"
#include "PokerCommon/Platform/SettingHelper.h"
#include "platform/AppDataFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ctime>
#include <regex>

TEST(PokerPlatform, LocalTimeSplitsAtTheMillisecond)
{
    // 00:00:00.999 local time on 5 January 2027.
    struct tm t {};
    t.tm_year = 2027 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_isdst = -1;
    const int64_t midnight = int64_t(mktime(&t));
    const struct { int64_t us; int h, mi, s, ms; } cases[] = {
        {midnight * 1000000 + 999000, 0, 0, 0, 999},
        {midnight * 1000000 + 999999, 0, 0, 0, 999},
        {midnight * 1000000 + 1000, 0, 0, 0, 1},
        {(midnight + 3723) * 1000000 + 45000, 1, 2, 3, 45},
    };
    for (const auto& c : cases) {
        int y, mo, d, h, mi, s, ms;
        PokerSplitLocalTime(c.us, y, mo, d, h, mi, s, ms);
        EXPECT_EQ(y, 2027);
        EXPECT_EQ(mo, 1);
        EXPECT_EQ(d, 5);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(mi, c.mi);
        EXPECT_EQ(s, c.s);
        EXPECT_EQ(ms, c.ms);
    }
    int y, mo, d, h, mi, s, ms;
    PokerGetLocalTime(y, mo, d, h, mi, s, ms);
    EXPECT_GE(y, 2024);
    EXPECT_TRUE(ms >= 0 && ms <= 999);
}

TEST(PokerPlatform, StringConversions)
{
    EXPECT_EQ(ToWString("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x82\xa1"), std::wstring(L"a\u00e9\u20ac\U0001F0A1"));
    EXPECT_EQ(ToUTF8String(L"a\u00e9\u20ac\U0001F0A1"), "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x82\xa1");
    // Invalid UTF-8 becomes replacement characters.
    EXPECT_EQ(ToWString("a\xff" "b"), std::wstring(L"a\uFFFDb"));
    // A zero element ends the wide text.
    std::wstring withZero = L"ab";
    withZero.push_back(L'\0');
    withZero += L"cd";
    EXPECT_EQ(ToUTF8String(withZero), "ab");
    EXPECT_EQ(ToWString(""), L"");
}

TEST(PokerPlatform, SoftwareSerialIsSevenBase32DigitsAndFourDecimals)
{
    const struct { int64_t t; unsigned r; const char* expected; } cases[] = {
        {0, 0, "00000000000"},
        {31, 12345, "v0000002345"},
        {32 + 2 * 1024, 7, "0120000" "0007"},
        {(int64_t(1) << 35) - 1, 9999, "vvvvvvv9999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeSoftwareSerial(c.t, c.r), c.expected);
    const std::string serial = GetSoftwareSerial();
    EXPECT_TRUE(std::regex_match(serial, std::regex("[0-9a-v]{7}[0-9]{4}"))) << serial;
}

TEST(PokerPlatform, IdentityTexts)
{
    EXPECT_EQ(SettingHelper::GetDeviceType(), "PC");
    EXPECT_EQ(SettingHelper::GetDeviceFamily(), "MacOS");
    std::string os;
    EXPECT_TRUE(GetOSDisplayString(os));
    EXPECT_EQ(os, "MacOS " + SettingHelper::GetSystemVersion());
    std::string host;
    EXPECT_TRUE(GetHostName(host));
    EXPECT_EQ(host, CMacOSNative::GetDeviceModel());
    EXPECT_TRUE(std::regex_match(GetHardwareSerial(),
                                 std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")))
        << GetHardwareSerial();
    EXPECT_EQ(GetPokerThreadID(), 0);
    EXPECT_EQ(SettingHelper::GetDeviceLanguage(), "");
    std::string untouched = "keep";
    EXPECT_TRUE(GetDLLVersion("x", untouched));
    EXPECT_EQ(untouched, "keep");
}

TEST(PokerPlatform, ApplicationPathFollowsTheDataFolder)
{
    QTemporaryDir dir;
    platform::SetAppDataFolderOverride(dir.path() + "/");
    EXPECT_EQ(PokerGetApplicationPath(), dir.path().toStdWString());
    platform::SetAppDataFolderOverride(QString());
    const std::wstring system = PokerGetApplicationPath();
    EXPECT_FALSE(system.empty());
    EXPECT_NE(system.back(), L'/');
}
