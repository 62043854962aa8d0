#include "PokerCommon/CentralHandler/Gui/CCommonHandlerGui.h"

#include "PokerCommon/Application/CAppleDowntimeManagerNativeHandler.h"
#include "PokerCommon/CentralHandler/Gui/CommonHandlerGuiEvents.h"
#include "PokerCommon/CentralHandler/Gui/ResourceChecksum.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Core/RIraviObject.h"
#include "PokerCommon/Helpers/DateTimeFormat.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/Connection/CSocketNotifications.h"
#include "PokerCommon/Protocol/Connection/SSocketDebugInfo.h"
#include "lobby/Downloads/CCustomNetworkAccessManager.h"
#include "lobby/Downloads/CFileDownloaderThread.h"
#include "lobby/Styles/CResourceFileSelector.h"
#include "lobby/Translation/CPokerTranslator.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CForceCloseDialogNotification.h"
#include "notifications/Dialogs/CPokerUpdateDialogText.h"
#include "notifications/Downtime/CServerTimeNotification.h"
#include "notifications/Downtime/CSocketStateNotification.h"
#include "notifications/FileUpload/CRequestUploadFileNotification.h"
#include "notifications/FileUpload/CUploadFileResponseNotification.h"
#include "notifications/HttpRequests/CReceiveHttpErrorResponseNotification.h"
#include "notifications/HttpRequests/CReceiveHttpResponseNotification.h"
#include "notifications/HttpRequests/CSendHttpRequestNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/ResourcePackages/CDownloadResourceResponseNotification.h"
#include "notifications/ResourcePackages/CExternalResourceRegisteredNotification.h"
#include "notifications/ResourcePackages/CRequestDownloadResourceNotification.h"
#include "notifications/ResourcePackages/CResourceExtraSelectorNotification.h"
#include "notifications/ResourcePackages/CResourceRegisterNotification.h"
#include "notifications/SocketDebug/CSocketDebugCheckConnectedNotification.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QResource>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kSocketConnected = 3;
constexpr int kDowntimeDialogId = 2154;
constexpr int kClientTranslationsService = 35;
// Error id of an upload whose file could not be read (the form went out empty).
constexpr int kUploadFileNotReadable = -2;

template <class T>
CPokerSharedPointer<T> Make(EPokerNotifications id)
{
    return CPokerSharedPointer<T>(T::Construct(id, EPM_UNKNOWN, 0));
}

QString FromWide(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// A file name taken from a URL must stay inside its store folder.
bool IsSafeFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

SCommonHandlerGuiOptions SCommonHandlerGuiOptions::FromConfig()
{
    SCommonHandlerGuiOptions options;
    PokerConfig* config = PokerConfig::instance();
    options.sDowntimeUrl = QString::fromStdString(config->GetValue("downtime.management.base.url"));
    for (const auto& [name, value] : config->GetMapFromNode("socket.debug.on.disconnect.urls"))
        options.vecSocketDebugUrls.push_back(value);
    options.sCasinoName = config->GetValue("casino-name");
    return options;
}

CCommonHandlerGui::CCommonHandlerGui(RIraviCommandObject* centralHandler)
    : CCommonHandlerGui(centralHandler, SCommonHandlerGuiOptions::FromConfig())
{
}

CCommonHandlerGui::CCommonHandlerGui(RIraviCommandObject* centralHandler, SCommonHandlerGuiOptions options)
    : QObject(QCoreApplication::instance()), m_Options(std::move(options)), m_pCentralHandler(centralHandler)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
}

CCommonHandlerGui::~CCommonHandlerGui()
{
    for (QTimer* timer : {m_pInternetTimer, m_pLoginCreatedTimer}) {
        if (timer) {
            if (timer->isActive())
                timer->stop();
            timer->deleteLater();
        }
    }
    if (m_pInternetCheck)
        m_pInternetCheck->deleteLater();
    for (auto& [url, entry] : m_mapResourceDownloads) {
        if (entry.pThread) {
            entry.pThread->disconnect(this);
            entry.pThread->ForceQuitThread();
        }
    }
    for (CFileDownloaderThread* thread : {m_pRequestThread, m_pDowntimeDownloader}) {
        if (thread) {
            thread->disconnect(this);
            thread->ForceQuitThread();
        }
    }
    m_mapResourceDownloads.clear();
    m_dequeWaitingRequests.clear();
}

