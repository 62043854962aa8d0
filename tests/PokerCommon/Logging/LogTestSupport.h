#pragma once
// Helpers shared by the logging tests: reading log folders and records.
#include "PokerCommon/Crypt/CCryptEncryptWrapper.h"
#include "PokerCommon/Logging/CFileStreamer.h"
#include "PokerCommon/Logging/Log.h"
#include "platform/AppDataFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace logtest {

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline std::vector<std::string>& Collected()
{
    static std::vector<std::string> lines;
    return lines;
}

inline void Collect(const std::string& line)
{
    Collected().push_back(line);
}

// Decrypts a whole log file; ok tells whether every record was whole.
inline std::vector<std::string> DecryptFile(const QString& path, bool* ok = nullptr)
{
    Collected().clear();
    QByteArray bytes = ReadAll(path);
    bool r = CCryptEncryptWrapper::decryptBuffer(bytes.constData(), int(bytes.size()), &Collect);
    if (ok)
        *ok = r;
    return Collected();
}

// The client's log files in a folder, oldest first.
inline QStringList LogFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("Poker_*.log")}, QDir::Files,
                                  QDir::Time | QDir::Reversed);
}

inline QString Hex(const std::string& bytes)
{
    return QString::fromLatin1(QByteArray(bytes.data(), qsizetype(bytes.size())).toHex());
}

// Decrypts cipher bytes with the openssl command-line tool (an independent
// implementation); returns false when openssl fails.
inline bool OpenSslDecrypt(const QByteArray& cipher, const std::string& key, const std::string& iv,
                           QByteArray& plain)
{
    QProcess p;
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-256-cbc"),
             QStringLiteral("-K"), Hex(key), QStringLiteral("-iv"), Hex(iv)});
    if (!p.waitForStarted(5000))
        return false;
    p.write(cipher);
    p.closeWriteChannel();
    if (!p.waitForFinished(10000))
        return false;
    plain = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Splits a log file into its records' cipher texts.
inline std::vector<QByteArray> Records(const QByteArray& file)
{
    std::vector<QByteArray> out;
    qsizetype pos = 0;
    while (pos + 8 <= file.size()) {
        quint64 n = 0;
        for (int i = 7; i >= 0; --i)
            n = (n << 8) | quint8(file[pos + i]);
        pos += 8;
        if (qsizetype(n) > file.size() - pos)
            break;
        out.push_back(file.mid(pos, qsizetype(n)));
        pos += qsizetype(n);
    }
    return out;
}

// Each test logs into a folder of its own with every module and level on,
// and leaves the log stopped and the switches as it found them.
class CLogFolderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        platform::SetAppDataFolderOverride(m_dir.path());
        LogResetModules();
        LogResetLevels();
        LogEnabled(1);
    }
    void TearDown() override
    {
        LogStop();
        CFileStreamer::SetRollOverSize(0);
        LogEnabled(1);
        LogResetModules();
        LogResetLevels();
        platform::SetAppDataFolderOverride(QString());
    }
    QString Logs() const { return m_dir.path() + "/logs"; }
    // Every line of every log file, oldest file first.
    std::vector<std::string> AllLines()
    {
        std::vector<std::string> all;
        for (const QString& f : LogFiles(Logs())) {
            bool ok = false;
            auto lines = DecryptFile(Logs() + "/" + f, &ok);
            EXPECT_TRUE(ok) << f.toStdString();
            all.insert(all.end(), lines.begin(), lines.end());
        }
        return all;
    }
    QTemporaryDir m_dir;
};

} // namespace logtest
