#pragma once
// Fetches one HTTP resource with a GET on a thread of its own and reports the
// outcome through signals delivered on the thread that created the object.
#include "lobby/Downloads/SUrlRequestData.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

class CFileDownloaderThread : public QThread
{
    Q_OBJECT
public:
    CFileDownloaderThread(const QString& url, QObject* parent);
    ~CFileDownloaderThread() override;

    // Only while the thread is not running.
    void SetRequestData(const SUrlRequestData& request);
    SUrlRequestData GetRequestData() const;
    // Stops the run (no second attempt) and waits for the thread's end.
    void ForceQuitThread();
    void ExitThread();

signals:
    void signalFileDownloaded(QString sUrl, QByteArray sDownloadedData, QString sFilename);
    void signalFileDownloadProgress(int iDownloadProgress);
    void signalDownloadError(QString sRequestId, int iErrorId, QString sErrorString, QByteArray sErrorData);

public slots:
    void slotAppForceQuit();

protected:
    void run() override;

private:
    mutable QMutex m_RequestMutex;
    SUrlRequestData m_Request;
    std::atomic<bool> m_bForceQuit{false};
};
