#pragma once
// The central handler's companion on the GUI thread: HTTP requests, resource
// package downloads and registration, uploads, the downtime check and the
// socket debug probes. Any thread hands it notifications through Command;
// the work runs later in customEvent on the GUI thread, and results go back
// through the central handler's own Command.
#include "PokerCommon/Core/RIraviCommandObject.h"
#include "lobby/Downloads/SUrlRequestData.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CBaseDowntimeManagerHandler;
class CFileDownloaderThread;
class CResourceFileSelector;
#include <QQmlApplicationEngine>
class QTimer;

// What the companion reads from the configuration, and the seams tests use.
struct SCommonHandlerGuiOptions
{
    QString sDowntimeUrl;                        // "downtime.management.base.url"
    std::vector<std::string> vecSocketDebugUrls; // children of "socket.debug.on.disconnect.urls", by name
    std::string sCasinoName;                     // key of the downtime file's entry
    std::string sDowntimeDateFormat = "%d-%m-%Y %H:%M";
    int iInternetTimerMs = 5000;
    int iLoginCreatedTimerMs = 30000;
    int iUploadTimeoutMs = 15000;
    bool bRegisterQmlSingleton = true;
    // Makes the internet-check object; null gives the platform's one.
    std::function<CBaseDowntimeManagerHandler*(QObject* parent)> fnCreateInternetCheck;
    // Seconds since the epoch; null gives the wall clock.
    std::function<long long()> fnNowSeconds;

    static SCommonHandlerGuiOptions FromConfig();
};

class CCommonHandlerGui : public QObject, public RIraviCommandObject
{
    Q_OBJECT
public:
    explicit CCommonHandlerGui(RIraviCommandObject* centralHandler);
    CCommonHandlerGui(RIraviCommandObject* centralHandler, SCommonHandlerGuiOptions options);
    ~CCommonHandlerGui() override;

    // Any thread. The flag is ignored.
    void Command(CPokerSharedPointer<RIraviShareCommunication> notification, bool flag) override;

    void SendHttpRequest(const SUrlRequestData& request);
    std::string GetDowntimeManagementDate() const;

    // State, for the central handler's diagnostics and for tests (GUI thread).
    QQmlApplicationEngine* GetEngine() const { return m_pEngine; }
    bool IsInternetConnected() const { return m_bInternetConnected; }
    bool IsLoginModuleCreated() const { return m_bLoginModuleCreated; }
    bool IsDowntimeDialogShown() const { return m_bDowntimeDialogShown; }
    bool IsFirstDisconnectionCheckArmed() const { return m_bFirstDisconnectionArmed; }
    long long GetDowntimeEnd() const { return m_llDowntimeEnd; }
    QTimer* GetInternetTimer() const { return m_pInternetTimer; }
    QTimer* GetLoginCreatedTimer() const { return m_pLoginCreatedTimer; }
    CFileDownloaderThread* GetDowntimeDownloader() const { return m_pDowntimeDownloader; }
    CFileDownloaderThread* GetRequestThread() const { return m_pRequestThread; }
    size_t GetWaitingRequestsCount() const { return m_dequeWaitingRequests.size(); }
    int GetDowntimeDownloadsStarted() const { return m_iDowntimeDownloadsStarted; }

protected:
    void customEvent(QEvent* event) override;

public slots:
    void slotFileDownloaded(QString url, QByteArray data, QString fileName);
    void slotNetworkRequestReceived(QString requestId, QByteArray body, QString fileName);
    void slotNetworkRequestThreadQuit();
    void slotNetworkRequestError(QString requestId, int errorId, QString errorString, QByteArray body);
    void slotInternetConnetionTimerTimeout();
    void slotLoginCreatedTimerTimeout();
    void slotDowntimeFileDownloaded(QString url, QByteArray data, QString fileName);
    void slotDowntimeDownloadError(QString url, int errorId, QString errorString, QByteArray body);
    void slotRequestUploadFileFinished();

private:
    struct SResourceDownload
    {
        CFileDownloaderThread* pThread = nullptr;
        QString sStoreDir;
        int iRequestType = -1;
        // Per run: whether the answer went out, and the last error seen.
        bool bAnswered = false;
        int iLastErrorId = 0;
        QString sLastError;
    };

    void PostToSelf(QEvent* event);
    void SendToCentralHandler(CPokerSharedPointer<RIraviShareCommunication> notification);

    void ProcessCreateModule(const CPokerSharedPointer<RIraviShareCommunication>& p);
    void ProcessRequestDownloadResource(const CPokerSharedPointer<RIraviShareCommunication>& p);
    void ProcessResourceExtraSelector(const CPokerSharedPointer<RIraviShareCommunication>& p);
    void ProcessResourceRegister(const CPokerSharedPointer<RIraviShareCommunication>& p);
    void ProcessSendHttpRequest(const CPokerSharedPointer<RIraviShareCommunication>& p);
    void ProcessRequestUploadFileNotification(const CPokerSharedPointer<RIraviShareCommunication>& p);

    void ProcessCEInstantiate();
    void ProcessCERequestDownloadResource(QEvent* event);
    void ProcessCEResourceExtraSelector(QEvent* event);
    void ProcessCEResourceRegister(QEvent* event);
    void ProcessCESendHttpRequest(QEvent* event);
    void ProcessCERequestUploadFile(QEvent* event);
    void ProcessCECheckInternetConnection();
    void ProcessCELoginModuleCreated();
    void ProcessCESocketStateEvent(QEvent* event);
    void ProcessCEServerTimeEvent(QEvent* event);
    void ProcessCESocketDebugCheckConnectedEvent(QEvent* event);

    void OnResourceDownloadError(const QString& url, int errorId, const QString& errorString);
    void OnResourceDownloadFinished(const QString& url);
    void SendDownloadResourceResponse(const QString& url, const SResourceDownload& entry, const QString& path,
                                      bool succeeded, int errorId, const QString& errorString);
    void StartDowntimeDownload();
    void CreateDowntimeManagementDialog(const std::string& textId);
    void CloseDowntimeManagementDialog();
    long long NowSeconds() const;

    SCommonHandlerGuiOptions m_Options;
    // The handler's engine; the handler may go first and delete it.
    QPointer<QQmlApplicationEngine> m_pEngine;
    RIraviCommandObject* m_pCentralHandler = nullptr;
    CResourceFileSelector* m_pResourceFileSelector = nullptr;
    std::map<QString, SResourceDownload> m_mapResourceDownloads;
    CFileDownloaderThread* m_pRequestThread = nullptr;
    std::deque<SUrlRequestData> m_dequeWaitingRequests;
    CBaseDowntimeManagerHandler* m_pInternetCheck = nullptr;
    bool m_bInternetConnected = false;
    QTimer* m_pInternetTimer = nullptr;
    QTimer* m_pLoginCreatedTimer = nullptr;
    int m_iSocketState = 0;
    CFileDownloaderThread* m_pDowntimeDownloader = nullptr;
    int m_iDowntimeDownloadsStarted = 0;
    long long m_llDowntimeEnd = 0;
    bool m_bLoginModuleCreated = false;
    bool m_bShowServerTime = false;
    int m_iTimeAdjust = 0;
    int m_iTimeDiff = 0;
    std::string m_sTimeZone;
    bool m_bFirstDisconnectionArmed = true;
    bool m_bDowntimeDialogShown = false;
};
