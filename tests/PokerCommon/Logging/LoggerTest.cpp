#include "LogTestSupport.h"

#include "PokerCommon/Logging/CFileStreamer.h"
#include "PokerCommon/Logging/CLogger.h"
#include "PokerCommon/Logging/Log.h"
#include "platform/AppDataFolder.h"

#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

using namespace logtest;

namespace {

class LoggerTest : public CLogFolderFixture
{
};

// The message part of a line (behind the prefix's bar).
std::string Message(const std::string& line)
{
    size_t bar = line.find('|');
    return bar == std::string::npos ? line : line.substr(bar + 1);
}

} // namespace

TEST_F(LoggerTest, LinesReachTheEncryptedFileWithTheirTags)
{
    LogStart(LOGGER_STREAM_FILE, false);
    Log(1, 8, "hello %d \n", 42);
    Log(64, 1, "table %s\n", "t1");
    Log(128, 4, "odd module\n");
    Log(3, 2, "two bits\n");
    Log(1, 128, "level outside the mask\n");
    Log(1, 8, "%s", "");   // formats to nothing
    Log(1, 8, "");         // empty format: nothing at all
    LogStop();

    auto lines = AllLines();
    ASSERT_EQ(lines.size(), 5u);
    const std::regex prefix(
        R"(^[ 0-9][0-9]\.[0-9]{2}\.[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{3} ([A-Z]+) ([A-Z]+) th\([^)]+\)\|)");
    const struct { const char* module; const char* level; const char* message; } expected[] = {
        {"CMN", "DBG", "hello 42 \n"},
        {"TBL", "ERR", "table t1\n"},
        {"UNKNOWN", "INF", "odd module\n"},
        {"UNKNOWN", "WRN", "two bits\n"},
    };
    for (size_t i = 0; i < 4; ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(lines[i], m, prefix)) << lines[i];
        EXPECT_EQ(m[1], expected[i].module);
        EXPECT_EQ(m[2], expected[i].level);
        EXPECT_EQ(Message(lines[i]), expected[i].message);
    }
    EXPECT_EQ(lines[4], "!!!!! Logger FAILED Calculated size <= 0 !!!!!\n");
}

TEST_F(LoggerTest, RecordsDecryptWithOpenSsl)
{
    LogStart(LOGGER_STREAM_FILE, false);
    Log(16, 4, "lobby opened with %d tables\n", 7);
    LogStop();
    QStringList files = LogFiles(Logs());
    ASSERT_EQ(files.size(), 1);
    QByteArray file = ReadAll(Logs() + "/" + files[0]);
    auto records = Records(file);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].size() % 16, 0);
    QByteArray plain;
    ASSERT_TRUE(OpenSslDecrypt(records[0], CCryptEncryptWrapper::DefaultKey(),
                               CCryptEncryptWrapper::DefaultIV(), plain));
    std::string text = plain.toStdString();
    EXPECT_NE(text.find(" LBY INF th("), std::string::npos) << text;
    EXPECT_EQ(Message(text), "lobby opened with 7 tables\n");
    EXPECT_EQ(file.size(), 8 + records[0].size());
}

TEST_F(LoggerTest, MasksAndMasterSwitchSilenceLines)
{
    LogStart(LOGGER_STREAM_FILE, false);
    LogSetModules(0);
    Log(1, 8, "silenced by modules\n");
    LogResetModules();
    LogDisableLevels(LOGGER_LEVEL_DBG);
    Log(1, 8, "silenced by level\n");
    Log(1, 1, "error passes\n");
    LogEnableLevels(LOGGER_LEVEL_DBG);
    LogDisableModules(LOGGER_MODULE_TBL);
    Log(64, 8, "table silenced\n");
    Log(16, 8, "lobby passes\n");
    LogEnabled(0);
    Log(1, 1, "master switch off\n");
    LogEnabled(1);
    EXPECT_EQ(CLogger::GetActiveModules(), 8191 & ~64);
    LogSetLevels(LOGGER_LEVEL_ERR);
    Log(16, 8, "debug off\n");
    LogStop();
    auto lines = AllLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Message(lines[0]), "error passes\n");
    EXPECT_EQ(Message(lines[1]), "lobby passes\n");
}

