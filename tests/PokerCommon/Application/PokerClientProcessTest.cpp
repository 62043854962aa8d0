// Runs the real client executable: start, log file, deep links between two
// copies, and a clean stop on SIGTERM.
#include "PokerCommon/Crypt/CCryptEncryptWrapper.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

std::vector<std::string>* s_pLines = nullptr;

void CollectLine(const std::string& line)
{
    s_pLines->push_back(line);
}

class PokerClientProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_exe = QCoreApplication::applicationDirPath() + "/PokerClient";
        ASSERT_TRUE(QFile::exists(m_exe)) << m_exe.toStdString();
        QDir(m_home.path()).mkpath("run");
        QFile::setPermissions(m_home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("HOME", m_home.path());
        m_env.insert("XDG_DATA_HOME", m_home.filePath("data"));
        m_env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        m_env.insert("XDG_CACHE_HOME", m_home.filePath("cache"));
        m_env.insert("XDG_RUNTIME_DIR", m_home.filePath("run"));
        m_env.insert("QT_QPA_PLATFORM", "offscreen");
    }

    void Start(QProcess& process, const QStringList& args = {})
    {
        process.setProcessEnvironment(m_env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(m_exe, args);
        ASSERT_TRUE(process.waitForStarted(30000));
    }

    // Waits until the client holds its network lock: it is then up.
    bool WaitForLock(QProcess& process)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000 && process.state() == QProcess::Running) {
            QDirIterator it(m_home.filePath("run"), {"PokerClient-*.lock"}, QDir::Files);
            if (it.hasNext())
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    void StopWithSigterm(QProcess& process)
    {
        ASSERT_EQ(::kill(pid_t(process.processId()), SIGTERM), 0);
        ASSERT_TRUE(process.waitForFinished(60000)) << "client did not stop on SIGTERM";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
    }

    // The decrypted lines of the log files of one process.
    std::vector<std::string> LogLines(qint64 pid)
    {
        std::vector<std::string> lines;
        s_pLines = &lines;
        QDirIterator it(m_home.filePath("data"), {"*.log"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.contains(QStringLiteral("[%1]").arg(pid)))
                continue;
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray data = file.readAll();
            EXPECT_FALSE(data.isEmpty());
            EXPECT_TRUE(CCryptEncryptWrapper::decryptBuffer(data.constData(), int(data.size()), &CollectLine));
        }
        s_pLines = nullptr;
        return lines;
    }

    // Starts the client, stops it with SIGTERM once it is up and reads its log.
    void RunUntilSigterm(std::vector<std::string>& lines)
    {
        QProcess client;
        Start(client);
        ASSERT_TRUE(WaitForLock(client)) << client.readAll().toStdString();
        const qint64 pid = client.processId();
        StopWithSigterm(client);
        lines = LogLines(pid);
    }

    static bool Contains(const std::vector<std::string>& lines, const std::string& text)
    {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    QTemporaryDir m_home;
    QString m_exe;
    QProcessEnvironment m_env;
};

TEST_F(PokerClientProcessTest, StartsLogsEncryptedAndStopsCleanlyOnOneSigterm)
{
    std::vector<std::string> lines;
    ASSERT_NO_FATAL_FAILURE(RunUntilSigterm(lines));
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(Contains(lines, "CCommonHandler: Allow multiple instances value is: [false]"));
    EXPECT_TRUE(Contains(lines, "signalHandler : Handle signal [15]"));
    EXPECT_TRUE(Contains(lines, "START STOP COMMON HANDLER"));
    EXPECT_TRUE(Contains(lines, "killApplication: START COMMON HANDLER DESTROY"));
    // The lock goes with the process.
    EXPECT_TRUE(QDir(m_home.filePath("run")).entryList({"PokerClient-*.lock"}).isEmpty());
}

// The lobby says it may go once hidden, so the stop destroys it instead of
// waiting its destroy job out.
TEST_F(PokerClientProcessTest, SigtermDestroysTheOpenLobbyBeforeTheStopFinishes)
{
    std::vector<std::string> lines;
    ASSERT_NO_FATAL_FAILURE(RunUntilSigterm(lines));
    auto indexOf = [&](const std::string& text) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos)
                return int(i);
        }
        return -1;
    };
    const int hidden = indexOf("HIDE MAIN LOBBY MODULE Finish");
    const int destroyed = indexOf("DestroyBaseModule type [2] code[0] Exiting");
    const int finished = indexOf("WE ARE FINISHED");
    ASSERT_GE(hidden, 0);
    ASSERT_GE(destroyed, 0) << "the lobby was never destroyed";
    ASSERT_GE(finished, 0);
    EXPECT_LT(hidden, destroyed);
    EXPECT_LT(destroyed, finished);
}

TEST_F(PokerClientProcessTest, SecondCopyHandsItsDeepLinkToTheRunningClient)
{
    QProcess first;
    Start(first);
    ASSERT_TRUE(WaitForLock(first));

    const qint64 firstPid = first.processId();
    QProcess second;
    Start(second, {"pokerclient://open?table=42"});
    const qint64 secondPid = second.processId();
    ASSERT_TRUE(second.waitForFinished(60000)) << "second copy kept running";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();

    StopWithSigterm(first);
    EXPECT_TRUE(Contains(LogLines(firstPid), "Received deeplink is: [pokerclient://open?table=42]"));
    const std::vector<std::string> secondLines = LogLines(secondPid);
    EXPECT_TRUE(Contains(secondLines, "deeplink handed to the running client"));
    EXPECT_FALSE(Contains(secondLines, "START INITIATE COMMON HANDLER"));
}

} // namespace
