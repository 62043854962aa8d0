#include "platform/ExtraCaCertificates.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QtDebug>

namespace PokerPlatform {
namespace {

QMutex s_caMutex;
QString s_configuredFile;

// What the extra file gave last time, and the system roots merged with it.
// Reading the system bundle and merging cost a fifth of a second, far too
// much for every connection attempt on the GUI thread; the file is read and
// merged again only when its path, size or modification time change.
struct SCaCache
{
    QString m_sPath;
    qint64 m_iSize = -1;
    QDateTime m_modified;
    bool m_bFileRead = false;
    QList<QSslCertificate> m_extra;
    bool m_bMerged = false;
    QList<QSslCertificate> m_merged; // system roots, then the extra ones
    int m_iLoads = 0;
};
SCaCache s_cache;

// Refreshes the extra certificates of the cache when the file changed.
// Called with s_caMutex held.
void RefreshExtraLocked(const QString& path)
{
    if (path.isEmpty()) {
        s_cache = SCaCache{QString(), -1, QDateTime(), false, {}, false, {}, s_cache.m_iLoads};
        return;
    }
    const QFileInfo info(path);
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    if (s_cache.m_bFileRead && s_cache.m_sPath == path && s_cache.m_iSize == size && s_cache.m_modified == modified)
        return;
    s_cache.m_sPath = path;
    s_cache.m_iSize = size;
    s_cache.m_modified = modified;
    s_cache.m_bFileRead = true;
    s_cache.m_bMerged = false;
    s_cache.m_merged.clear();
    s_cache.m_extra.clear();
    ++s_cache.m_iLoads;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Extra CA file %s cannot be read: %s", qPrintable(path), qPrintable(file.errorString()));
        return;
    }
    s_cache.m_extra = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    if (s_cache.m_extra.isEmpty())
        qWarning("Extra CA file %s holds no PEM certificate", qPrintable(path));
}

void AppendMissing(QList<QSslCertificate>& to, const QList<QSslCertificate>& from)
{
    for (const QSslCertificate& certificate : from) {
        if (!to.contains(certificate))
            to.append(certificate);
    }
}

} // namespace

void SetConfiguredExtraCaFile(const QString& path)
{
    QMutexLocker lock(&s_caMutex);
    s_configuredFile = path;
}

QString ExtraCaFilePath()
{
    const QString fromEnv = qEnvironmentVariable(kExtraCaFileEnv);
    if (!fromEnv.isEmpty())
        return fromEnv;
    QMutexLocker lock(&s_caMutex);
    return s_configuredFile;
}

QList<QSslCertificate> ExtraCaCertificates()
{
    const QString path = ExtraCaFilePath();
    QMutexLocker lock(&s_caMutex);
    RefreshExtraLocked(path);
    return s_cache.m_extra;
}

int AddExtraCaCertificates(QSslConfiguration& configuration)
{
    const QString path = ExtraCaFilePath();
    QList<QSslCertificate> merged;
    int added = 0;
    {
        QMutexLocker lock(&s_caMutex);
        RefreshExtraLocked(path);
        if (s_cache.m_extra.isEmpty())
            return 0;
        // A configuration that still loads roots on demand lists none; adding
        // to it would switch that loading off, so the system roots are listed
        // first.
        if (!s_cache.m_bMerged) {
            s_cache.m_merged = QSslConfiguration::systemCaCertificates();
            AppendMissing(s_cache.m_merged, s_cache.m_extra);
            s_cache.m_bMerged = true;
        }
        merged = s_cache.m_merged;
        added = int(s_cache.m_extra.size());
    }
    const QList<QSslCertificate> cas = configuration.caCertificates();
    if (cas.isEmpty() || cas == QSslConfiguration::defaultConfiguration().caCertificates()) {
        configuration.setCaCertificates(merged);
    } else {
        // A list of the caller's own: kept first, the merged roots after it.
        QList<QSslCertificate> own = cas;
        AppendMissing(own, merged);
        configuration.setCaCertificates(own);
    }
    return added;
}

int ExtraCaFileLoadCount()
{
    QMutexLocker lock(&s_caMutex);
    return s_cache.m_iLoads;
}

} // namespace PokerPlatform
