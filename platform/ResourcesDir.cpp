#include "platform/ResourcesDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace PokerPlatform {

QStringList ResourcesDirCandidates()
{
    const QString fromEnv = qEnvironmentVariable(kResourcesDirEnv);
    if (!fromEnv.isEmpty())
        return {QDir(fromEnv).absolutePath()};

    const QDir appDir(QCoreApplication::applicationDirPath());
    return {
        QDir::cleanPath(appDir.absoluteFilePath(QStringLiteral("resources"))),
        QDir::cleanPath(appDir.absoluteFilePath(QStringLiteral("../share/PokerClient/resources"))),
    };
}

QString ResourcesDir()
{
    const QStringList candidates = ResourcesDirCandidates();
    for (const QString& dir : candidates) {
        if (QFileInfo(dir).isDir())
            return dir;
    }
    return candidates.value(0);
}

QString ResourcePackagePath(const QString& fileName)
{
    return QDir(ResourcesDir()).absoluteFilePath(fileName);
}

} // namespace PokerPlatform
