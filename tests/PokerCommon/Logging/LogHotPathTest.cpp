// The logger on busy threads: lines whose costly part is built by the drain
// thread, the wake-up rules of the line buffer, the line-level check callers
// use to skip building arguments, and the prefix built without a local-time
// split per line.
#include "LogTestSupport.h"

#include "PokerCommon/Logging/CLogger.h"
#include "PokerCommon/Logging/CRingBuffer.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Logging/LogPrefix.h"
#include "PokerCommon/Logging/LogTail.h"
#include "PokerCommon/Platform/PokerPlatform.h"
#include "platform/AppDataFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace logtest;

namespace {

class LogHotPathTest : public CLogFolderFixture
{
protected:
    // The message parts (behind the prefix's bar) of every line.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> out;
        for (const std::string& line : AllLines()) {
            const size_t bar = line.find('|');
            out.push_back(bar == std::string::npos ? line : line.substr(bar + 1));
        }
        return out;
    }
};

} // namespace

// The tail runs once, on the drain thread, and its text ends the line in the
// line's own place; a line that is not written never runs its tail.
TEST_F(LogHotPathTest, TailEndsItsLineInPlaceAndRunsOnlyForWrittenLines)
{
    LogStart(LOGGER_STREAM_FILE, false);
    std::atomic<int> runs{0};
    std::thread::id ranOn;
    LogDisableLevels(LOGGER_LEVEL_EBG);
    Log(1, 8, "before\n");
    LogWithTail(
        1, 64, [&](std::string& line) { ++runs; line += "masked\n"; }, "%s : classID == %d\n", "off", 1);
    LogEnableLevels(LOGGER_LEVEL_EBG);
    LogWithTail(
        1, 64,
        [&](std::string& line) {
            ++runs;
            ranOn = std::this_thread::get_id();
            line += "{ \"a\": 1 }\n";
        },
        "%s : classID == %d\n", "dump", 10029);
    LogEnabled(0);
    LogWithTail(
        1, 64, [&](std::string& line) { ++runs; line += "x\n"; }, "disabled\n");
    LogEnabled(1);
    // A tail that throws leaves the line as formatted; later lines go on.
    LogWithTail(
        1, 64, [](std::string&) { throw std::runtime_error("render"); }, "thrown\n");
    Log(1, 8, "after\n");
    LogStop();

    EXPECT_EQ(Messages(), (std::vector<std::string>{"before\n", "dump : classID == 10029\n{ \"a\": 1 }\n",
                                                    "thrown\n", "after\n"}));
    EXPECT_EQ(runs.load(), 1);
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST_F(LogHotPathTest, WantedFollowsTheMasterSwitchModulesAndLevels)
{
    LogStart(LOGGER_STREAM_FILE, false);
    struct Case { bool enabled; int modules; int levels; int module; int level; bool wanted; };
    const Case cases[] = {
        {true, LOGGER_MODULES_ALL, LOGGER_LEVELS_ALL, 1, 64, true},
        {false, LOGGER_MODULES_ALL, LOGGER_LEVELS_ALL, 1, 64, false},
        {true, LOGGER_MODULES_ALL, LOGGER_LEVELS_ALL & ~64, 1, 64, false},
        {true, LOGGER_MODULES_ALL & ~1, LOGGER_LEVELS_ALL, 1, 64, false},
        {true, 64, 8, 64, 8, true},
        {true, 64, 8, 1, 8, false},
    };
    for (const Case& c : cases) {
        LogEnabled(c.enabled ? 1 : 0);
        LogSetModules(c.modules);
        LogSetLevels(c.levels);
        EXPECT_EQ(LogWanted(c.module, c.level), c.wanted)
            << c.enabled << " " << c.modules << " " << c.levels << " " << c.module << " " << c.level;
    }
}

// The reader is woken for the first line into an empty buffer while it
// sleeps, and for a buffer half full while it lingers; other lines wake no one.
TEST(RingBufferWake, PushEventOnlyWhereTheReaderNeedsIt)
{
    CPokerSharedPointer<CPokerEvent> event(new CPokerEvent(true, false));
    CRingBuffer buffer(8, event);
    auto setAndReset = [&] {
        const bool set = event->Wait(0) == POKER_WAIT_OBJECT_0;
        event->Reset();
        return set;
    };
    struct Step { bool asleep; int pops; bool expectSet; const char* what; };
    const Step steps[] = {
        {true, 0, true, "first line, reader asleep"},
        {true, 0, false, "second line: buffer not empty"},
        {true, 2, true, "emptied, reader asleep again"},
        {false, 1, false, "emptied, reader lingering"},
        {false, 0, false, "2 lines"},
        {false, 0, false, "3 lines"},
        {false, 0, true, "4 lines: half of 8"},
        {false, 0, false, "5 lines"},
    };
    std::string line;
    for (const Step& s : steps) {
        for (int i = 0; i < s.pops; ++i)
            ASSERT_TRUE(buffer.PopInto(line)) << s.what;
        buffer.SetReaderAsleep(s.asleep);
        buffer.Push(std::string("l\n"));
        EXPECT_EQ(setAndReset(), s.expectSet) << s.what;
    }
}

// Tails travel with their lines and leave with them; a crash flush, which
// may not allocate, hands over the formatted part only.
TEST(RingBufferWake, TailsLeaveWithTheirLinesAndCrashFlushSkipsThem)
{
    CPokerSharedPointer<CPokerEvent> event(new CPokerEvent(true, false));
    CRingBuffer buffer(2, event);
    LogLineTail tail = [](std::string& l) { l += "tail\n"; };
    buffer.Push("a ", 2, &tail);
    EXPECT_FALSE(tail);   // taken over
    buffer.Push(std::string("b\n"));
    std::string line;
    LogLineTail out;
    ASSERT_TRUE(buffer.PopInto(line, &out));
    ASSERT_TRUE(out);
    out(line);
    EXPECT_EQ(line, "a tail\n");
    ASSERT_TRUE(buffer.PopInto(line, &out));
    EXPECT_FALSE(out);
    EXPECT_EQ(line, "b\n");

    // A slot reused by a line without tail no longer carries the old one.
    tail = [](std::string& l) { l += "old\n"; };
    buffer.Push("c ", 2, &tail);
    ASSERT_TRUE(buffer.PopInto(line));   // popped without taking the tail
    buffer.Push(std::string("d\n"));
    buffer.Push(std::string("e\n"));
    ASSERT_TRUE(buffer.PopInto(line, &out));
    EXPECT_EQ(line, "d\n");
    EXPECT_FALSE(out);

    tail = [](std::string& l) { l += "never\n"; };
    buffer.Push("f ", 2, &tail);
    static std::vector<std::string> seen;
    seen.clear();
    EXPECT_EQ(buffer.DrainFromSignal(
                  [](void*, const char*, size_t, const char* l, size_t n) { seen.emplace_back(l, n); }, nullptr, 10),
              2);
    EXPECT_EQ(seen, (std::vector<std::string>{"e\n", "f "}));
}

// The prefix of the current moment is what the fixed-moment form prints for
// the same local time, and a buffer too small gets snprintf's truncation.
TEST(LogPrefixNow, MatchesTheFixedMomentFormAndTruncatesLikeSnprintf)
{
    int checked = 0;
    for (int attempt = 0; attempt < 200 && checked < 3; ++attempt) {
        int y1, mo1, d1, h1, mi1, s1, ms1, y2, mo2, d2, h2, mi2, s2, ms2;
        PokerGetLocalTime(y1, mo1, d1, h1, mi1, s1, ms1);
        char now[100];
        const int n = printMessagePrefix(now, sizeof(now), LOGGER_MODULE_TBL, LOGGER_LEVEL_EBG);
        PokerGetLocalTime(y2, mo2, d2, h2, mi2, s2, ms2);
        if (y1 != y2 || mo1 != mo2 || d1 != d2 || h1 != h2 || mi1 != mi2 || s1 != s2 || ms1 != ms2)
            continue;   // the clock moved on in between
        char expected[100];
        const int m = printMessagePrefixAt(expected, sizeof(expected), LOGGER_MODULE_TBL, LOGGER_LEVEL_EBG, y1,
                                           mo1, d1, h1, mi1, s1, ms1, CurrentThreadText());
        EXPECT_STREQ(now, expected);
        EXPECT_EQ(n, m);
        ++checked;
    }
    EXPECT_EQ(checked, 3);

    for (int size : {1, 10, 25}) {
        char small[32];
        std::memset(small, 'z', sizeof(small));
        const int n = printMessagePrefix(small, size, LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG);
        char full[100];
        const int m = printMessagePrefix(full, sizeof(full), LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG);
        EXPECT_EQ(n, m) << size;
        EXPECT_EQ(std::strlen(small), size_t(size - 1)) << size;
        // Fixed widths up to the thread: the truncated text has the full
        // one's separators in the same places.
        for (int i = 0; i < size - 1; ++i)
            if (!std::isdigit(static_cast<unsigned char>(full[i])))
                EXPECT_EQ(small[i], full[i]) << size << " at " << i;
        EXPECT_EQ(small[size], 'z') << size;
    }
}

// The drain's batches keep the order, the overwrite notice on the line after
// the drop and each line's tail, across batch borders.
TEST(RingBufferWake, BatchesKeepOrderNoticeAndTails)
{
    CPokerSharedPointer<CPokerEvent> event(new CPokerEvent(true, false));
    CRingBuffer buffer(4, event);
    for (const char* l : {"1\n", "2\n", "3\n"})
        buffer.Push(std::string(l));
    LogLineTail tail = [](std::string& l) { l += "+t\n"; };
    buffer.Push("4", 1, &tail);
    buffer.Push(std::string("5\n"));   // drops 1
    std::vector<std::string> lines(1, "old storage");
    std::vector<LogLineTail> tails;
    std::vector<std::string> seen;
    size_t n;
    while ((n = buffer.PopBatch(lines, tails, 3)) > 0) {
        ASSERT_LE(n, 3u);
        for (size_t i = 0; i < n; ++i) {
            if (tails[i]) {
                tails[i](lines[i]);
                tails[i] = nullptr;
            }
            seen.push_back(lines[i]);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{std::string(CRingBuffer::OverwriteNotice()) + "2\n", "3\n", "4+t\n",
                                              "5\n"}));
    EXPECT_TRUE(buffer.Empty());
}