// ---------------------------------------------------------------------------
// Any thread

void CCommonHandlerGui::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    if (!p)
        return;
    switch (int(PokerNotificationId(p))) {
    case EPN_CREATE_MODULE: ProcessCreateModule(p); break;
    case EPN_SERVER_TIME: {
        auto* n = dynamic_cast<CServerTimeNotification*>(p.get());
        if (n)
            PostToSelf(new CSetCommonServerTimeEvent(n->GetTimeAdjust(), n->GetTimeDiff(), n->IsServerTimeShown(),
                                                     n->GetTimeZoneAbbreviation()));
        break;
    }
    case EPN_SOCKET_DEBUG_CHECK_CONNECTED: {
        auto* n = dynamic_cast<CSocketDebugCheckConnectedNotification*>(p.get());
        if (n)
            PostToSelf(new CSocketDebugCheckConnectedEvent(n->GetOpenSocketSequence()));
        break;
    }
    case EPN_REQUEST_UPLOAD_FILE: ProcessRequestUploadFileNotification(p); break;
    case EPN_REQUEST_DOWNLOAD_RESOURCE: ProcessRequestDownloadResource(p); break;
    case EPN_RESOURCE_EXTRA_SELECTOR: ProcessResourceExtraSelector(p); break;
    case EPN_RESOURCE_REGISTER: ProcessResourceRegister(p); break;
    case EPN_SEND_HTTP_REQUEST: ProcessSendHttpRequest(p); break;
    case EPN_CHECK_INTERNET_CONNECTION:
        PostToSelf(new QEvent(CommonHandlerGuiEventType(ECHGE_CHECK_INTERNET_CONNECTION)));
        break;
    case EPN_SOCKET_STATE: {
        auto* n = dynamic_cast<CSocketStateNotification*>(p.get());
        if (n)
            PostToSelf(new CCommonSocketStateEvent(n->GetSocketState()));
        break;
    }
    case EPN_POKER_CREATE_LOGIN:
        PostToSelf(new QEvent(CommonHandlerGuiEventType(ECHGE_LOGIN_MODULE_CREATED)));
        break;
    default: break;
    }
}

void CCommonHandlerGui::PostToSelf(QEvent* event)
{
    QCoreApplication::postEvent(this, event, Qt::NormalEventPriority);
}

void CCommonHandlerGui::ProcessCreateModule(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<CPokerCreateModuleNotification*>(p.get());
    if (!n)
        return;
    // Stored at once: the set-up event below hands it to the file selector.
    m_pEngine = n->GetGuiEngine();
    PostToSelf(new QEvent(CommonHandlerGuiEventType(ECHGE_INSTANTIATE)));
}

void CCommonHandlerGui::ProcessRequestDownloadResource(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<CRequestDownloadResourceNotification*>(p.get());
    if (n)
        PostToSelf(new CRequestDownloadResourceEvent(QString::fromStdString(n->GetDownloadUrl()),
                                                     QString::fromStdString(n->GetStoreDir()),
                                                     int(n->GetRequestType())));
}

void CCommonHandlerGui::ProcessResourceExtraSelector(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<CResourceExtraSelectorNotification*>(p.get());
    if (n)
        PostToSelf(new CResourceExtraSelectorEvent(QString::fromStdString(n->GetSelectorName()), n->GetRemove()));
}

void CCommonHandlerGui::ProcessResourceRegister(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<CResourceRegisterNotification*>(p.get());
    if (n)
        PostToSelf(new CResourceRegisterEvent(FromWide(n->GetResourcePath()), n->GetUnregister(),
                                              int(n->GetDownloaderType()),
                                              QString::fromStdString(n->GetExpectedChecksum())));
}

void CCommonHandlerGui::ProcessSendHttpRequest(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<CSendHttpRequestNotification*>(p.get());
    if (n)
        PostToSelf(new CSendHttpRequestEvent(
            QString::fromStdString(n->GetUrl()), QString::fromStdString(n->GetRequestId()),
            QString::fromStdString(n->GetRawHeaderType()), QString::fromStdString(n->GetRawHeaderValue())));
}

