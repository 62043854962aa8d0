// The central handler's side of its GUI companion: the command face the
// companion answers through, the host of the result handlers, the rows of
// the notification-id table that lead to them, and the log upload thread.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/CentralHandler/Gui/CCommonHandlerGui.h"
#include "PokerCommon/CentralHandler/Gui/CCommonHandlerGuiResults.h"
#include "PokerCommon/CentralHandler/Gui/CLogUploadThread.h"
#include "PokerCommon/CentralHandler/Gui/ICommonHandlerGuiHost.h"
#include "PokerCommon/Core/RIraviShareCommunication.h"
#include "PokerCommon/Helpers/EnumTexts.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Platform/PokerPlatform.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"

#include <QCoreApplication>
#include <QObject>

// What the companion holds as its central handler. The companion belongs to
// the application object and may outlive the handler; once the handler is
// gone, what the companion sends back is dropped.
class CCommonHandler::CGuiLink : public RIraviCommandObject
{
public:
    explicit CGuiLink(CCommonHandler* handler) : m_pHandler(handler) {}

    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_pHandler)
            m_pHandler->Command(std::move(p), flag);
    }
    // Waits for a Command in flight, then cuts the link.
    void Detach()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_pHandler = nullptr;
    }

private:
    std::mutex m_Mutex;
    CCommonHandler* m_pHandler;
};

class CCommonHandler::CGuiHost : public ICommonHandlerGuiHost
{
public:
    explicit CGuiHost(CCommonHandler& handler) : m_Handler(handler) {}

    void NotifyFromGuiResults(CPokerSharedPointer<RIraviShareCommunication> notification) override
    {
        m_Handler.Notify(std::move(notification), true);
    }

    void CreateReplayerTableInfoFromJSON(const std::string&, long long*, long long*) override
    {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: no hand replayer in this client, hand not prepared\n",
            "CreateReplayerTableInfoFromJSON");
    }
    void ProcessOpenHHReplayer(long long roomCode, long long, long long handId, const std::string&) override
    {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN,
            "%s: no hand replayer in this client, hand [%lld] of room [%lld] not opened\n", "ProcessOpenHHReplayer",
            handId, roomCode);
    }

    void AddKalviraTextColorData(const std::string& url, const SKalviraTextColorData& data) override
    {
        CPDataHolder holder = m_Handler.GetDataHolder();
        holder->AddKalviraTextColorData(url, data);
    }
    void ResetKalviraTextColorRequested(const std::string& url) override
    {
        CPDataHolder holder = m_Handler.GetDataHolder();
        SKalviraTextColorData data;
        // Only a record that exists is touched; an unknown URL stays unknown.
        if (holder->GetKalviraTextColorData(url, data))
            holder->SetKalviraTextColorRequested(url, false);
    }
    void AddExternalResourceRegistered(EPokerServices downloaderType, const std::string& name) override
    {
        CPDataHolder holder = m_Handler.GetDataHolder();
        holder->AddExternalResourceRegistered(downloaderType, name);
    }
    void RemoveExternalResourceRegistered(EPokerServices downloaderType, const std::string& name) override
    {
        CPDataHolder holder = m_Handler.GetDataHolder();
        holder->RemoveExternalResourceRegistered(downloaderType, name);
    }

    // No external downloader is attached to the handler yet.
    bool HandleDownloadResource(const QString&, ERequestDownloadType) override { return false; }
    bool HandleDownloadResourceFailed(const QString&, ERequestDownloadType, int) override { return false; }

    void LoadUVOColors(const std::string& name) override
    {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: table colours of package [%s] not loaded: no colour loader\n",
            "LoadUVOColors", name.c_str());
    }
    void UnloadUVOColors(const std::string& name) override
    {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: table colours of package [%s] not unloaded: no colour loader\n",
            "UnloadUVOColors", name.c_str());
    }

    QString GetUploadedFilesFolder() override
    {
        return QString::fromStdWString(PokerGetApplicationPath() + L"/logs");
    }
    void SetExitEvent() override { m_Handler.SetExitEvent(); }

private:
    CCommonHandler& m_Handler;
};

void CCommonHandler::ConstructGuiSide()
{
    m_pGuiLink = std::make_shared<CGuiLink>(this);
    m_pGuiHost = std::make_shared<CGuiHost>(*this);
    m_pGuiResults = std::make_shared<CCommonHandlerGuiResults>(*m_pGuiHost);
    m_RememberModuleLastState.SetViewObjectCheck([this](EGamesTabsView view) { return CheckViewObjectExists(view); });
}

