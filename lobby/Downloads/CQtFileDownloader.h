#pragma once
// One GET whose body is kept, and static helpers that wait for it in place
// (a local event loop, bounded by a time-out and by the application quitting).
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>
#include <QVariant>

#include <string>

class QNetworkReply;

class CQtFileDownloader : public QObject
{
    Q_OBJECT
public:
    CQtFileDownloader(QUrl url, QObject* parent = nullptr);
    ~CQtFileDownloader() override;

    QByteArray DownloadedData() const { return m_baData; }
    // True once the reply finished without a network or HTTP error.
    bool Succeeded() const { return m_bSucceeded; }

    // The body, or nothing: an error page, a failure or a time-out give an
    // empty array.
    static QByteArray DownloadFile(const std::string& url, int timeoutMs);
    static QVariant TakeJasonDataFromURL(const std::string& url, int timeoutMs);
    static QVariant TakeJasonDataFromFile(const std::string& path, int);
    static void SendRequest(const std::string& url, int timeoutMs);

signals:
    void signalDownloaded();

public slots:
    void slotFileDownloaded(QNetworkReply* pReply);

private:
    QNetworkAccessManager m_manager;
    QNetworkReply* m_pReply = nullptr;
    QByteArray m_baData;
    bool m_bSucceeded = false;
};
