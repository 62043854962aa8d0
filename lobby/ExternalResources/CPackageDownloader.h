#pragma once
// Keeps one folder of resource packages up to date from an https base
// address: fetches the manifest, then each wanted package that is missing or
// whose checksum changed, and registers every package that checks out.
#include "lobby/ExternalResources/CResourcePackageStore.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

class QNetworkReply;

class CPackageDownloader : public QObject
{
    Q_OBJECT
public:
    CPackageDownloader(QString folder, QUrl baseUrl, QObject* parent = nullptr);

    void SetExcluded(const QSet<QString>& names) { m_excluded = names; }
    // One round; ends with signalFinished.
    void Start();
    CResourcePackageStore& Store() { return m_store; }

signals:
    void signalFinished(QStringList registered, QStringList failed);

private:
    void OnManifest(QNetworkReply* reply);
    void FetchNext();
    void Finish();
    QNetworkReply* Get(const QString& file);

    CResourcePackageStore m_store;
    QUrl m_baseUrl;
    QSet<QString> m_excluded;
    CResourcePackageStore::TChecksums m_wanted;
    CResourcePackageStore::TChecksums m_previous;
    QStringList m_queue;
    QStringList m_registered;
    QStringList m_failed;
};