void CCommonHandlerGui::ProcessRequestUploadFileNotification(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<CRequestUploadFileNotification*>(p.get());
    if (n)
        PostToSelf(new CRequestUploadFileEvent(n->GetUploadData()));
}

// ---------------------------------------------------------------------------
// GUI thread

void CCommonHandlerGui::SendToCentralHandler(CPokerSharedPointer<RIraviShareCommunication> notification)
{
    if (m_pCentralHandler)
        m_pCentralHandler->Command(std::move(notification), false);
}

long long CCommonHandlerGui::NowSeconds() const
{
    return m_Options.fnNowSeconds ? m_Options.fnNowSeconds() : QDateTime::currentSecsSinceEpoch();
}

void CCommonHandlerGui::customEvent(QEvent* event)
{
    switch (int(event->type())) {
    case ECHGE_INSTANTIATE: ProcessCEInstantiate(); break;
    case ECHGE_REQUEST_DOWNLOAD_RESOURCE: ProcessCERequestDownloadResource(event); break;
    case ECHGE_RESOURCE_EXTRA_SELECTOR: ProcessCEResourceExtraSelector(event); break;
    case ECHGE_RESOURCE_REGISTER: ProcessCEResourceRegister(event); break;
    case ECHGE_SEND_HTTP_REQUEST: ProcessCESendHttpRequest(event); break;
    case ECHGE_REQUEST_UPLOAD_FILE: ProcessCERequestUploadFile(event); break;
    case ECHGE_CHECK_INTERNET_CONNECTION: ProcessCECheckInternetConnection(); break;
    case ECHGE_LOGIN_MODULE_CREATED: ProcessCELoginModuleCreated(); break;
    case ECHGE_SOCKET_STATE: ProcessCESocketStateEvent(event); break;
    case ECHGE_SERVER_TIME: ProcessCEServerTimeEvent(event); break;
    case ECHGE_SOCKET_DEBUG_CHECK_CONNECTED: ProcessCESocketDebugCheckConnectedEvent(event); break;
    default: QObject::customEvent(event); break;
    }
}

void CCommonHandlerGui::ProcessCEInstantiate()
{
    if (!m_pLoginCreatedTimer) {
        m_pLoginCreatedTimer = new QTimer(this);
        m_pLoginCreatedTimer->setInterval(m_Options.iLoginCreatedTimerMs);
        m_pLoginCreatedTimer->setSingleShot(true);
        connect(m_pLoginCreatedTimer, &QTimer::timeout, this, &CCommonHandlerGui::slotLoginCreatedTimerTimeout);
    }
    if (!m_pInternetTimer) {
        m_pInternetTimer = new QTimer(this);
        m_pInternetTimer->setInterval(m_Options.iInternetTimerMs);
        m_pInternetTimer->setSingleShot(true);
        connect(m_pInternetTimer, &QTimer::timeout, this, &CCommonHandlerGui::slotInternetConnetionTimerTimeout);
    }
    if (!m_pDowntimeDownloader) {
        m_pDowntimeDownloader = new CFileDownloaderThread(m_Options.sDowntimeUrl, this);
        connect(m_pDowntimeDownloader, &CFileDownloaderThread::signalFileDownloaded, this,
                &CCommonHandlerGui::slotDowntimeFileDownloaded);
        connect(m_pDowntimeDownloader, &CFileDownloaderThread::signalDownloadError, this,
                &CCommonHandlerGui::slotDowntimeDownloadError);
    }
    if (m_Options.bRegisterQmlSingleton) {
        static bool s_bRegistered = false;
        if (!s_bRegistered) {
            qmlRegisterSingletonType<CResourceFileSelector>("ResourceFileSelector", 1, 0, "ResourceFileSelector",
                                                            &CResourceFileSelector::Instance);
            s_bRegistered = true;
        }
    }
    m_pResourceFileSelector = CResourceFileSelector::Instance();
    if (m_pResourceFileSelector && m_pEngine)
        m_pResourceFileSelector->CreateFileSelector(m_pEngine);
    if (!m_pInternetCheck) {
        m_pInternetCheck = m_Options.fnCreateInternetCheck ? m_Options.fnCreateInternetCheck(this)
                                                           : new CAppleDowntimeManagerNativeHandler(this);
    }
}

