#include "lobby/ExternalResources/CResourcePackageStore.h"

#include "PokerCommon/Logging/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QResource>
#include <QSaveFile>
#include <QSet>

namespace {

// Paths registered by any store of this process.
QMutex g_registeredMutex;
QSet<QString> g_registered;

QString Sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool IsSha256(const QString& text)
{
    static const QRegularExpression kHex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    return kHex.match(text).hasMatch();
}

} // namespace

CResourcePackageStore::CResourcePackageStore(QString folder) : m_sFolder(QDir::cleanPath(std::move(folder))) {}

bool CResourcePackageStore::IsValidPackageName(const QString& name)
{
    static const QRegularExpression kName(QStringLiteral("^[A-Za-z0-9._-]+$"));
    return kName.match(name).hasMatch() && name != QLatin1String(".") && name != QLatin1String("..");
}

std::optional<CResourcePackageStore::TChecksums> CResourcePackageStore::ParseManifest(const QByteArray& text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue packages = document.object().value(QLatin1String("packages"));
    if (!packages.isArray())
        return std::nullopt;
    TChecksums sums;
    for (const QJsonValue& entry : packages.toArray()) {
        const QJsonObject object = entry.toObject();
        const QString name = object.value(QLatin1String("name")).toVariant().toString();
        const QString checksum = object.value(QLatin1String("checksum")).toVariant().toString().toLower();
        if (!IsValidPackageName(name) || !IsSha256(checksum)) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: manifest entry [%s] skipped\n", "ParseManifest",
                name.left(64).toUtf8().constData());
            continue;
        }
        sums[name] = checksum;
    }
    return sums;
}

CResourcePackageStore::TChecksums CResourcePackageStore::CurrentManifest() const
{
    QFile file(m_sFolder + QLatin1Char('/') + QLatin1String(kManifestName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseManifest(file.readAll()).value_or(TChecksums());
}

bool CResourcePackageStore::InstallManifest(const QByteArray& text)
{
    if (!ParseManifest(text)) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: downloaded manifest is not valid; the current one stays\n",
            "InstallManifest");
        return false;
    }
    QDir().mkpath(m_sFolder);
    QSaveFile file(m_sFolder + QLatin1Char('/') + QLatin1String(kManifestName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    return file.commit();
}

QString CResourcePackageStore::PackagePath(const QString& name) const
{
    if (!IsValidPackageName(name))
        return {};
    const QString path = QDir::cleanPath(m_sFolder + QLatin1Char('/') + name + QStringLiteral(".rcc"));
    // Still directly inside the folder once cleaned.
    if (QFileInfo(path).absolutePath() != QFileInfo(m_sFolder + QStringLiteral("/x")).absolutePath())
        return {};
    return path;
}

bool CResourcePackageStore::IsRegistered(const QString& name) const
{
    QMutexLocker lock(&g_registeredMutex);
    return g_registered.contains(PackagePath(name));
}

bool CResourcePackageStore::Unregister(const QString& name)
{
    const QString path = PackagePath(name);
    QMutexLocker lock(&g_registeredMutex);
    if (path.isEmpty() || !g_registered.contains(path))
        return false;
    QResource::unregisterResource(path);
    g_registered.remove(path);
    return true;
}

bool CResourcePackageStore::InstallPackage(const QString& name, const QByteArray& bytes, const QString& expectedSha256)
{
    const QString path = PackagePath(name);
    if (path.isEmpty())
        return false;
    if (!IsSha256(expectedSha256) || Sha256(bytes) != expectedSha256.toLower()) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: package [%s] does not match its checksum; not installed\n",
            "InstallPackage", name.toUtf8().constData());
        return false;
    }
    // The old package leaves before its file is replaced.
    Unregister(name);
    QDir().mkpath(m_sFolder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    if (!file.commit())
        return false;
    return RegisterInstalled(name);
}

bool CResourcePackageStore::RegisterInstalled(const QString& name)
{
    const QString path = PackagePath(name);
    const auto manifest = CurrentManifest();
    const auto expected = manifest.find(name);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // Checked again on every registration: a file changed on disk is not loaded.
    if (expected == manifest.end() || Sha256(bytes) != expected->second)
        return false;
    QMutexLocker lock(&g_registeredMutex);
    if (g_registered.contains(path))
        QResource::unregisterResource(path);
    if (!QResource::registerResource(path)) {
        g_registered.remove(path);
        return false;
    }
    g_registered.insert(path);
    return true;
}
