#include "platform/DesktopServices.h"
#include "platform/ExtraCaCertificates.h"
#include "platform/NetworkReachability.h"
#include "platform/ResourcesDir.h"
#include "platform/SingleInstance.h"
#include "tests/support/ScopedEnv.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <future>

TEST(ResourcesDirTest, EnvironmentWinsElseBesideExecutableThenShare)
{
    QTemporaryDir dir;
    {
        CScopedEnv env(PokerPlatform::kResourcesDirEnv, dir.path().toUtf8());
        EXPECT_EQ(PokerPlatform::ResourcesDirCandidates(), QStringList{dir.path()});
        EXPECT_EQ(PokerPlatform::ResourcePackagePath("PokerShared.rcc"), dir.path() + "/PokerShared.rcc");
    }
    {
        CScopedEnv env(PokerPlatform::kResourcesDirEnv, QByteArray());
        const QString appDir = QCoreApplication::applicationDirPath();
        const QStringList candidates = PokerPlatform::ResourcesDirCandidates();
        ASSERT_EQ(candidates.size(), 2);
        EXPECT_EQ(candidates[0], appDir + "/resources");
        EXPECT_EQ(candidates[1], QDir::cleanPath(appDir + "/../share/PokerClient/resources"));
        // The build writes the packages beside the test executables.
        EXPECT_EQ(PokerPlatform::ResourcesDir(), appDir + "/resources");
    }
}

TEST(DesktopServicesTest, OpenerSeamRecordsUrlsAndFiles)
{
    QList<QUrl> opened;
    PokerPlatform::UrlOpener previous = PokerPlatform::SetUrlOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    EXPECT_TRUE(PokerPlatform::OpenUrl(QUrl("https://example.org/a")));
    EXPECT_TRUE(PokerPlatform::OpenLocalFile("/tmp/some file.txt"));
    EXPECT_FALSE(PokerPlatform::OpenUrl(QUrl()));
    EXPECT_FALSE(PokerPlatform::OpenLocalFile(QString()));
    PokerPlatform::SetUrlOpener(previous);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].toString(), "https://example.org/a");
    EXPECT_EQ(opened[1].toLocalFile(), "/tmp/some file.txt");
}

namespace {
class CFixedReachability : public PokerPlatform::INetworkReachability
{
public:
    explicit CFixedReachability(bool reachable) : m_bReachable(reachable) {}
    bool IsReachable() const override { return m_bReachable; }
    bool m_bReachable;
};
} // namespace

TEST(NetworkReachabilityTest, FactorySeamReplacesAndRestoresSystemMonitor)
{
    auto previous = PokerPlatform::SetReachabilityFactory([] { return std::make_unique<CFixedReachability>(false); });
    auto monitor = PokerPlatform::CreateNetworkReachability();
    ASSERT_TRUE(monitor);
    EXPECT_FALSE(monitor->IsReachable());
    PokerPlatform::SetReachabilityFactory(previous);
}

class ExtraCaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        if (QStandardPaths::findExecutable("openssl").isEmpty())
            GTEST_SKIP() << "openssl command not available";
        m_pem = m_dir.filePath("ca.pem");
        MakeCa(m_pem, "Poker Test CA");
    }
    void TearDown() override { PokerPlatform::SetConfiguredExtraCaFile(QString()); }

    // A new self-signed CA written to path.
    void MakeCa(const QString& path, const QString& name)
    {
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", path + ".key", "-out",
                                  path, "-days", "1", "-subj", "/CN=" + name});
        ASSERT_TRUE(openssl.waitForFinished(60000));
        ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    }

    QTemporaryDir m_dir;
    QString m_pem;
};

TEST_F(ExtraCaTest, EnvironmentWinsOverConfigurationAndRootsAreKept)
{
    CScopedEnv env(PokerPlatform::kExtraCaFileEnv, QByteArray());
    EXPECT_TRUE(PokerPlatform::ExtraCaCertificates().isEmpty());

    PokerPlatform::SetConfiguredExtraCaFile(m_pem);
    const QList<QSslCertificate> extra = PokerPlatform::ExtraCaCertificates();
    ASSERT_EQ(extra.size(), 1);
    EXPECT_EQ(extra[0].subjectInfo(QSslCertificate::CommonName).value(0), "Poker Test CA");

    {
        CScopedEnv missing(PokerPlatform::kExtraCaFileEnv, m_dir.filePath("missing.pem").toUtf8());
        EXPECT_EQ(PokerPlatform::ExtraCaFilePath(), m_dir.filePath("missing.pem"));
        EXPECT_TRUE(PokerPlatform::ExtraCaCertificates().isEmpty());
    }

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    EXPECT_EQ(PokerPlatform::AddExtraCaCertificates(configuration), 1);
    const QList<QSslCertificate> cas = configuration.caCertificates();
    EXPECT_TRUE(cas.contains(extra[0]));
    for (const QSslCertificate& root : system)
        ASSERT_TRUE(cas.contains(root)) << "system root dropped";
}