// --- HTTP requests -----------------------------------------------------------

void CCommonHandlerGui::ProcessCESendHttpRequest(QEvent* event)
{
    auto* e = dynamic_cast<CSendHttpRequestEvent*>(event);
    if (!e)
        return;
    SUrlRequestData request;
    request.m_sUrl = e->m_sUrl;
    request.m_sRequestId = e->m_sRequestId;
    request.m_baHeaderName = e->m_sHeaderName.toUtf8();
    request.m_baHeaderValue = e->m_sHeaderValue.toUtf8();
    SendHttpRequest(request);
}

void CCommonHandlerGui::SendHttpRequest(const SUrlRequestData& request)
{
    if (!m_pRequestThread) {
        m_pRequestThread = new CFileDownloaderThread(QString(), this);
        connect(m_pRequestThread, &CFileDownloaderThread::signalFileDownloaded, this,
                &CCommonHandlerGui::slotNetworkRequestReceived);
        connect(m_pRequestThread, &QThread::finished, this, &CCommonHandlerGui::slotNetworkRequestThreadQuit,
                Qt::QueuedConnection);
        connect(m_pRequestThread, &CFileDownloaderThread::signalDownloadError, this,
                &CCommonHandlerGui::slotNetworkRequestError);
    }
    if (m_pRequestThread->isRunning()) {
        m_dequeWaitingRequests.push_back(request);
        return;
    }
    m_pRequestThread->SetRequestData(request);
    m_pRequestThread->start(QThread::InheritPriority);
}

void CCommonHandlerGui::slotNetworkRequestThreadQuit()
{
    if (m_dequeWaitingRequests.empty() || !m_pRequestThread || m_pRequestThread->isRunning())
        return;
    m_pRequestThread->SetRequestData(m_dequeWaitingRequests.front());
    m_dequeWaitingRequests.pop_front();
    m_pRequestThread->start(QThread::InheritPriority);
}

void CCommonHandlerGui::slotNetworkRequestReceived(QString requestId, QByteArray body, QString)
{
    auto n = Make<CReceiveHttpResponseNotification>(EPN_RECEIVE_HTTP_RESPONSE);
    n->SetRequestId(requestId.toStdString());
    n->SetReceivedData(QString::fromUtf8(body).toStdString());
    SendToCentralHandler(n);
}

void CCommonHandlerGui::slotNetworkRequestError(QString requestId, int errorId, QString errorString, QByteArray)
{
    auto n = Make<CReceiveHttpErrorResponseNotification>(EPN_RECEIVE_HTTP_ERROR_RESPONSE);
    n->SetRequestId(requestId.toStdString());
    n->SetErrorId(errorId);
    n->SetErrorString(errorString.toStdString());
    SendToCentralHandler(n);
}

// --- Resource packages -------------------------------------------------------