TEST_F(LoggerTest, StopDropsLinesAndStartInTheSameSecondKeepsTheFinishedFile)
{
    LogStart(LOGGER_STREAM_FILE, false);
    Log(1, 8, "first run\n");
    LogStop();
    Log(1, 8, "while stopped\n");
    LogStart(LOGGER_STREAM_FILE, false);
    Log(1, 8, "second run\n");
    LogStop();
    LogStart(LOGGER_STREAM_FILE, false);
    Log(1, 8, "third run\n");
    LogStop();

    QStringList files = LogFiles(Logs());
    ASSERT_EQ(files.size(), 3) << files.join(",").toStdString();
    std::vector<std::string> messages;
    for (const QString& f : files) {
        auto lines = DecryptFile(Logs() + "/" + f);
        ASSERT_EQ(lines.size(), 1u) << f.toStdString();
        messages.push_back(Message(lines[0]));
    }
    std::sort(messages.begin(), messages.end());
    EXPECT_EQ(messages, (std::vector<std::string>{"first run\n", "second run\n", "third run\n"}));
}

TEST_F(LoggerTest, PlainModeWritesTextAndSwitchingBackToTheFileEncrypts)
{
    LogStart(LOGGER_STREAM_FILE, true);
    Log(1, 8, "plain line\n");
    LogStart(LOGGER_STREAM_STDOUT, false);   // a second start keeps the file streamer
    Log(1, 8, "still plain\n");
    LogFlush();
    QStringList files = LogFiles(Logs());
    ASSERT_EQ(files.size(), 1);
    const QString plainFile = files[0];

    LogSwitchStream(LOGGER_STREAM_FILE);     // always encrypts
    Log(1, 8, "encrypted now\n");
    LogStop();

    QByteArray text = ReadAll(Logs() + "/" + plainFile);
    QList<QByteArray> rows = text.split('\n');
    ASSERT_EQ(rows.size(), 3);   // two lines and the empty rest
    EXPECT_TRUE(rows[0].endsWith("|plain line"));
    EXPECT_TRUE(rows[1].endsWith("|still plain"));

    files = LogFiles(Logs());
    ASSERT_EQ(files.size(), 2);
    files.removeAll(plainFile);
    bool ok = false;
    auto lines = DecryptFile(Logs() + "/" + files[0], &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Message(lines[0]), "encrypted now\n");
}

TEST_F(LoggerTest, InvalidStreamKindsDiscardLines)
{
    for (int kind : {32, 6, 0})
        EXPECT_EQ(CLogStreamer::createLogStreamer(static_cast<ELoggerStreams>(kind), false),
                  nullptr) << kind;
    LogStart(32, false);
    Log(1, 8, "nowhere\n");
    LogStop();
    EXPECT_TRUE(LogFiles(Logs()).isEmpty());
}

TEST_F(LoggerTest, RollOverQueuesTheFinishedFileAndStartsAnother)
{
    CFileStreamer::SetRollOverSize(600);
    CLogUploadQueuePtr queue(new CLogUploadQueue());
    LogStart(LOGGER_STREAM_FILE, false);
    LogSetUploadQueue(queue);
    const std::wstring first = CLogger::GetCurrentLogFile();
    for (int i = 0; i < 12; ++i)
        Log(1, 8, "line number %02d with some padding text\n", i);
    LogStop();

    // Finished files in the order the queue got them, then the open one.
    QStringList files = LogFiles(Logs());
    ASSERT_GE(files.size(), 2);
    ASSERT_EQ(queue->Size(), size_t(files.size() - 1));
    EXPECT_EQ(queue->Front(), first);
    QStringList ordered;
    std::wstring name;
    while (queue->TakeFront(name))
        ordered << QString::fromStdWString(name);
    QStringList rest = files;
    for (const QString& f : ordered)
        rest.removeAll(f);
    ASSERT_EQ(rest.size(), 1);
    const QString last = rest[0];
    ordered << last;
    EXPECT_EQ(QSet<QString>(ordered.begin(), ordered.end()),
              QSet<QString>(files.begin(), files.end()));
    std::vector<std::string> all;
    for (const QString& f : ordered) {
        bool ok = false;
        auto lines = DecryptFile(Logs() + "/" + f, &ok);
        EXPECT_TRUE(ok);
        // Only the file opened by the last roll-over may still be empty.
        if (f != last)
            EXPECT_FALSE(lines.empty()) << f.toStdString();
        all.insert(all.end(), lines.begin(), lines.end());
    }
    ASSERT_EQ(all.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        char expected[64];
        std::snprintf(expected, sizeof(expected), "line number %02d with some padding text\n", i);
        EXPECT_EQ(Message(all[size_t(i)]), expected);
    }
    const QFileInfo firstInfo(Logs() + "/" + QString::fromStdWString(first));
    EXPECT_GE(firstInfo.size(), 600);
    EXPECT_LT(firstInfo.size(), 600 + 8 + 128);
}

