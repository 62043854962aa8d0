#include "platform/ExtraCaCertificates.h"

#include <QFile>
#include <QMutex>
#include <QtDebug>

namespace PokerPlatform {
namespace {

QMutex s_caMutex;
QString s_configuredFile;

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
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Extra CA file %s cannot be read: %s", qPrintable(path), qPrintable(file.errorString()));
        return {};
    }
    QList<QSslCertificate> certificates = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    if (certificates.isEmpty())
        qWarning("Extra CA file %s holds no PEM certificate", qPrintable(path));
    return certificates;
}

int AddExtraCaCertificates(QSslConfiguration& configuration)
{
    const QList<QSslCertificate> extra = ExtraCaCertificates();
    if (extra.isEmpty())
        return 0;
    // A configuration that still loads roots on demand lists none; adding to
    // it would switch that loading off, so the system roots are listed first.
    QList<QSslCertificate> cas = configuration.caCertificates();
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    for (const QSslCertificate& root : system) {
        if (!cas.contains(root))
            cas.append(root);
    }
    for (const QSslCertificate& certificate : extra) {
        if (!cas.contains(certificate))
            cas.append(certificate);
    }
    configuration.setCaCertificates(cas);
    return int(extra.size());
}

} // namespace PokerPlatform