void CCommonHandler::DestroyGuiSide()
{
    // The companion is never deleted here: it belongs to the application
    // object. It only loses its way back to this handler.
    if (m_pGuiLink)
        m_pGuiLink->Detach();
    DestroyCommonHandlerGui();
    if (m_pLogUploadThread) {
        m_pLogUploadThread.reset();
        // The logger must not keep filling a queue nobody drains.
        LogSetUploadQueue(CLogUploadQueuePtr());
    }
    m_RememberModuleLastState.SetViewObjectCheck(nullptr);
}

void CCommonHandler::DestroyCommonHandlerGui()
{
    m_pCommonHandlerGui = nullptr;
}

void CCommonHandler::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    if (!p) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "CCommonHandler::HandleNotification:: NULL pointer! \n");
        return;
    }
    if (dynamic_cast<RIraviNotification*>(p.get()))
        LogNotification(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "Command", PokerStaticCast<RIraviNotification>(p), "");
    Notify(p, false);
}

void CCommonHandler::InitCommonHandlerGui()
{
    if (m_pCommonHandlerGui || !QCoreApplication::instance())
        return;
    auto* gui = new CCommonHandlerGui(m_pGuiLink.get());
    // The link lives as long as the companion does, even past this handler.
    std::shared_ptr<CGuiLink> link = m_pGuiLink;
    QObject::connect(gui, &QObject::destroyed, [link]() mutable { link.reset(); });
    m_pCommonHandlerGui = gui;

    CPokerSharedPointer<CPokerCreateModuleNotification> create(
        CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPM_UNKNOWN, 0));
    create->SetGuiEngine(m_pQmlEngine);
    gui->Command(PokerStaticCast<RIraviShareCommunication>(create), true);
}

// ---- rows of the notification-id table ----------------------------------------

bool CCommonHandler::HandleReceiveHttpResponseNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    return m_pGuiResults->HandleReceiveHttpResponseNotification(p);
}

bool CCommonHandler::HandleReceiveHttpErrorResponseNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    return m_pGuiResults->HandleReceiveHttpErrorResponseNotification(p);
}

bool CCommonHandler::HandleDownloadResourceResponseGuiNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    return m_pGuiResults->HandleDownloadResourceResponseGuiNotification(p);
}

bool CCommonHandler::HandleExternalResourceRegisteredNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    m_pGuiResults->HandleExternalResourceRegisteredNotification(p);
    // The modules subscribed to registrations hear of it too.
    return false;
}

bool CCommonHandler::HandleUploadFileResponseNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    return m_pGuiResults->HandleUploadFileResponseNotification(p);
}

bool CCommonHandler::HandleNotificationCheckInternetConnection(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (m_pCommonHandlerGui)
        m_pCommonHandlerGui->Command(p, true);
    return true;
}

bool CCommonHandler::HandleNotificationCreateLoginModule(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (m_pCommonHandlerGui)
        m_pCommonHandlerGui->Command(p, true);
    return true;
}

// ---- log upload thread ----------------------------------------------------------

void CCommonHandler::StartLogFilesToUploadThread()
{
    {
        CPDataHolder holder = GetDataHolder();
        if (holder->GetFileUploadThreadStarted())
            return;
        holder->SetFileUploadThreadStarted(true);
    }
    m_pLogUploadThread = std::make_shared<CLogUploadThread>(
        m_pLogUploadQueue, m_pExitEvent, [this](const std::wstring& name) { SendLogFileToUpload(name); });
    m_pLogUploadThread->Start(true);
}

bool CCommonHandler::IsLogUploadThreadStarted() const
{
    return m_pLogUploadThread && m_pLogUploadThread->IsStarted();
}

void CCommonHandler::SendLogFileToUpload(const std::wstring& fileName)
{
    const QByteArray name = QString::fromStdWString(fileName).toUtf8();
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: log file [%s] finished, no uploader takes it\n",
        "SendLogFileToUpload", name.constData());
}

// ---- games-tab view objects -------------------------------------------------------

bool CCommonHandler::CheckViewObjectExists(EGamesTabsView view)
{
    CPDataHolder holder = GetDataHolder();
    return holder->HasGamesTabViewObject(view);
}
