#include "lobby/Downloads/CFileDownloaderThread.h"

#include "PokerCommon/Logging/Log.h"
#include "lobby/Downloads/CFileDownloaderController.h"

#include <QCoreApplication>
#include <QMutexLocker>

CFileDownloaderThread::CFileDownloaderThread(const QString& url, QObject* parent) : QThread(parent)
{
    m_Request.m_sUrl = url;
    m_Request.m_sRequestId = url;
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &CFileDownloaderThread::slotAppForceQuit);
}

CFileDownloaderThread::~CFileDownloaderThread()
{
    quit();
    wait();
}

void CFileDownloaderThread::SetRequestData(const SUrlRequestData& request)
{
    QMutexLocker lock(&m_RequestMutex);
    m_Request = request;
}

SUrlRequestData CFileDownloaderThread::GetRequestData() const
{
    QMutexLocker lock(&m_RequestMutex);
    return m_Request;
}

void CFileDownloaderThread::ForceQuitThread()
{
    m_bForceQuit.store(true);
    quit();
    wait();
}

void CFileDownloaderThread::ExitThread()
{
    quit();
    wait();
}

void CFileDownloaderThread::slotAppForceQuit()
{
    ForceQuitThread();
}

void CFileDownloaderThread::run()
{
    Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "%s ENTER: file downloader thread start\n", "run");
    SUrlRequestData request = GetRequestData();
    {
        CFileDownloaderController controller(request, nullptr);
        connect(&controller, &CFileDownloaderController::signalFileDownloaded, this,
                &CFileDownloaderThread::signalFileDownloaded);
        connect(&controller, &CFileDownloaderController::signalFileDownloadProgress, this,
                &CFileDownloaderThread::signalFileDownloadProgress);
        connect(&controller, &CFileDownloaderController::signalDownloadError, this,
                &CFileDownloaderThread::signalDownloadError);
        // Ends the loop on the download thread itself: a run ends even while
        // the creating thread is busy, and the outcome signal is queued first.
        connect(&controller, &CFileDownloaderController::signalQuitThread, &controller, [this] { quit(); },
                Qt::DirectConnection);

        if (!m_bForceQuit.load()) {
            controller.SendDownloadRequest(request);
            exec();
        }
        if (controller.GetDownloadedDataSize() == 0 && !m_bForceQuit.load() && request.m_bChangeProtocolOnFailure) {
            // Only ever towards TLS: "http://" becomes "https://"; an
            // "https://" URL is asked again as it is.
            static const QString kHttp = QStringLiteral("http://");
            if (request.m_sUrl.startsWith(kHttp)) {
                request.m_sUrl.replace(0, kHttp.size(), QStringLiteral("https://"));
                Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "External Balance change protocol from HTTP to HTTPS\n");
                QMutexLocker lock(&m_RequestMutex);
                m_Request.m_sUrl = request.m_sUrl;
            }
            if (!m_bForceQuit.load()) {
                controller.SendDownloadRequest(request);
                exec();
            }
        }
    }
    Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "%s ENTER: file downloader thread stopped\n", "run");
}
