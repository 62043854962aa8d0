#include "lobby/ExternalResources/CPackageDownloader.h"

#include "PokerCommon/Logging/Log.h"
#include "lobby/Downloads/CCustomNetworkAccessManager.h"

#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>

CPackageDownloader::CPackageDownloader(QString folder, QUrl baseUrl, QObject* parent)
    : QObject(parent), m_store(std::move(folder)), m_baseUrl(std::move(baseUrl))
{
}

QNetworkReply* CPackageDownloader::Get(const QString& file)
{
    QUrl url = m_baseUrl;
    url.setPath(url.path() + QLatin1Char('/') + file);
    QNetworkRequest request(url);
    request.setTransferTimeout(60000);
    return CCustomNetworkAccessManager::Get()->get(request);
}

void CPackageDownloader::Start()
{
    m_registered.clear();
    m_failed.clear();
    // Packages are fetched over TLS only.
    if (m_baseUrl.scheme() != QLatin1String("https")) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: base address is not https; nothing fetched\n",
            "CPackageDownloader::Start");
        Finish();
        return;
    }
    m_previous = m_store.CurrentManifest();
    QNetworkReply* reply = Get(QString::fromLatin1(CResourcePackageStore::kManifestName));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { OnManifest(reply); });
}

void CPackageDownloader::OnManifest(QNetworkReply* reply)
{
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray text = reply->readAll();
    if (reply->error() != QNetworkReply::NoError || status >= 400 || !m_store.InstallManifest(text)) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: manifest not taken (error %d, status %d)\n", "OnManifest",
            int(reply->error()), status);
        Finish();
        return;
    }
    m_wanted = m_store.CurrentManifest();
    m_queue.clear();
    for (const auto& [name, sum] : m_wanted) {
        if (m_excluded.contains(name))
            continue;
        const auto before = m_previous.find(name);
        const bool unchanged = before != m_previous.end() && before->second == sum && QFile::exists(m_store.PackagePath(name));
        if (unchanged) {
            if (m_store.IsRegistered(name) || m_store.RegisterInstalled(name))
                m_registered << name;
            else
                m_queue << name; // the file on disk no longer checks out
        } else {
            m_queue << name;
        }
    }
    FetchNext();
}

void CPackageDownloader::FetchNext()
{
    if (m_queue.isEmpty()) {
        Finish();
        return;
    }
    const QString name = m_queue.takeFirst();
    QNetworkReply* reply = Get(name + QStringLiteral(".rcc"));
    connect(reply, &QNetworkReply::finished, this, [this, reply, name] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An error page is never taken for the package.
        const bool ok = reply->error() == QNetworkReply::NoError && status < 400 &&
                        m_store.InstallPackage(name, reply->readAll(), m_wanted[name]);
        (ok ? m_registered : m_failed) << name;
        FetchNext();
    });
}

void CPackageDownloader::Finish() { emit signalFinished(m_registered, m_failed); }
