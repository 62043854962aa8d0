#include "PokerCommon/Logging/CFileStreamer.h"
#include "PokerCommon/Logging/LogPrefix.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <thread>

TEST(LogTags, ModuleTagsFollowTheModuleBits)
{
    const struct { int bit; const char* tag; } cases[] = {
        {1, "CMN"},  {2, "SHR"},   {4, "TPR"},    {8, "PM"},     {16, "LBY"},
        {32, "TRN"}, {64, "TBL"},  {128, "UNKNOWN"}, {256, "UNKNOWN"}, {512, "LGN"},
        {1024, "CGS"}, {2048, "CGC"}, {4096, "TMM"}, {3, "UNKNOWN"}, {0, "UNKNOWN"},
        {8192, "UNKNOWN"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(GetModuleString(static_cast<ELoggerModules>(c.bit)), c.tag) << c.bit;
}

TEST(LogTags, LevelTagsFollowTheLevelBits)
{
    const struct { int bit; const char* tag; } cases[] = {
        {1, "ERR"}, {2, "WRN"}, {4, "INF"}, {8, "DBG"}, {16, "PRT"},
        {32, "SCK"}, {64, "EBG"}, {128, "UNKNOWN"}, {3, "UNKNOWN"}, {0, "UNKNOWN"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(GetLevelString(static_cast<ELoggerLevels>(c.bit)), c.tag) << c.bit;
}

TEST(LogPrefix, FieldsArePaddedAsSpecified)
{
    const struct {
        int year, month, day, hour, minute, second, ms, module, level;
        const char* thread;
        const char* expected;
    } cases[] = {
        {2027, 1, 5, 9, 4, 3, 7, 1, 8, "0x1a2b", " 5.01.27 09:04:03:007 CMN DBG th(0x1a2b)|"},
        {2027, 12, 31, 23, 59, 59, 999, 64, 1, "42", "31.12.27 23:59:59:999 TBL ERR th(42)|"},
        {2030, 6, 10, 0, 0, 0, 0, 128, 64, "7", "10.06.30 00:00:00:000 UNKNOWN EBG th(7)|"},
        {2001, 2, 1, 12, 30, 5, 50, 4096, 32, "t", " 1.02.01 12:30:05:050 TMM SCK th(t)|"},
    };
    for (const auto& c : cases) {
        char buffer[100];
        int n = printMessagePrefixAt(buffer, sizeof(buffer), static_cast<ELoggerModules>(c.module),
                                     static_cast<ELoggerLevels>(c.level), c.year, c.month, c.day,
                                     c.hour, c.minute, c.second, c.ms, c.thread);
        EXPECT_STREQ(buffer, c.expected);
        EXPECT_EQ(n, int(std::string(c.expected).size()));
    }
}

TEST(LogPrefix, CurrentPrefixNamesTheCallingThread)
{
    char a[100];
    int n = printMessagePrefix(a, sizeof(a), LOGGER_MODULE_LBY, LOGGER_LEVEL_INF);
    ASSERT_GT(n, 0);
    ASSERT_LT(n, 100);
    std::string text(a);
    EXPECT_NE(text.find(" LBY INF th("), std::string::npos);
    EXPECT_EQ(text.back(), '|');
    std::string other;
    std::thread([&] { other = CurrentThreadText(); }).join();
    EXPECT_NE(other, CurrentThreadText());
    EXPECT_FALSE(other.empty());
}

TEST(LogFileName, NameCarriesProcessIdAndLocalStartTime)
{
    const struct { long long pid; int y, mo, d, h, mi, s; const wchar_t* expected; } cases[] = {
        {812, 2027, 1, 5, 9, 4, 3, L"Poker_ProcessId - [812] Date -05-01-27_09-04-03.log"},
        {1, 2031, 12, 31, 23, 59, 58, L"Poker_ProcessId - [1] Date -31-12-31_23-59-58.log"},
        {4194304, 2026, 7, 14, 0, 0, 0, L"Poker_ProcessId - [4194304] Date -14-07-26_00-00-00.log"},
    };
    for (const auto& c : cases) {
        std::wstring name = CFileStreamer::MakeLogFileName(c.pid, c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(name, c.expected);
        EXPECT_TRUE(CFileStreamer::IsLogFileName(name));
    }
}

TEST(LogFileName, OnlyTheClientsOwnFilesAreLogFiles)
{
    const struct { const wchar_t* name; bool own; } cases[] = {
        {L"Poker_ProcessId - [812] Date -05-01-27_09-04-03.log", true},
        {L"Poker_ProcessId - [812] Date -05-01-27_09-04-03_2.log", true},
        {L"Poker_ProcessId - [812] Date -05-01-27_09-04-03.log.bak", false},
        {L"notes.txt", false},
        {L"Poker_something.log", false},
        {L"crash.log", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileStreamer::IsLogFileName(c.name), c.own) << std::string(c.name, c.name + wcslen(c.name));
}