void CCommonHandlerGui::ProcessCERequestDownloadResource(QEvent* event)
{
    auto* e = dynamic_cast<CRequestDownloadResourceEvent*>(event);
    if (!e)
        return;
    const QString url = e->m_sUrl;
    const QString fileName = QUrl(url).fileName(QUrl::FullyDecoded);
    auto existing = m_mapResourceDownloads.find(url);
    if (!IsSafeFileName(fileName) || e->m_sStoreDir.isEmpty()) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: refused download [%s]\n", "ProcessCERequestDownloadResource",
            url.toUtf8().constData());
        SResourceDownload refused;
        refused.iRequestType = e->m_iRequestType;
        SendDownloadResourceResponse(url, refused, QString(), false, -1, QStringLiteral("refused"));
        return;
    }
    if (existing != m_mapResourceDownloads.end() && existing->second.pThread->isRunning())
        return; // the running download answers with the entry's folder and type
    QDir dir(e->m_sStoreDir);
    if (!dir.exists())
        QDir().mkpath(e->m_sStoreDir);
    if (dir.exists(fileName))
        dir.remove(fileName);

    if (existing == m_mapResourceDownloads.end()) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: try to download resource [%s]\n",
            "ProcessCERequestDownloadResource", url.toUtf8().constData());
        SResourceDownload entry;
        entry.pThread = new CFileDownloaderThread(url, this);
        entry.sStoreDir = e->m_sStoreDir;
        entry.iRequestType = e->m_iRequestType;
        connect(entry.pThread, &CFileDownloaderThread::signalFileDownloaded, this,
                &CCommonHandlerGui::slotFileDownloaded);
        // A failed download is answered too, so the downloader never waits forever.
        connect(entry.pThread, &CFileDownloaderThread::signalDownloadError, this,
                [this, url](QString, int errorId, QString errorString, QByteArray) {
                    OnResourceDownloadError(url, errorId, errorString);
                });
        connect(entry.pThread, &QThread::finished, this, [this, url] { OnResourceDownloadFinished(url); },
                Qt::QueuedConnection);
        existing = m_mapResourceDownloads.emplace(url, entry).first;
    } else {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Thread existing and not runnig, try to download resource [%s]\n",
            "ProcessCERequestDownloadResource", url.toUtf8().constData());
        existing->second.sStoreDir = e->m_sStoreDir;
        existing->second.iRequestType = e->m_iRequestType;
    }
    existing->second.bAnswered = false;
    existing->second.iLastErrorId = 0;
    existing->second.sLastError.clear();
    existing->second.pThread->start(QThread::InheritPriority);
}

void CCommonHandlerGui::slotFileDownloaded(QString url, QByteArray data, QString)
{
    auto it = m_mapResourceDownloads.find(url);
    if (it == m_mapResourceDownloads.end() || it->second.bAnswered)
        return;
    SResourceDownload& entry = it->second;
    const QString fileName = QUrl(url).fileName(QUrl::FullyDecoded);
    const QString path = QDir(entry.sStoreDir).absolutePath() + QLatin1Char('/') + fileName;
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
    if (!written) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: cannot store [%s]\n", "slotFileDownloaded",
            path.toUtf8().constData());
        entry.iLastErrorId = -1;
        entry.sLastError = QStringLiteral("cannot store the file");
        return; // answered as a failure when the run ends
    }
    entry.bAnswered = true;
    SendDownloadResourceResponse(url, entry, path, true, 0, QString());
}

void CCommonHandlerGui::OnResourceDownloadError(const QString& url, int errorId, const QString& errorString)
{
    auto it = m_mapResourceDownloads.find(url);
    if (it == m_mapResourceDownloads.end())
        return;
    it->second.iLastErrorId = errorId;
    it->second.sLastError = errorString;
}

void CCommonHandlerGui::OnResourceDownloadFinished(const QString& url)
{
    auto it = m_mapResourceDownloads.find(url);
    if (it == m_mapResourceDownloads.end() || it->second.bAnswered || it->second.pThread->isRunning())
        return;
    it->second.bAnswered = true;
    SendDownloadResourceResponse(url, it->second, QString(), false,
                                 it->second.iLastErrorId ? it->second.iLastErrorId : -1, it->second.sLastError);
}

void CCommonHandlerGui::SendDownloadResourceResponse(const QString& url, const SResourceDownload& entry,
                                                     const QString& path, bool succeeded, int errorId,
                                                     const QString& errorString)
{
    auto n = Make<CDownloadResourceResponseNotification>(EPN_DOWNLOAD_RESOURCE_RESPONSE);
    n->SetFilePath(path.toStdWString());
    n->SetDownloadUrl(url.toStdString());
    n->SetRequestType(ERequestDownloadType(entry.iRequestType));
    n->SetSucceeded(succeeded);
    n->SetErrorId(errorId);
    n->SetErrorString(errorString.toStdString());
    SendToCentralHandler(n);
}

void CCommonHandlerGui::ProcessCEResourceExtraSelector(QEvent* event)
{
    auto* e = dynamic_cast<CResourceExtraSelectorEvent*>(event);
    if (!e || !m_pResourceFileSelector)
        return;
    if (e->m_bRemove)
        m_pResourceFileSelector->RemoveExtraSelector(e->m_sName);
    else
        m_pResourceFileSelector->AddExtraSelector(e->m_sName);
}

