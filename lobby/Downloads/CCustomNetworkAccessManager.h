#pragma once
// The one HTTP client object that the GUI-thread parts share (uploads, account
// service calls). It lives on the GUI thread; use it only from there.
#include <QNetworkAccessManager>

class QNetworkDiskCache;

class CCustomNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    static QNetworkAccessManager* Get();
    // Cache limit for a configured size in MiB (0: 300 MiB).
    static qint64 CacheSizeBytes(int configuredMegabytes);

    explicit CCustomNetworkAccessManager(QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    static QNetworkAccessManager* m_pNetworkAccessManager;
    static QNetworkDiskCache* m_pNetworkDiskCache;
};
