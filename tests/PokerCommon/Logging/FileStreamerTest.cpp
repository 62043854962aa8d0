#include "LogTestSupport.h"

#include "PokerCommon/Logging/CFileStreamer.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using namespace logtest;

namespace {

class FileStreamerTest : public ::testing::Test
{
protected:
    void TearDown() override { CFileStreamer::SetRollOverSize(0); }
    std::wstring Base() const { return m_dir.path().toStdWString(); }
    QString Logs() const { return m_dir.path() + "/logs"; }
    QString Current(CFileStreamer& s) const
    {
        return Logs() + "/" + QString::fromStdWString(s.GetCurrentLogFile());
    }
    // A file in the logs folder with a given age.
    void MakeFile(const QString& name, int ageSeconds)
    {
        QFile f(Logs() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                      QFileDevice::FileModificationTime);
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(FileStreamerTest, RecordIsLengthAndWholeBlocksOfCipher)
{
    CFileStreamer streamer(Base(), false);
    const struct { size_t line; qint64 record; } cases[] = {{40, 8 + 48}, {48, 8 + 64}, {1, 8 + 16}};
    qint64 expected = 0;
    for (const auto& c : cases) {
        std::string line(c.line - 1, 'x');
        line += '\n';
        streamer.Log(line.c_str());
        expected += c.record;
        EXPECT_EQ(QFileInfo(Current(streamer)).size(), expected) << c.line;
    }
    QByteArray file = ReadAll(Current(streamer));
    auto records = Records(file);
    ASSERT_EQ(records.size(), 3u);
    // Lengths are little-endian.
    EXPECT_EQ(quint8(file[0]), 48);
    EXPECT_EQ(quint8(file[1]), 0);
}

TEST_F(FileStreamerTest, EqualLinesGiveEqualRecords)
{
    CFileStreamer streamer(Base(), false);
    streamer.Log("same line\n");
    streamer.Log("same line\n");
    auto records = Records(ReadAll(Current(streamer)));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], records[1]);
}

TEST_F(FileStreamerTest, PlainModeFileIsTheLinesThemselves)
{
    CFileStreamer streamer(Base(), true);
    streamer.Log("one\n");
    streamer.Log("two two\n");
    EXPECT_EQ(ReadAll(Current(streamer)), QByteArray("one\ntwo two\n"));
}

TEST_F(FileStreamerTest, TrimmingKeepsTenLogFilesAndLeavesOtherFilesAlone)
{
    ASSERT_TRUE(QDir().mkpath(Logs()));
    for (int i = 0; i < 10; ++i)
        MakeFile(QString::fromStdWString(
                     CFileStreamer::MakeLogFileName(100 + i, 2020, 1, 1, 0, 0, i)),
                 1000 - i);
    // Older than every log file: still never removed.
    MakeFile("notes.txt", 5000);
    MakeFile(".hidden", 5000);
    MakeFile("Poker_readme.log", 5000);

    CFileStreamer streamer(Base(), false);
    QStringList logs;
    for (const QString& f : QDir(Logs()).entryList(QDir::Files | QDir::Hidden))
        if (CFileStreamer::IsLogFileName(f.toStdWString()))
            logs << f;
    EXPECT_EQ(logs.size(), 10);
    // The oldest log file went; the new one is there.
    EXPECT_FALSE(logs.contains(QString::fromStdWString(
        CFileStreamer::MakeLogFileName(100, 2020, 1, 1, 0, 0, 0))));
    EXPECT_TRUE(logs.contains(QString::fromStdWString(streamer.GetCurrentLogFile())));
    for (const char* other : {"notes.txt", ".hidden", "Poker_readme.log"})
        EXPECT_TRUE(QFile::exists(Logs() + "/" + other)) << other;
    EXPECT_TRUE(streamer.CheckMaxLogfiles());
}

TEST_F(FileStreamerTest, RollOversWithinOneSecondKeepEveryFile)
{
    CFileStreamer::SetRollOverSize(1);   // every line finishes its file
    CLogUploadQueuePtr queue(new CLogUploadQueue());
    CFileStreamer streamer(Base(), false);
    streamer.SetUploadQueue(queue);
    for (int i = 0; i < 5; ++i)
        streamer.Log(("line " + std::to_string(i) + "\n").c_str());

    // Five finished files and the open (empty) sixth, all kept.
    ASSERT_EQ(queue->Size(), 5u);
    std::set<std::wstring> names;
    for (int i = 0; i < 5; ++i) {
        std::wstring name;
        ASSERT_TRUE(queue->TakeFront(name));
        EXPECT_TRUE(CFileStreamer::IsLogFileName(name));
        names.insert(name);
        auto lines = DecryptFile(Logs() + "/" + QString::fromStdWString(name));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "line " + std::to_string(i) + "\n");
    }
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(names.count(streamer.GetCurrentLogFile()), 0u);
}

TEST_F(FileStreamerTest, TrimmingAfterManyRollOversLeavesTen)
{
    CFileStreamer::SetRollOverSize(1);
    CFileStreamer streamer(Base(), false);
    for (int i = 0; i < 14; ++i)
        streamer.Log("x\n");
    EXPECT_EQ(LogFiles(Logs()).size(), 10);
}

TEST_F(FileStreamerTest, NoEditorFolderMeansNoFileAndNoCrash)
{
    // A base folder that cannot be made: a regular file stands in its way.
    QFile blocker(m_dir.path() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CFileStreamer streamer((m_dir.path() + "/blocked").toStdWString(), false);
    streamer.Log("lost\n");
    streamer.Flush();
    streamer.SendLastLogFileToUpload();
    EXPECT_FALSE(QFileInfo(m_dir.path() + "/blocked/logs").exists());
}