void CCommonHandlerGui::ProcessCEResourceRegister(QEvent* event)
{
    auto* e = dynamic_cast<CResourceRegisterEvent*>(event);
    if (!e)
        return;
    bool ok = false;
    if (e->m_bUnregister) {
        ok = QResource::unregisterResource(e->m_sPath);
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: file path [%s] unregister [%s]\n", "ProcessCEResourceRegister",
            e->m_sPath.toUtf8().constData(), ok ? "yes" : "no");
    } else {
        QString why;
        if (VerifyResourceChecksum(e->m_sPath, e->m_sChecksum.toStdString(), &why)) {
            ok = QResource::registerResource(e->m_sPath);
        } else {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: file path [%s] not registered: %s\n",
                "ProcessCEResourceRegister", e->m_sPath.toUtf8().constData(), why.toUtf8().constData());
        }
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: file path [%s] register [%s]\n", "ProcessCEResourceRegister",
            e->m_sPath.toUtf8().constData(), ok ? "yes" : "no");
    }
    if (m_pCentralHandler) {
        auto n = Make<CExternalResourceRegisteredNotification>(EPN_EXTERNAL_RESOURCE_REGISTERED);
        n->SetDownloaderType(EPokerServices(e->m_iDownloaderType));
        n->SetRccName(QFileInfo(e->m_sPath).baseName().toStdString());
        n->SetUnregister(e->m_bUnregister);
        n->SetSucceeded(ok);
        SendToCentralHandler(n);
    }
    if (e->m_iDownloaderType == kClientTranslationsService && ok) {
        // Reload the texts of the current language from the changed packages.
        CPokerTranslator* translator = CPokerTranslator::Instance();
        translator->SetLanguage(translator->GetCurrentLanguage());
    }
}

// --- File upload -------------------------------------------------------------

void CCommonHandlerGui::ProcessCERequestUploadFile(QEvent* event)
{
    auto* e = dynamic_cast<CRequestUploadFileEvent*>(event);
    if (!e)
        return;
    const SRequestUploadFileData& data = e->m_Data;
    const QString folder = FromWide(data.m_sFolder);
    const QString fileName = FromWide(data.m_sFileName);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: url [%s] request id [%s]\n", "ProcessCERequestUploadFile",
        data.m_sUrl.c_str(), data.m_sRequestId.c_str());

    QNetworkRequest request(QUrl(QString::fromUtf8(data.m_sUrl.c_str())));
    request.setTransferTimeout(m_Options.iUploadTimeoutMs);
    if (!data.m_sRawHeaderName.empty())
        request.setRawHeader(QByteArray::fromStdString(data.m_sRawHeaderName),
                             QByteArray::fromStdString(data.m_sRawHeaderValue));

    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QString::fromUtf8(data.m_sContentType.c_str()));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"") + fileName + QLatin1Char('"'));
    auto* file = new QFile(folder + fileName, multiPart);
    const bool opened = file->open(QIODevice::ReadOnly);
    if (opened) {
        part.setBodyDevice(file);
        multiPart->append(part);
    }
    QNetworkReply* reply = CCustomNetworkAccessManager::Get()->post(request, multiPart);
    multiPart->setParent(reply);
    reply->setObjectName(QString::fromStdString(data.m_sRequestId));
    reply->setProperty("fileOpened", opened);
    connect(reply, &QNetworkReply::finished, this, &CCommonHandlerGui::slotRequestUploadFileFinished);
}

void CCommonHandlerGui::slotRequestUploadFileFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    auto n = Make<CUploadFileResponseNotification>(EPN_UPLOAD_FILE_RESPONSE);
    const std::string requestId = reply->objectName().toStdString();
    n->SetRequestId(requestId);
    // An empty form (file not readable) is no upload, whatever the server says.
    const int errorId = reply->property("fileOpened").toBool() ? int(reply->error()) : kUploadFileNotReadable;
    n->SetErrorId(errorId);
    n->SetHttpStatus(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: error [%d] request id [%s]\n", "slotRequestUploadFileFinished",
        int(reply->error()), requestId.c_str());
    reply->deleteLater();
    SendToCentralHandler(n);
}

// --- Downtime ----------------------------------------------------------------

