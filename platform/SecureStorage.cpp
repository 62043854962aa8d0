#include "platform/SecureStorage.h"

#include "platform/AppDataFolder.h"
#include "platform/HardwareId.h"

#include <qt6keychain/keychain.h>

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>

#include <openssl/evp.h>

#include <atomic>

namespace platform {

namespace {

std::atomic<bool> g_secretServiceDisabled{false};

// A job that finished without reaching a secret service at all.
bool NoService(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented ||
           error == QKeychain::OtherError || error == QKeychain::AccessDenied;
}

QKeychain::Error Run(QKeychain::Job& job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.start();
    loop.exec();
    return job.error();
}

QByteArray FileKey(const QString& service)
{
    // Bound to this machine and service: a copied file is useless elsewhere.
    return QCryptographicHash::hash(QByteArray("poker-secure-storage/") + service.toUtf8() + '/' +
                                        QByteArray::fromStdString(HardwareId::SystemUuid()),
                                    QCryptographicHash::Sha256);
}

std::optional<QByteArray> Seal(const QByteArray& key, const QByteArray& plain)
{
    QByteArray iv(12, '\0');
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(iv.data()),
                                         reinterpret_cast<quint32*>(iv.data() + iv.size()));
    QByteArray out(plain.size() + 16, '\0');
    QByteArray tag(16, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0, total = 0;
    bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, iv.size(), nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                                 reinterpret_cast<const unsigned char*>(iv.constData())) == 1 &&
              EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len,
                                reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size())) == 1;
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + total, &len) == 1;
    total += len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, tag.data()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        return std::nullopt;
    out.truncate(total);
    return iv + tag + out;
}

std::optional<QByteArray> Open(const QByteArray& key, const QByteArray& sealed)
{
    if (sealed.size() < 28)
        return std::nullopt;
    const QByteArray iv = sealed.left(12);
    QByteArray tag = sealed.mid(12, 16);
    const QByteArray data = sealed.mid(28);
    QByteArray out(data.size() + 16, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0, total = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, iv.size(), nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                                 reinterpret_cast<const unsigned char*>(iv.constData())) == 1 &&
              EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len,
                                reinterpret_cast<const unsigned char*>(data.constData()), int(data.size())) == 1;
    total = len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, tag.data()) == 1 &&
         EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + total, &len) == 1;
    total += len;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        return std::nullopt;
    out.truncate(total);
    return out;
}

} // namespace

void SecureStorage::SetSecretServiceDisabled(bool disabled) { g_secretServiceDisabled = disabled; }

SecureStorage::SecureStorage(QString service) : m_sService(std::move(service)) {}

QString SecureStorage::FallbackPath() const
{
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(m_sService.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    return AppDataFolder() + QStringLiteral("/secure-") + name + QStringLiteral(".bin");
}

bool SecureStorage::Write(const QString& key, const QByteArray& secret)
{
    if (!g_secretServiceDisabled) {
        QKeychain::WritePasswordJob job(m_sService);
        job.setKey(key);
        job.setBinaryData(secret);
        const QKeychain::Error error = Run(job);
        if (error == QKeychain::NoError) {
            m_eLastBackend = EBackend::SecretService;
            return true;
        }
        if (!NoService(error))
            return false;
    }
    m_eLastBackend = EBackend::EncryptedFile;
    return WriteFile(key, secret);
}

std::optional<QByteArray> SecureStorage::Read(const QString& key)
{
    if (!g_secretServiceDisabled) {
        QKeychain::ReadPasswordJob job(m_sService);
        job.setKey(key);
        const QKeychain::Error error = Run(job);
        if (error == QKeychain::NoError) {
            m_eLastBackend = EBackend::SecretService;
            return job.binaryData();
        }
        if (error == QKeychain::EntryNotFound) {
            m_eLastBackend = EBackend::SecretService;
            return std::nullopt;
        }
        if (!NoService(error))
            return std::nullopt;
    }
    m_eLastBackend = EBackend::EncryptedFile;
    return ReadFile(key);
}

bool SecureStorage::Remove(const QString& key)
{
    if (!g_secretServiceDisabled) {
        QKeychain::DeletePasswordJob job(m_sService);
        job.setKey(key);
        const QKeychain::Error error = Run(job);
        if (error == QKeychain::NoError || error == QKeychain::EntryNotFound) {
            m_eLastBackend = EBackend::SecretService;
            return true;
        }
        if (!NoService(error))
            return false;
    }
    m_eLastBackend = EBackend::EncryptedFile;
    return WriteFile(key, std::nullopt);
}

std::optional<QByteArray> SecureStorage::ReadFile(const QString& key) const
{
    QFile file(FallbackPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<QByteArray> plain = Open(FileKey(m_sService), file.readAll());
    if (!plain)
        return std::nullopt;
    const QJsonObject entries = QJsonDocument::fromJson(*plain).object();
    if (!entries.contains(key))
        return std::nullopt;
    return QByteArray::fromBase64(entries.value(key).toString().toLatin1());
}

bool SecureStorage::WriteFile(const QString& key, const std::optional<QByteArray>& secret)
{
    QJsonObject entries;
    {
        QFile file(FallbackPath());
        if (file.open(QIODevice::ReadOnly))
            if (const std::optional<QByteArray> plain = Open(FileKey(m_sService), file.readAll()))
                entries = QJsonDocument::fromJson(*plain).object();
    }
    if (secret)
        entries[key] = QString::fromLatin1(secret->toBase64());
    else
        entries.remove(key);
    const std::optional<QByteArray> sealed =
        Seal(FileKey(m_sService), QJsonDocument(entries).toJson(QJsonDocument::Compact));
    if (!sealed)
        return false;
    QDir().mkpath(AppDataFolder());
    QSaveFile file(FallbackPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(*sealed);
    return file.commit();
}

} // namespace platform
