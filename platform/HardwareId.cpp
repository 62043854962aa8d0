#include "platform/HardwareId.h"

#include "platform/AppDataFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUuid>

namespace platform {
namespace {
// Keeps our id unlinkable to the raw machine id other programs see.
const char kSalt[] = "PokerClient.hardware-id.v1:";

QString ReadTrimmed(const QString& path, int maxBytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.read(maxBytes)).trimmed();
}

bool IsUuidText(const QString& text)
{
    return !QUuid::fromString(text).isNull() && text.size() == 36;
}
} // namespace

HardwareId::HardwareId(QString machineIdFile, QString dataFolder)
    : m_machineIdFile(std::move(machineIdFile)), m_dataFolder(std::move(dataFolder))
{
}

std::string HardwareId::Uuid() const
{
    QString machineId = ReadTrimmed(m_machineIdFile, 256);
    if (!machineId.isEmpty()) {
        QByteArray digest = QCryptographicHash::hash(QByteArray(kSalt) + machineId.toLatin1(),
                                                     QCryptographicHash::Sha256);
        QUuid id = QUuid::fromRfc4122(digest.left(16));
        return id.toString(QUuid::WithoutBraces).toUpper().toStdString();
    }
    if (m_dataFolder.isEmpty())
        return std::string();
    const QString stored = m_dataFolder + QLatin1Char('/') + QLatin1String(kStoredFileName);
    QString kept = ReadTrimmed(stored, 64);
    if (IsUuidText(kept))
        return kept.toUpper().toStdString();
    QString fresh = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    if (!QDir().mkpath(m_dataFolder))
        return std::string();
    QSaveFile out(stored);
    if (!out.open(QIODevice::WriteOnly))
        return std::string();
    out.write(fresh.toLatin1());
    if (!out.commit())
        return std::string();
    return fresh.toStdString();
}

std::string HardwareId::SystemUuid()
{
    return HardwareId(QStringLiteral("/etc/machine-id"), AppDataFolder()).Uuid();
}

} // namespace platform