// Every connection attempt asks for the extra CAs: the file is read and merged
// with the system roots once, and again only after it changed.
TEST_F(ExtraCaTest, FileIsReadAndMergedOnceUntilItChanges)
{
    const QString path = m_dir.filePath("extra.pem");
    ASSERT_TRUE(QFile::copy(m_pem, path));
    CScopedEnv env(PokerPlatform::kExtraCaFileEnv, path.toUtf8());
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    auto commonNames = [](const QList<QSslCertificate>& cas) {
        QStringList names;
        for (const QSslCertificate& ca : cas)
            names += ca.subjectInfo(QSslCertificate::CommonName);
        return names;
    };

    const int before = PokerPlatform::ExtraCaFileLoadCount();
    for (int attempt = 0; attempt < 3; ++attempt) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        ASSERT_EQ(PokerPlatform::AddExtraCaCertificates(configuration), 1) << attempt;
        const QList<QSslCertificate> cas = configuration.caCertificates();
        EXPECT_TRUE(commonNames(cas).contains("Poker Test CA")) << attempt;
        EXPECT_EQ(cas.size(), system.size() + 1) << attempt;
    }
    EXPECT_EQ(PokerPlatform::ExtraCaFileLoadCount() - before, 1);

    // Another CA in the same file: its time moves on, so it is read again.
    ASSERT_NO_FATAL_FAILURE(MakeCa(m_dir.filePath("second.pem"), "Second Test CA"));
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(m_dir.filePath("second.pem"), path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    file.close();
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        ASSERT_EQ(PokerPlatform::AddExtraCaCertificates(configuration), 1) << attempt;
        const QStringList names = commonNames(configuration.caCertificates());
        EXPECT_TRUE(names.contains("Second Test CA")) << attempt;
        EXPECT_FALSE(names.contains("Poker Test CA")) << attempt;
    }
    EXPECT_EQ(PokerPlatform::ExtraCaFileLoadCount() - before, 2);

    // A configuration with a list of its own keeps it, first.
    QSslConfiguration own;
    own.setCaCertificates(QSslCertificate::fromPath(m_pem));
    ASSERT_EQ(PokerPlatform::AddExtraCaCertificates(own), 1);
    const QStringList names = commonNames(own.caCertificates());
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.front(), "Poker Test CA");
    EXPECT_TRUE(names.contains("Second Test CA"));
    EXPECT_EQ(PokerPlatform::ExtraCaFileLoadCount() - before, 2);
}

TEST_F(ExtraCaTest, FileWithoutCertificateGivesNone)
{
    QFile junk(m_dir.filePath("junk.pem"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a certificate\n");
    junk.close();
    CScopedEnv env(PokerPlatform::kExtraCaFileEnv, junk.fileName().toUtf8());
    QSslConfiguration configuration;
    EXPECT_EQ(PokerPlatform::AddExtraCaCertificates(configuration), 0);
}

class SingleInstanceLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_env = std::make_unique<CScopedEnv>("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    }
    void TearDown() override { m_env.reset(); }

    QTemporaryDir m_runtime;
    std::unique_ptr<CScopedEnv> m_env;
};

TEST_F(SingleInstanceLockTest, SecondLockObjectFailsButProcessNeverSeesItself)
{
    PokerPlatform::CSingleInstanceLock first("net one");
    PokerPlatform::CSingleInstanceLock second("net one");
    EXPECT_TRUE(first.TryAcquire());
    EXPECT_TRUE(first.TryAcquire()); // already held by this object
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_FALSE(PokerPlatform::CSingleInstanceLock::IsRunningElsewhere("net one"));
    EXPECT_TRUE(QFile::exists(PokerPlatform::CSingleInstanceLock::LockFilePath("net one")));
    EXPECT_TRUE(PokerPlatform::CSingleInstanceLock::LockFilePath("net one").startsWith(m_runtime.path()));

    first.Release();
    EXPECT_FALSE(QFile::exists(PokerPlatform::CSingleInstanceLock::LockFilePath("net one")));
    EXPECT_TRUE(second.TryAcquire());
}

TEST_F(SingleInstanceLockTest, NamesCannotLeaveTheRuntimeFolder)
{
    const QString path = PokerPlatform::CSingleInstanceLock::LockFilePath("../../etc/evil");
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(m_runtime.path()).absolutePath());
    EXPECT_FALSE(path.contains("/../"));
}

TEST_F(SingleInstanceLockTest, MessagesReachTheHolderAndAreAcknowledged)
{
    PokerPlatform::CSingleInstanceLock holder("forward-net");
    ASSERT_TRUE(holder.TryAcquire());
    QStringList received;
    QObject::connect(&holder, &PokerPlatform::CSingleInstanceLock::messageReceived,
                     [&received](const QString& m) { received.append(m); });

    // The sender blocks, so it runs on another thread while this one serves.
    auto sent = std::async(std::launch::async, [] {
        return PokerPlatform::CSingleInstanceLock::SendToRunningInstance(
            "forward-net", {"pokerclient://open?table=1", "bad\nline", "pokerclient://two"}, 30000);
    });
    while (sent.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(sent.get());
    EXPECT_EQ(received, (QStringList{"pokerclient://open?table=1", "pokerclient://two"}));

    EXPECT_FALSE(PokerPlatform::CSingleInstanceLock::SendToRunningInstance("nobody-net", {"x://y"}, 200));
}