void CCommonHandlerGui::ProcessCECheckInternetConnection()
{
    if (!m_pInternetCheck)
        return;
    m_bInternetConnected = m_pInternetCheck->GetConnectedToInternet();
    if (!m_bInternetConnected) {
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: Downtime management no internet on device\n",
            "ProcessCECheckInternetConnection");
        CreateDowntimeManagementDialog("client_no_internet_connection_txt");
        if (m_pInternetTimer && !m_pInternetTimer->isActive())
            m_pInternetTimer->start();
    } else if (!m_bLoginModuleCreated) {
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: Downtime management login module not created yet\n",
            "ProcessCECheckInternetConnection");
        if (m_pLoginCreatedTimer && !m_pLoginCreatedTimer->isActive())
            m_pLoginCreatedTimer->start();
    }
}

void CCommonHandlerGui::slotInternetConnetionTimerTimeout()
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: Downtime management internet connection timeout\n",
        "slotInternetConnetionTimerTimeout");
    ProcessCECheckInternetConnection();
}

void CCommonHandlerGui::slotLoginCreatedTimerTimeout()
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: Downtime management login created timeout\n",
        "slotLoginCreatedTimerTimeout");
    StartDowntimeDownload();
}

void CCommonHandlerGui::StartDowntimeDownload()
{
    if (m_pDowntimeDownloader && !m_pDowntimeDownloader->isRunning()) {
        ++m_iDowntimeDownloadsStarted;
        m_pDowntimeDownloader->start(QThread::InheritPriority);
    }
}

void CCommonHandlerGui::ProcessCELoginModuleCreated()
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: Downtime management login module created\n",
        "ProcessCELoginModuleCreated");
    if (m_pLoginCreatedTimer && m_pLoginCreatedTimer->isActive())
        m_pLoginCreatedTimer->stop();
    m_bLoginModuleCreated = true;
    CloseDowntimeManagementDialog();
}

void CCommonHandlerGui::ProcessCESocketStateEvent(QEvent* event)
{
    auto* e = dynamic_cast<CCommonSocketStateEvent*>(event);
    if (!e)
        return;
    const int previous = m_iSocketState;
    m_iSocketState = e->m_iState;
    if (m_iSocketState == kSocketConnected) {
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: Downtime management socket connected\n",
            "ProcessCESocketStateEvent");
        if (m_bFirstDisconnectionArmed)
            CloseDowntimeManagementDialog();
    } else if (previous == kSocketConnected && m_bFirstDisconnectionArmed) {
        CloseDowntimeManagementDialog();
        m_bFirstDisconnectionArmed = false;
        StartDowntimeDownload();
    }
}

void CCommonHandlerGui::slotDowntimeFileDownloaded(QString, QByteArray data, QString)
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: Downtime management downloaded data is: [%s]\n",
        "slotDowntimeFileDownloaded", data.constData());
    long long start = 0;
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    if (doc.isObject() && !doc.object().isEmpty()) {
        const QJsonValue entry = doc.object().value(QString::fromStdString(m_Options.sCasinoName));
        if (entry.isObject() && !entry.toObject().isEmpty()) {
            const QJsonObject object = entry.toObject();
            if (object.contains(QLatin1String("endDate")))
                m_llDowntimeEnd = StringToInt64(object.value(QLatin1String("endDate")).toString().toStdString());
            if (object.contains(QLatin1String("startDate")))
                start = StringToInt64(object.value(QLatin1String("startDate")).toString().toStdString());
        }
    }
    const long long now = NowSeconds();
    if (start >= now) {
        if (!m_bLoginModuleCreated)
            CreateDowntimeManagementDialog("client_no_connection_common_txt");
    } else if (!m_bLoginModuleCreated) {
        CreateDowntimeManagementDialog(now < m_llDowntimeEnd ? "client_planned_maintenance_txt"
                                                             : "client_no_connection_common_txt");
    }
}

void CCommonHandlerGui::slotDowntimeDownloadError(QString, int errorId, QString errorString, QByteArray)
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: Downtime management download error [%d] [%s]\n",
        "slotDowntimeDownloadError", errorId, errorString.toUtf8().constData());
    if (m_bInternetConnected && m_iSocketState != kSocketConnected && !m_bLoginModuleCreated)
        CreateDowntimeManagementDialog("client_no_connection_common_txt");
}

