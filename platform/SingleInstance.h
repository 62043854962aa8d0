#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QLocalServer;
class QLockFile;

namespace PokerPlatform {

// One running client per network and user: a lock file in the runtime folder
// and a local socket beside it on which the running client receives the deep
// links of later starts.
class CSingleInstanceLock : public QObject
{
    Q_OBJECT
public:
    explicit CSingleInstanceLock(const QString& instanceName, QObject* parent = nullptr);
    ~CSingleInstanceLock() override;

    // Takes the lock and starts listening. False when another process holds
    // it (or the lock cannot be made); true when this object already holds it.
    bool TryAcquire();
    void Release();
    bool IsHeld() const;
    QString InstanceName() const { return m_sName; }

    // True when a process other than this one holds the lock of the name.
    static bool IsRunningElsewhere(const QString& instanceName);

    // Delivers messages (one line each) to the holder of the lock; true when
    // it confirmed receipt within the time-out.
    static bool SendToRunningInstance(const QString& instanceName, const QStringList& messages,
                                      int timeoutMs = 3000);

    // The name as used in file names: letters, digits, '-', '_', '.'.
    static QString NormalisedName(const QString& instanceName);
    static QString LockFilePath(const QString& instanceName);
    static QString ServerPath(const QString& instanceName);

signals:
    void messageReceived(const QString& message);

private:
    void onNewConnection();

    QString m_sName;
    std::unique_ptr<QLockFile> m_pLockFile;
    std::unique_ptr<QLocalServer> m_pServer;
};

} // namespace PokerPlatform
