#include "lobby/Downloads/CCustomNetworkAccessManager.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "platform/ExtraCaCertificates.h"

#include <QCoreApplication>
#include <QNetworkDiskCache>
#include <QNetworkProxyFactory>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QStandardPaths>

QNetworkAccessManager* CCustomNetworkAccessManager::m_pNetworkAccessManager = nullptr;
QNetworkDiskCache* CCustomNetworkAccessManager::m_pNetworkDiskCache = nullptr;

qint64 CCustomNetworkAccessManager::CacheSizeBytes(int configuredMegabytes)
{
    return configuredMegabytes > 0 ? qint64(configuredMegabytes) * 1048576 : qint64(314572800);
}

CCustomNetworkAccessManager::CCustomNetworkAccessManager(QObject* parent) : QNetworkAccessManager(parent)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
}

QNetworkAccessManager* CCustomNetworkAccessManager::Get()
{
    if (m_pNetworkAccessManager)
        return m_pNetworkAccessManager;
    auto* manager = new CCustomNetworkAccessManager(nullptr);
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery());
    if (!proxies.isEmpty() && proxies.first().type() != QNetworkProxy::NoProxy)
        manager->setProxy(proxies.first());
    m_pNetworkDiskCache = new QNetworkDiskCache(nullptr);
    // The user's own cache folder, never one beside the program.
    m_pNetworkDiskCache->setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                           QStringLiteral("/network"));
    m_pNetworkDiskCache->setMaximumCacheSize(
        CacheSizeBytes(PokerConfig::instance()->GetValueAsInt("dl.pokerbrowser.cache_size_in_megabytes", 0)));
    manager->setCache(m_pNetworkDiskCache);
    m_pNetworkAccessManager = manager;
    return m_pNetworkAccessManager;
}

QNetworkReply* CCustomNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                          QIODevice* outgoingData)
{
    QNetworkRequest copy(request);
    // What a request asked of the cache stands; replies to requests that
    // carry credentials are never kept.
    if (request.hasRawHeader("Authorization") || request.hasRawHeader("Cookie")) {
        copy.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        copy.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    } else if (!request.attribute(QNetworkRequest::CacheLoadControlAttribute).isValid()) {
        copy.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    }
    // The system roots plus the operator's extra CAs; peers are always verified.
    QSslConfiguration ssl = copy.sslConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    PokerPlatform::AddExtraCaCertificates(ssl);
    copy.setSslConfiguration(ssl);
    return QNetworkAccessManager::createRequest(op, copy, outgoingData);
}