TEST_F(LoggerTest, SendLastLogFileQueuesTheOpenFileOnlyWithAQueue)
{
    LogStart(LOGGER_STREAM_FILE, false);
    LogSendLastLogFileToUpload();   // no queue: nothing happens
    CLogUploadQueuePtr queue(new CLogUploadQueue());
    LogSetUploadQueue(queue);
    LogSendLastLogFileToUpload();
    ASSERT_EQ(queue->Size(), 1u);
    EXPECT_EQ(queue->Front(), CLogger::GetCurrentLogFile());
    EXPECT_EQ(queue->GetEvent()->Wait(0), POKER_WAIT_OBJECT_0);
}

TEST_F(LoggerTest, DrainThreadSleepsWhenIdle)
{
    LogStart(LOGGER_STREAM_FILE, false);
    for (int i = 0; i < 100; ++i)
        Log(1, 8, "busy %d\n", i);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    clockid_t clock;
    ASSERT_EQ(pthread_getcpuclockid(CLogger::DrainThreadHandle(), &clock), 0);
    auto cpu = [&] {
        timespec ts{};
        clock_gettime(clock, &ts);
        return ts.tv_sec * 1000000000LL + ts.tv_nsec;
    };
    // On a busy machine the drain may still be writing the lines during the
    // first windows; once it is done, a sleeping thread uses next to nothing
    // in a window, a polling one uses time in every window.
    long long used = 0;
    for (int window = 0; window < 50; ++window) {
        const long long before = cpu();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        used = cpu() - before;
        if (used < 2000000)
            break;
    }
    EXPECT_LT(used, 2000000) << "drain thread used " << used << " ns while idle";
}

// A crash handler's LogFlush writes what is still queued, in order and once,
// as records the ordinary reader decrypts.
TEST_F(LoggerTest, FlushFromASignalHandlerWritesTheQueuedLines)
{
    const int kLines = 3000;
    fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(20);   // never hang the test run
        LogStart(LOGGER_STREAM_FILE, false);
        for (int i = 0; i < kLines; ++i)
            Log(1, 8, "queued line %05d\n", i);
        struct sigaction sa {};
        sa.sa_handler = [](int) {
            LogFlush();
            _exit(0);
        };
        sigaction(SIGSEGV, &sa, nullptr);
        raise(SIGSEGV);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    auto lines = AllLines();
    ASSERT_EQ(lines.size(), size_t(kLines));
    for (int i = 0; i < kLines; ++i) {
        char expected[32];
        std::snprintf(expected, sizeof(expected), "queued line %05d\n", i);
        ASSERT_EQ(Message(lines[size_t(i)]), expected) << i;
    }
}

TEST(LoggerBeforeStart, LogAndMasksDoNothing)
{
    if (CLogger::GetLogger())
        GTEST_SKIP() << "the logger was started earlier in this process";
    Log(1, 8, "nothing\n");
    LogSetModules(0);
    LogSetLevels(0);
    EXPECT_EQ(CLogger::GetActiveModules(), 8191);
    EXPECT_EQ(CLogger::GetActiveLevels(), 127);
}
