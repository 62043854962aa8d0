#include "lobby/Downloads/CQtFileDownloader.h"

#include "PokerCommon/Helpers/HtcmdHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "platform/ExtraCaCertificates.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

namespace {

QUrl ToUrl(const std::string& text) { return QUrl(QString::fromUtf8(text.c_str()), QUrl::TolerantMode); }

QNetworkRequest VerifiedRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    PokerPlatform::AddExtraCaCertificates(ssl);
    request.setSslConfiguration(ssl);
    return request;
}

bool HttpFailed(QNetworkReply* reply)
{
    return reply->error() != QNetworkReply::NoError ||
           reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400;
}

// Runs a local loop until `done` fires, the time is up or the application quits.
template <class Sender, class Signal>
void Wait(Sender* sender, Signal done, int timeoutMs)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(sender, done, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    loop.exec();
}

QVariant ParseJson(const QByteArray& body, const QString& prefix)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    QVariant result = document.toVariant();
    if (error.error != QJsonParseError::NoError)
        result = prefix + error.errorString();
    if (result.toList().isEmpty() && !document.isObject())
        result = prefix + QStringLiteral("No contents");
    return result;
}

} // namespace

CQtFileDownloader::CQtFileDownloader(QUrl url, QObject* parent) : QObject(parent)
{
    connect(&m_manager, &QNetworkAccessManager::finished, this, &CQtFileDownloader::slotFileDownloaded);
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery());
    if (!proxies.isEmpty() && proxies.first().type() != QNetworkProxy::NoProxy)
        m_manager.setProxy(proxies.first());
    m_pReply = m_manager.get(VerifiedRequest(url));
}

CQtFileDownloader::~CQtFileDownloader()
{
    disconnect(&m_manager, nullptr, this, nullptr);
    if (m_pReply) {
        m_pReply->abort();
        m_pReply->deleteLater();
    }
}

void CQtFileDownloader::slotFileDownloaded(QNetworkReply* pReply)
{
    if (!QCoreApplication::instance() || !pReply)
        return;
    m_baData = pReply->readAll();
    m_bSucceeded = !HttpFailed(pReply);
    if (!m_bSucceeded)
        Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "%s: HTTP FileDownload Failure errorString: %s \n", "slotFileDownloaded",
            pReply->errorString().toUtf8().constData());
    else
        Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "%s: HTTP FileDownload Success reply: %s \n", "slotFileDownloaded",
            RedactSecretsInValue(m_baData.toStdString()).c_str());
    emit signalDownloaded();
}

QByteArray CQtFileDownloader::DownloadFile(const std::string& url, int timeoutMs)
{
    if (!QCoreApplication::instance())
        return {};
    CQtFileDownloader downloader(ToUrl(url));
    Wait(&downloader, &CQtFileDownloader::signalDownloaded, timeoutMs);
    // An error page is not the file.
    if (!QCoreApplication::instance() || !downloader.Succeeded())
        return {};
    return downloader.DownloadedData();
}

QVariant CQtFileDownloader::TakeJasonDataFromURL(const std::string& url, int timeoutMs)
{
    if (!QCoreApplication::instance())
        return {};
    CQtFileDownloader downloader(ToUrl(url));
    Wait(&downloader, &CQtFileDownloader::signalDownloaded, timeoutMs);
    if (!QCoreApplication::instance())
        return {};
    return ParseJson(downloader.DownloadedData(), QStringLiteral("Online JSON Parse error: "));
}

QVariant CQtFileDownloader::TakeJasonDataFromFile(const std::string& path, int)
{
    if (path.find("http://") != std::string::npos || path.find("https://") != std::string::npos)
        return TakeJasonDataFromURL(path, 10000);
    QFile file(QString::fromUtf8(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Offline JSON Parse error: Cannot open file !!!");
    return ParseJson(file.readAll(), QStringLiteral("Offline JSON Parse error: "));
}

void CQtFileDownloader::SendRequest(const std::string& url, int timeoutMs)
{
    if (!QCoreApplication::instance())
        return;
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(VerifiedRequest(ToUrl(url)));
    Wait(&manager, &QNetworkAccessManager::finished, timeoutMs);
    const std::string shown = RedactSecretsInValue(url);
    if (!reply->isFinished()) {
        // A request that did not finish in time failed; it is not a success.
        Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "%s: HTTP Request to URL %s Failure errorString: %s \n", "SendRequest",
            shown.c_str(), "timed out");
    } else if (HttpFailed(reply)) {
        Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "%s: HTTP Request to URL %s Failure errorString: %s \n", "SendRequest",
            shown.c_str(), reply->errorString().toUtf8().constData());
    } else {
        Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "%s: HTTP Request to URL %s Success reply: %s \n", "SendRequest",
            shown.c_str(), RedactSecretsInValue(reply->readAll().toStdString()).c_str());
    }
    reply->abort();
    reply->deleteLater();
}
