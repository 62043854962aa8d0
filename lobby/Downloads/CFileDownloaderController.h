#pragma once
// Does the work of one CFileDownloaderThread run, on the download thread.
#include "lobby/Downloads/SUrlRequestData.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkReply;

class CFileDownloaderController : public QObject
{
    Q_OBJECT
public:
    // Longest a single transfer may stay silent before it fails, so one
    // unanswered request cannot hold a reused download thread forever.
    static constexpr int kTransferTimeoutMs = 60000;

    explicit CFileDownloaderController(const SUrlRequestData& request, QObject* parent = nullptr);
    ~CFileDownloaderController() override;

    void SendDownloadRequest(const SUrlRequestData& request);
    void AddRequestTimeStamp(const QString& key);
    int GetDownloadedDataSize() const { return int(m_baDownloaded.size()); }
    bool ParseContentDispositionHeader(const QNetworkReply& reply, QString& fileName) const;
    // The same rule on a bare header text.
    static bool ParseContentDisposition(const QString& header, QString& fileName);
    // Whole percent of a transfer; -1 when nothing is to be reported.
    static int ProgressPercent(qint64 received, qint64 total);

signals:
    void signalFileDownloaded(QString sUrl, QByteArray sDownloadedData, QString sFilename);
    void signalFileDownloadProgress(int iDownloadProgress);
    void signalDownloadError(QString sRequestId, int iErrorId, QString sErrorString, QByteArray sErrorData);
    void signalQuitThread();

public slots:
    void slotFileDownloaded(QNetworkReply* pReply);
    void slotDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);

private:
    QNetworkAccessManager m_Manager;
    QPointer<QNetworkReply> m_pReply;
    SUrlRequestData m_Request;
    QByteArray m_baDownloaded;
};
