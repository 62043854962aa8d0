#include "lobby/Downloads/CFileDownloaderController.h"

#include "PokerCommon/Logging/Log.h"
#include "platform/ExtraCaCertificates.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>

CFileDownloaderController::CFileDownloaderController(const SUrlRequestData& request, QObject* parent)
    : QObject(parent), m_Request(request)
{
    connect(&m_Manager, &QNetworkAccessManager::finished, this, &CFileDownloaderController::slotFileDownloaded);
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery());
    if (!proxies.isEmpty() && proxies.first().type() != QNetworkProxy::NoProxy)
        m_Manager.setProxy(proxies.first());
}

CFileDownloaderController::~CFileDownloaderController()
{
    if (m_pReply) {
        // The owner is gone or stopping: the aborted transfer reports nothing.
        m_pReply->disconnect(this);
        m_Manager.disconnect(this);
        m_pReply->abort();
        m_pReply->deleteLater();
        m_pReply = nullptr;
    }
}

void CFileDownloaderController::SendDownloadRequest(const SUrlRequestData& request)
{
    Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "%s: send http request url: [%s] \n", "SendDownloadRequest",
        request.m_sUrl.toUtf8().constData());
    QNetworkRequest networkRequest(QUrl(request.m_sUrl, QUrl::TolerantMode));
    AddRequestTimeStamp(QStringLiteral("requestTime"));
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    PokerPlatform::AddExtraCaCertificates(ssl);
    networkRequest.setSslConfiguration(ssl);
    networkRequest.setTransferTimeout(kTransferTimeoutMs);
    if (!request.m_baHeaderName.isEmpty() && !request.m_baHeaderValue.isEmpty())
        networkRequest.setRawHeader(request.m_baHeaderName, request.m_baHeaderValue);
    m_pReply = m_Manager.get(networkRequest);
    if (m_pReply)
        connect(m_pReply, &QNetworkReply::downloadProgress, this, &CFileDownloaderController::slotDownloadProgress);
}

void CFileDownloaderController::AddRequestTimeStamp(const QString& key)
{
    const QJsonDocument doc = QJsonDocument::fromJson(m_Request.m_sRequestId.toUtf8());
    if (doc.isNull() || !doc.isObject())
        return;
    QJsonObject object = doc.object();
    object.insert(key, QJsonValue(qint64(QDateTime::currentMSecsSinceEpoch())));
    m_Request.m_sRequestId = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

bool CFileDownloaderController::ParseContentDisposition(const QString& header, QString& fileName)
{
    if (header.isEmpty())
        return false;
    const QStringList parts = header.split(QLatin1Char(';'));
    for (const QString& raw : parts) {
        const QString part = raw.trimmed();
        if (!part.startsWith(QLatin1String("filename=")))
            continue;
        const QStringList pieces = part.split(QLatin1Char('='));
        if (pieces.size() == 2) {
            fileName = pieces.at(1);
            fileName.remove(QLatin1Char('"'));
            return true;
        }
    }
    return false;
}

bool CFileDownloaderController::ParseContentDispositionHeader(const QNetworkReply& reply, QString& fileName) const
{
    return ParseContentDisposition(QString::fromUtf8(reply.rawHeader("Content-Disposition")), fileName);
}

int CFileDownloaderController::ProgressPercent(qint64 received, qint64 total)
{
    if (received < 0 || total <= 0)
        return -1;
    const int percent = int(received * 100 / total);
    return percent < 0 ? -1 : percent;
}

void CFileDownloaderController::slotFileDownloaded(QNetworkReply* pReply)
{
    AddRequestTimeStamp(QStringLiteral("responseTime"));
    if (pReply) {
        const QByteArray url = m_Request.m_sUrl.toUtf8();
        if (pReply->error() != QNetworkReply::NoError) {
            const QByteArray body = pReply->readAll();
            emit signalDownloadError(m_Request.m_sRequestId, int(pReply->error()), pReply->errorString(), body);
            Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "%s: HTTP url[%s] FileDownload Failure errorString: %s \n",
                "slotFileDownloaded", url.constData(), pReply->errorString().toUtf8().constData());
        } else {
            m_baDownloaded = pReply->readAll();
            QString fileName;
            ParseContentDispositionHeader(*pReply, fileName);
            if (!m_baDownloaded.isEmpty())
                emit signalFileDownloaded(m_Request.m_sRequestId, m_baDownloaded, fileName);
            else
                // The request id travels with this error too, so the owner
                // can tell which of its requests came back empty.
                emit signalDownloadError(m_Request.m_sRequestId, -1, QString(), QByteArray());
            Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "%s: HTTP url[%s] FileDownload Success reply: %s \n",
                "slotFileDownloaded", url.constData(), m_baDownloaded.constData());
        }
        if (pReply == m_pReply)
            m_pReply = nullptr;
        pReply->deleteLater();
    }
    emit signalQuitThread();
}

void CFileDownloaderController::slotDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    const int percent = ProgressPercent(bytesReceived, bytesTotal);
    if (percent >= 0)
        emit signalFileDownloadProgress(percent);
}
