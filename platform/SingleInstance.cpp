#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>

namespace PokerPlatform {
namespace {

constexpr qsizetype kMaxPendingBytes = 64 * 1024;
const QByteArray kAck = QByteArrayLiteral("ok\n");

// Names whose lock this process holds, so that it never takes itself for the
// other running client.
QMutex s_heldMutex;
QSet<QString> s_heldNames;

QString SafeName(const QString& name)
{
    QString safe;
    for (QChar c : name.left(64)) {
        const bool keep = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                          (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                          (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                          c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.');
        safe.append(keep ? c : QLatin1Char('_'));
    }
    if (safe.isEmpty() || safe.startsWith(QLatin1Char('.')))
        safe.prepend(QStringLiteral("net"));
    return safe;
}

QString RuntimeFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    return dir;
}

bool HeldHere(const QString& safeName)
{
    QMutexLocker lock(&s_heldMutex);
    return s_heldNames.contains(safeName);
}

} // namespace

CSingleInstanceLock::CSingleInstanceLock(const QString& instanceName, QObject* parent)
    : QObject(parent), m_sName(SafeName(instanceName))
{
}

CSingleInstanceLock::~CSingleInstanceLock()
{
    Release();
}

QString CSingleInstanceLock::NormalisedName(const QString& instanceName)
{
    return SafeName(instanceName);
}

QString CSingleInstanceLock::LockFilePath(const QString& instanceName)
{
    return QDir(RuntimeFolder()).absoluteFilePath(QStringLiteral("PokerClient-%1.lock").arg(SafeName(instanceName)));
}

QString CSingleInstanceLock::ServerPath(const QString& instanceName)
{
    return QDir(RuntimeFolder()).absoluteFilePath(QStringLiteral("PokerClient-%1.sock").arg(SafeName(instanceName)));
}

bool CSingleInstanceLock::IsHeld() const
{
    return m_pLockFile && m_pLockFile->isLocked();
}

bool CSingleInstanceLock::TryAcquire()
{
    if (IsHeld())
        return true;
    if (HeldHere(m_sName))
        return false; // another object of this process has it

    auto lockFile = std::make_unique<QLockFile>(LockFilePath(m_sName));
    // A lock left by a process that died is taken over at once.
    lockFile->setStaleLockTime(0);
    if (!lockFile->tryLock(0))
        return false;

    {
        QMutexLocker lock(&s_heldMutex);
        s_heldNames.insert(m_sName);
    }
    m_pLockFile = std::move(lockFile);

    // Holding the lock makes any socket file left behind stale.
    const QString serverPath = ServerPath(m_sName);
    QLocalServer::removeServer(serverPath);
    m_pServer = std::make_unique<QLocalServer>();
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pServer.get(), &QLocalServer::newConnection, this, &CSingleInstanceLock::onNewConnection);
    if (!m_pServer->listen(serverPath)) {
        qWarning("Single-instance server %s cannot listen: %s", qPrintable(serverPath),
                 qPrintable(m_pServer->errorString()));
        m_pServer.reset(); // the lock still holds; deep links just cannot be forwarded
    }
    return true;
}

void CSingleInstanceLock::Release()
{
    if (m_pServer) {
        m_pServer->close();
        m_pServer.reset();
    }
    if (m_pLockFile) {
        m_pLockFile->unlock();
        m_pLockFile.reset();
        QMutexLocker lock(&s_heldMutex);
        s_heldNames.remove(m_sName);
    }
}

void CSingleInstanceLock::onNewConnection()
{
    while (QLocalSocket* socket = m_pServer ? m_pServer->nextPendingConnection() : nullptr) {
        socket->setParent(this);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer]() {
            buffer->append(socket->readAll());
            qsizetype newline;
            while ((newline = buffer->indexOf('\n')) >= 0) {
                const QByteArray line = buffer->left(newline);
                buffer->remove(0, newline + 1);
                if (line.isEmpty()) {
                    socket->write(kAck);
                    socket->flush();
                    socket->disconnectFromServer();
                    return;
                }
                emit messageReceived(QString::fromUtf8(line));
            }
            if (buffer->size() > kMaxPendingBytes)
                socket->abort();
        });
    }
}

bool CSingleInstanceLock::IsRunningElsewhere(const QString& instanceName)
{
    const QString safe = SafeName(instanceName);
    if (HeldHere(safe))
        return false;
    QLockFile probe(LockFilePath(safe));
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return probe.error() == QLockFile::LockFailedError;
}

bool CSingleInstanceLock::SendToRunningInstance(const QString& instanceName, const QStringList& messages,
                                                int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(ServerPath(instanceName));
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;

    QByteArray payload;
    for (const QString& message : messages) {
        if (message.isEmpty() || message.contains(QLatin1Char('\n')) || message.contains(QLatin1Char('\r')))
            continue; // one line per message; the empty line ends the batch
        payload += message.toUtf8() + '\n';
    }
    payload += '\n';
    socket.write(payload);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;

    QByteArray reply;
    while (!reply.contains('\n')) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        reply += socket.readAll();
    }
    return reply.startsWith(kAck);
}

} // namespace PokerPlatform
