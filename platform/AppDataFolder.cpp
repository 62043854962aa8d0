#include "platform/AppDataFolder.h"

#include <QDir>
#include <QMutex>
#include <QStandardPaths>

namespace platform {
namespace {
QMutex g_mutex;
QString g_override;
} // namespace

QString AppDataFolder()
{
    {
        QMutexLocker lock(&g_mutex);
        if (!g_override.isEmpty())
            return g_override;
    }
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

void SetAppDataFolderOverride(const QString& folder)
{
    QString clean = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
    QMutexLocker lock(&g_mutex);
    g_override = clean;
}

} // namespace platform
