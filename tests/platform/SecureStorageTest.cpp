// The secure storage against a real secret service started for the test,
// and its encrypted-file fallback.
#include "platform/AppDataFolder.h"
#include "platform/SecureStorage.h"
#include "tests/support/CTestSecretService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::SecureStorage;

namespace {

class SecureStorageTest : public ::testing::Test
{
protected:
    void SetUp() override { platform::SetAppDataFolderOverride(m_dir.path()); }
    void TearDown() override
    {
        SecureStorage::SetSecretServiceDisabled(false);
        platform::SetAppDataFolderOverride(QString());
    }
    QStringList FilesInDataFolder() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SecureStorageTest, SecretServiceKeepsEntriesApartAndReadsBackAnyText)
{
    if (!CTestSecretService::ToolsInstalled())
        GTEST_SKIP() << "no secret service programs on this machine";
    ASSERT_TRUE(CTestSecretService::Instance().Start()) << CTestSecretService::Instance().Error().toStdString();

    SecureStorage storage(QStringLiteral("com.corvalde.test/") + QString::number(QCoreApplication::applicationPid()));
    const QByteArray text = QStringLiteral("Zoë „Grüße“ 北京 🂡").toUtf8();
    EXPECT_FALSE(storage.Read("a").has_value());
    ASSERT_TRUE(storage.Write("a", text));
    EXPECT_EQ(storage.LastBackend(), SecureStorage::EBackend::SecretService);
    ASSERT_TRUE(storage.Write("b", "second"));
    EXPECT_EQ(storage.Read("a"), text);
    ASSERT_TRUE(storage.Write("a", "replaced"));
    EXPECT_EQ(storage.Read("a"), QByteArray("replaced"));
    EXPECT_EQ(storage.Read("b"), QByteArray("second"));
    ASSERT_TRUE(storage.Remove("a"));
    EXPECT_FALSE(storage.Read("a").has_value());
    EXPECT_TRUE(storage.Remove("a"));
    EXPECT_EQ(storage.LastBackend(), SecureStorage::EBackend::SecretService);
    // With a service at hand nothing lands in a file.
    EXPECT_TRUE(FilesInDataFolder().isEmpty());
}

TEST_F(SecureStorageTest, WithoutAServiceTheFileIsPrivateAndEncrypted)
{
    SecureStorage::SetSecretServiceDisabled(true);
    SecureStorage storage(QStringLiteral("com.corvalde.test.file"));
    const QByteArray secret = QStringLiteral("hunter2-ÄÖÜ").toUtf8();
    ASSERT_TRUE(storage.Write("pw", secret));
    EXPECT_EQ(storage.LastBackend(), SecureStorage::EBackend::EncryptedFile);
    ASSERT_TRUE(storage.Write("other", "x"));
    EXPECT_EQ(storage.Read("pw"), secret);

    const QStringList files = FilesInDataFolder();
    ASSERT_EQ(files.size(), 1);
    QFile file(m_dir.filePath(files[0]));
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                    QFileDevice::WriteOther),
              QFileDevice::Permissions());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray sealed = file.readAll();
    file.close();
    EXPECT_FALSE(sealed.contains("hunter2"));
    EXPECT_FALSE(sealed.contains(secret.toBase64()));

    EXPECT_TRUE(storage.Remove("pw"));
    EXPECT_FALSE(storage.Read("pw").has_value());
    EXPECT_EQ(storage.Read("other"), QByteArray("x"));

    // A changed file reads as nothing rather than as garbage.
    sealed[sealed.size() - 1] = char(sealed[sealed.size() - 1] ^ 0x5A);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(sealed);
    file.close();
    EXPECT_FALSE(storage.Read("other").has_value());
}
