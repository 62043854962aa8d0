#pragma once
// Secrets kept between runs: the desktop's secret service through QtKeychain,
// else, where no secret service answers, a file readable only by the user and
// encrypted with a key bound to this machine. Calls block until done and run
// a local event loop; use them from a thread that has one (the GUI thread).
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

class SecureStorage
{
public:
    enum class EBackend { SecretService, EncryptedFile };

    // service: the keychain service name; every entry lives under a key.
    explicit SecureStorage(QString service);

    // True when stored.
    bool Write(const QString& key, const QByteArray& secret);
    // Nothing when there is no entry (or it cannot be read).
    std::optional<QByteArray> Read(const QString& key);
    // True when the entry is gone (also when there was none).
    bool Remove(const QString& key);

    // Where the last call went.
    EBackend LastBackend() const { return m_eLastBackend; }

    // Forces the file fallback (tests, and machines known to lack a service).
    static void SetSecretServiceDisabled(bool disabled);

private:
    QString FallbackPath() const;
    bool WriteFile(const QString& key, const std::optional<QByteArray>& secret);
    std::optional<QByteArray> ReadFile(const QString& key) const;

    QString m_sService;
    EBackend m_eLastBackend = EBackend::SecretService;
};

} // namespace platform