void CCommonHandlerGui::CreateDowntimeManagementDialog(const std::string& textId)
{
    if (m_bDowntimeDialogShown)
        return;
    m_bDowntimeDialogShown = true;
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: Downtime management create dialog [%s]\n",
        "CreateDowntimeManagementDialog", textId.c_str());
    auto n = Make<CCreatePokerDialogNotification>(EPN_CREATE_POKER_DIALOG);
    n->SetDialogId(EPokerModules(kDowntimeDialogId));
    n->SetCreateUnique(true);
    n->SetIcon(12);
    n->SetOldTranslate(false);
    n->AddTag("@sDate", GetDowntimeManagementDate());
    n->AddDialogParam("m_iDialogViewType", "176");
    n->SetButtonMask(1);
    n->SetCustomButtonsText({{1, "exit_dialog_title"}});
    n->SetModality(3);
    n->SetDialogText(textId);
    SendToCentralHandler(n);
}

void CCommonHandlerGui::CloseDowntimeManagementDialog()
{
    m_bDowntimeDialogShown = false;
    auto n = Make<CForceCloseDialogNotification>(EPN_FORCE_CLOSE_DIALOG);
    n->SetDialogModule(-1);
    n->SetDialogIDs({kDowntimeDialogId});
    SendToCentralHandler(n);
}

void CCommonHandlerGui::ProcessCEServerTimeEvent(QEvent* event)
{
    auto* e = dynamic_cast<CSetCommonServerTimeEvent*>(event);
    if (!e)
        return;
    m_bShowServerTime = e->m_bShowServerTime;
    m_iTimeAdjust = e->m_iTimeAdjust;
    m_iTimeDiff = e->m_iTimeDiff;
    m_sTimeZone = e->m_sTimeZone;
    auto n = Make<CPokerUpdateDialogText>(EPN_UPDATE_POKER_DIALOG_TEXT);
    n->SetDialogID(kDowntimeDialogId);
    n->AddDialogTag("@sDate", GetDowntimeManagementDate());
    SendToCentralHandler(n);
}

std::string CCommonHandlerGui::GetDowntimeManagementDate() const
{
    long long moment = m_llDowntimeEnd;
    moment += m_bShowServerTime ? (long long)m_iTimeDiff + m_iTimeAdjust : CalcTimezoneDiff();
    std::string text = getDateStringFromInt64(moment, m_Options.sDowntimeDateFormat);
    text += " ";
    text += m_bShowServerTime ? m_sTimeZone : std::string("{ref:local_txt}");
    return text;
}

// --- Socket debug checks -----------------------------------------------------

void CCommonHandlerGui::ProcessCESocketDebugCheckConnectedEvent(QEvent* event)
{
    auto* e = dynamic_cast<CSocketDebugCheckConnectedEvent*>(event);
    if (!e || !m_pInternetCheck)
        return;
    const bool connected = m_pInternetCheck->GetConnectedToInternet();
    SSocketDebugInfo info;
    info.m_iId = connected ? 0 : 1;
    info.m_eType = connected ? ESDT_INTERNET_YES : ESDT_INTERNET_NO;
    info.m_iOpenSocketSequence = e->m_iOpenSocketSequence;
    auto n = CPokerSharedPointer<CSocketHandleDebugNotification>(
        CSocketHandleDebugNotification::Construct(EPokerNotifications(71), EPM_UNKNOWN, 0));
    n->SetDebugInfo(info);
    SendToCentralHandler(n);
    if (!connected)
        return;
    for (const std::string& url : m_Options.vecSocketDebugUrls) {
        QJsonObject id;
        id.insert(QStringLiteral("type"), 2);
        id.insert(QStringLiteral("openSocketSequence"), e->m_iOpenSocketSequence);
        id.insert(QStringLiteral("url"), QString::fromStdString(url));
        SUrlRequestData request;
        request.m_sUrl = QString::fromStdString(url);
        request.m_sRequestId = QString::fromUtf8(QJsonDocument(id).toJson(QJsonDocument::Compact));
        SendHttpRequest(request);
    }
}
