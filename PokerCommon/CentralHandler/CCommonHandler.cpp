#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Client/ClientEntry.h"
#include "PokerCommon/Client/ClientWiring.h"
#include "PokerCommon/Client/SingleInstanceCheck.h"
#include "PokerCommon/CentralHandler/CCommonHandlerNotifications.h"
#include "PokerCommon/CentralHandler/CCommonHandlerServer.h"
#include "PokerCommon/CentralHandler/Dialogs/CPokerAppAlreadyRunningQMLDialog.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/DataStore/CServerConfig.h"
#include "PokerCommon/Client/ClientFeatures.h"
#include "PokerCommon/Helpers/LocaleHelpers.h"
#include "lobby/Styles/CPokerStyles.h"
#include "PokerCommon/Core/CPokerEventBundle.h"
#include "PokerCommon/Core/CPokerSharedReadData.h"
#include "PokerCommon/Core/CPokerSharedSendData.h"
#include "PokerCommon/Core/CPokerSharedWriteData.h"
#include "PokerCommon/GeoComply/CGeoComplyManager.h"
#include "PokerCommon/HandHistory/CHHReplayerHandler.h"
#include "PokerCommon/HandHistory/CHandHistoryManager.h"
#include "PokerCommon/Logging/Log.h"
#include "platform/ExtraCaCertificates.h"
#include "lobby/QmlTypes/PokerQmlTypes.h"
#include "table/Widgets/CTableMiniGamesData.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/ModuleTree/CMainLobbyFocusNotification.h"
#include "notifications/Session/SessionMessages.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <climits>

bool CCommonHandler::s_bLauncherMode = false;
bool CCommonHandler::s_bAutoRestart = false;
std::mutex CCommonHandler::s_instanceMutex;
CCommonHandler* CCommonHandler::s_pInstance = nullptr;

namespace {

// The already-running dialog while it is up. It deletes itself once answered;
// a copy that hands its deep link on and ends is never answered, so the
// handler lets it go when it goes.
QPointer<QObject> s_pAlreadyRunningDialog;

const char* BoolText(bool value)
{
    return value ? "true" : "false";
}

std::string NameOf(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    return p ? p->GetNotificationIDStr() : std::string("null");
}

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

CCommonHandler* CCommonHandler::GetInstance()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (!s_pInstance)
        s_pInstance = new CCommonHandler();
    return s_pInstance;
}

void CCommonHandler::DestroyGlobalInstance()
{
    CCommonHandler* instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(s_instanceMutex);
        std::swap(instance, s_pInstance);
    }
    delete instance;
}

bool CCommonHandler::HasInstance()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    return s_pInstance != nullptr;
}

CCommonHandler::CCommonHandler() : m_pExitEvent(new CPokerEvent(true, false))
{
    // 0. What the lower layers take from the layers above (module factories,
    // styles, translator) is handed down before anything uses it.
    WireClientLayers();
    // 1. Members first: queues and events (in the declarations), the timer
    // worker (its thread starts now), the table router, the server
    // configuration and the faces the connection and the timed jobs call.
    ConstructServerSide();
    InstallSessionFlow();
    ConstructGuiSide();
    // 3. with the QML engine and the Qt timers, on the GUI thread.
    ConstructLifeCycleSide();
    // 2.
    LogStart(LOGGER_STREAM_FILE, s_bLauncherMode);

    PokerConfig* config = getPokerConfigInstance();
    PokerPlatform::SetConfiguredExtraCaFile(QString::fromStdString(config->GetValue("extra-ca-file")));

    // 4.-8. Styles, configuration and settings, the features' defaults.
    LoadPokerStylesConfig();
    LoadConfig();
    config->LogConfigExt();
    getPokerStylesFunction()->updateAppUrlId = config->GetValueAsBool("qtmac.outside.appstore", false)
                                                     ? "macos_update_outside_appstore"
                                                     : "macos_update_appstore";
    InitQCIXDefaultFeatures();
    CTableMiniGamesData::SetQCIXFeatureSource(&GetQCIXFeatures);
    InitSocialMediaShareDefaultData();

    // 9.-22. under the data store's lock.
    CPDataHolder data = GetDataHolder();
    ReadModulesOrder();
    ReadGameTabPreferences();
    if (config->GetValueAsBool("multiple.casino.support", false))
        ReadLoginSupportedCasinosData();
    CreateTranslator();

    const CServerConfig server = GetServerConfig();
    m_sNetworkName = server.m_sNetworkName;
    const bool allowMultiple = server.m_bAllowMultipleInstances;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG,
        "%s: Allow multiple instances value is: [%s], auto restart is: [%s], network name is: [%s]!\n",
        "CCommonHandler", BoolText(allowMultiple), BoolText(s_bAutoRestart), m_sNetworkName.c_str());
    if (!allowMultiple && !s_bAutoRestart)
        m_bAppAlreadyRunning = CheckApplicationAlreadyRun(m_sNetworkName);

    getPokerStylesFunction()->casinoName = server.m_sCasinoName;
    m_iZMRJackpotUpdateTime = config->GetValueAsInt("zmr_kalvira_jackpot_update_time", -1);
    m_dZMRJackpotUpdatePercentage = config->GetValueAsDouble("zmr_kalvira_jackpot_update_percentage", -1.0);
    m_iZMRJackpotUpdateInterval = config->GetValueAsInt("zmr_kalvira_jackpot_update_interval", -1);

    if (OnGuiThread() && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        registerTypes();

    if (OnGuiThread()) {
        m_pInactivityTimer = new QTimer();
        m_pInactivityTimer->setSingleShot(true);
        QObject::connect(m_pInactivityTimer, &QTimer::timeout, [this]() { InactivityTimeout(); });
    }

    if (m_bAppAlreadyRunning)
        ShowAlreadyRunningDialog();

    data->SetTourTimingInterval(15);
    // The settings as loaded are what a reset returns to.
    data->GetSettingsData().SetSystemSettings(data->GetSettingsData().GetSettingsMap());
    SetLocaleOptions();
}

CCommonHandler::~CCommonHandler()
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: destroy\n", "~CCommonHandler");
    UninstallSessionFlow();
    const std::vector<QObject*> guiObjects = DestroyLifeCycleSide();
    DestroyGuiSide();
    DestroyServerSide();
    StopClientThread();
    CloseAllModules();
    m_ClientQueue.Clear();
    delete m_pInactivityTimer;
    m_pInactivityTimer = nullptr;
    CloseApplicationChecker();
    // Last: the modules closed above were made on the engine.
    ReleaseGuiObjects(guiObjects);
    // Deferred: this may run inside the dialog's own answer.
    if (s_pAlreadyRunningDialog)
        s_pAlreadyRunningDialog->deleteLater();
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: FINISH COMMON HANDLER DESTROY\n", "~CCommonHandler");
    LogStop();
}

// ---- module tree root -------------------------------------------------------

namespace {

// The dispatch of a read-data or send-data object: logged, looked up by its
// id, run on the caller's thread.
template <class TData, class TId, class TGetId>
void DispatchData(const char* entry, const CPokerSharedPointer<RIraviShareCommunication>& p, std::mutex& mutex,
                  const std::map<TId, std::function<void(const CPokerSharedPointer<RIraviShareCommunication>&)>>& table,
                  TGetId getId)
{
    const CPokerSharedPointer<RIraviShareCommunication> keep = p;
    auto* data = dynamic_cast<TData*>(keep.get());
    if (!data) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "CCommonHandler::%s:: NULL pointer! \n", entry);
        return;
    }
    const SModuleIdentity* identity = data->GetModuleIdentity();
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: id = %s module id[%d] code[%lld]\n", entry,
        data->GetNotificationIDStr().c_str(), identity ? int(identity->m_eModuleType) : 0,
        identity ? static_cast<long long>(identity->m_ullModuleCode) : 0LL);
    const TId id = getId(*data);
    std::function<void(const CPokerSharedPointer<RIraviShareCommunication>&)> handler;
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = table.find(id);
        if (it != table.end())
            handler = it->second;
    }
    if (!handler) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "CCommonHandler::%s:: Unknown notification type[%d]\n", entry,
            int(id));
        return;
    }
    handler(keep);
}

} // namespace

void CCommonHandler::ReadData(CPokerSharedPointer<RIraviShareCommunication> p)
{
    DispatchData<RIraviReadData>("ReadData", p, m_handlersMutex, m_mapReadDataHandlers,
                                 [](const RIraviReadData& data) { return data.GetReadDataID(); });
}

void CCommonHandler::WriteData(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* data = dynamic_cast<RIraviWriteData*>(p.get());
    TDataHandler handler;
    if (data) {
        std::lock_guard<std::mutex> lock(m_handlersMutex);
        const auto it = m_mapWriteDataHandlers.find(data->GetWriteDataID());
        if (it != m_mapWriteDataHandlers.end())
            handler = it->second;
    }
    if (!handler) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "CCommonHandler::WriteData:: Unknown notification type[%d]\n",
            data ? int(data->GetWriteDataID()) : -1);
        return;
    }
    handler(p);
}

void CCommonHandler::SendData(CPokerSharedPointer<RIraviShareCommunication> p)
{
    DispatchData<RIraviSendData>("SendData", p, m_handlersMutex, m_mapSendDataHandlers,
                                 [](const RIraviSendData& data) { return data.GetSendDataID(); });
}

bool CCommonHandler::NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication> p)
{
    CPokerSharedPointer<RIraviObject> manager = GetModule(EPM_DIALOG_MANAGER, 0);
    if (!manager || !p)
        return false;
    NotifyModule(p, manager, true);
    return true;
}

CPokerSharedPointer<RIraviObject> CCommonHandler::GetModule(EPokerModules type, long long code, long long)
{
    return m_ModulesHolder.Get(type, code, -1);
}

void CCommonHandler::RegisterModule(EPokerModules type, long long code, CPokerSharedPointer<RIraviObject> module)
{
    m_ModulesHolder.AddToMap(type, code, std::move(module));
}

CPokerSharedPointer<RIraviObject> CCommonHandler::UnregisterModule(EPokerModules type, long long code)
{
    return m_ModulesHolder.Delete(type, code);
}

std::vector<CCommonHandler::TModuleKey> CCommonHandler::GetModuleKeys()
{
    std::vector<TModuleKey> keys;
    m_ModulesHolder.ForEach([&keys](EPokerModules type, long long code, CPokerSharedPointer<RIraviObject>) {
        keys.emplace_back(type, code);
    });
    return keys;
}

void CCommonHandler::CloseAllModules()
{
    // Each module is released outside the registry's lock: its destructor may call back.
    for (const TModuleKey& key : GetModuleKeys()) {
        CPokerSharedPointer<RIraviObject> module = m_ModulesHolder.Delete(key.first, key.second);
        module.Reset();
    }
}

void CCommonHandler::RegisterNotificationHandler(EPokerNotifications id, TNotificationHandler handler)
{
    std::lock_guard<std::mutex> lock(m_handlersMutex);
    m_mapNotificationHandlers[id] = std::move(handler);
}

void CCommonHandler::RegisterReadDataHandler(EPokerReadData id, TDataHandler handler)
{
    std::lock_guard<std::mutex> lock(m_handlersMutex);
    m_mapReadDataHandlers[id] = std::move(handler);
}

void CCommonHandler::RegisterWriteDataHandler(EPokerWriteData id, TDataHandler handler)
{
    std::lock_guard<std::mutex> lock(m_handlersMutex);
    m_mapWriteDataHandlers[id] = std::move(handler);
}

void CCommonHandler::RegisterSendDataHandler(EPokerSendData id, TDataHandler handler)
{
    std::lock_guard<std::mutex> lock(m_handlersMutex);
    m_mapSendDataHandlers[id] = std::move(handler);
}

CPDataHolder CCommonHandler::GetDataHolder()
{
    return CPDataHolder(m_DataHolder);
}

// ---- client thread ----------------------------------------------------------

void CCommonHandler::StartClientThread()
{
    if (m_bClientThreadRunning.exchange(true))
        return;
    m_pExitEvent->Reset();
    m_bStopRequested = false;
    m_ClientThread = std::thread([this]() { ClientThreadMain(); });
}

void CCommonHandler::StopClientThread()
{
    if (!m_ClientThread.joinable())
        return;
    if (m_ClientThread.get_id() == std::this_thread::get_id()) {
        m_ClientThread.detach();
        return;
    }
    m_pExitEvent->Set();
    m_ClientThread.join();
}

void CCommonHandler::ClientThreadMain()
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "HandleClientCommunication Thread Start \n");
    // Queued notifications (index 0) are handled before the exit is seen.
    CPokerEventBundle bundle;
    bundle.addEvent(m_ClientQueue.GetEvent());
    bundle.addEvent(m_pExitEvent);
    for (;;) {
        const int result = bundle.WaitBundle(false, POKER_INFINITE);
        if (result == 0) {
            CPokerSharedPointer<RIraviShareCommunication> p;
            if (m_ClientQueue.TakeFront(p) && p)
                HandleClientNotification(p);
            else
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Skip NULL Notification\n", "HandleClientCommunication");
        } else if (result == 1) {
            break;
        }
        // Anything else counts as a time-out: wait again.
    }
    m_ClientQueue.Clear();
    const bool stopRequested = m_bStopRequested.load();
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "HandleClientCommunication Thread Exit \n");
    m_bClientThreadRunning = false;
    if (stopRequested) {
        // Last step of the stop sequence: killApplication destroys this object
        // (on the GUI thread), so nothing of it, not even the log it stops,
        // is touched after the call.
        killApplication(false);
    }
}

void CCommonHandler::HandleClientNotification(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    if (!p)
        return;
    // The notification-id table first; what it does not consume goes to the subscribers.
    if (!HandleNotification(p))
        SendNotificationToSubscribers(p);
}

// ---- start and stop ---------------------------------------------------------

void CCommonHandler::InitiateCommonHandler()
{
    if (m_bInitiated)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: START INITIATE COMMON HANDLER\n", "CCommonHandler");
    // 1. GUI companion, on this (GUI) thread.
    InitCommonHandlerGui();
    // 2. The server-message handler registry, complete before any thread reads it.
    InitCommandHandlersHolder();
    // 3. Notification, read, write and send handler tables: InitWriteDataHandlers() hooks in here.
    InitNotificationHandlers();
    InitReadDataHandlers();
    InitSendDataHandlers();
    // 4. Sounds.
    m_SoundManager.InitSoundObjects();
    {
        // 5-19 under the data store's lock: the new threads and modules wait
        // on it for any data-store access until the start is complete.
        CPDataHolder lock = GetDataHolder();
        m_pServerConnection = GetServerConnectionInstance();
        LoadServerConnection();
        // 8. Main lobby module; it gets the milestones reported before it existed.
        CreateModule(EPM_LOBBY_WIDGET, 0, 0, 0, "");
        FlushPendingConnectionTracking();
        StartServerThread();
        StartClientThread();
        // 11. Dialog manager.
        CreateModule(EPM_DIALOG_MANAGER, 0, 0, 0, "");
        // 12. URL ids: the list of ids and default URLs, with this handler
        // as the one that sends the URL handler's requests.
        lock->GetUrlsHandler().SetHost(&m_UrlsHost);
        lock->GetUrlsHandler().LoadUrlsConfig();
        // 13. Affiliate tags.
        ReadAffiliateTags();
        // 14-15. Web settings and the handshake cipher limit.
        SetGlobalQtWebSettings();
        if (GetServerConfig().m_bLimitSSLHandshakePacketSize)
            SetSSLCihperSettings();
        // 16. Whether the balance comes from outside.
        SendDebugToServer(std::string("[ ExternalBalance ]: Client uses external balance: ") +
                          (lock->GetExternalBalanceType() == 1 ? "TRUE" : "FALSE"));
        // 17. Video card text.
        PrepareVideoCardInfo();
        // 18. The external downloader hooks in here.
    }
    m_bInitiated = true;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: FINISH INITIATE COMMON HANDLER\n", "CCommonHandler");
}

void CCommonHandler::TerminateApplication()
{
    killApplication(false);
}

void CCommonHandler::ShowAlreadyRunningDialog()
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s: another client of network [%s] is running\n", "CCommonHandler",
        m_sNetworkName.c_str());
    if (!OnGuiThread() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // No QML engine exists this early: the dialog makes its own. It deletes
    // itself once answered and then ends this copy of the client.
    registerTypes();
    s_pAlreadyRunningDialog = new CPokerAppAlreadyRunningQMLDialog(nullptr);
}

void CCommonHandler::InitCoreAppPalette()
{
    if (!m_pCoreApp)
        return;
    PokerConfig* config = getPokerConfigInstance();
    const std::string colour = config->GetValueAsBool("lobby.redesign", false) ? config->GetValue("client.hyperlink.color")
                                                                                 : config->GetValue("richTextLinkColor");
    QPalette palette = QApplication::palette();
    const QColor link(QString::fromStdString(colour));
    if (link.isValid()) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Link, link);
    }
    QApplication::setPalette(palette);
}

// ---- deep links and commands ------------------------------------------------

void CCommonHandler::HandleDeepLink(const QString& url)
{
    const QByteArray text = url.toUtf8();
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Received deeplink is: [%s]\n", "CCommonHandler::HandleDeepLink",
        text.constData());
    if (m_bAppAlreadyRunning) {
        // The running client takes the link; this copy has nothing else to do.
        if (ForwardDeepLinksToRunningInstance(m_sNetworkName, {url})) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s: deeplink handed to the running client\n",
                "CCommonHandler::HandleDeepLink");
            TerminateApplication();
        }
        return;
    }
    const QString scheme = QString::fromStdString(getPokerConfigInstance()->GetValue("macos.deeplink.scheme"));
    const QUrl parsed(url);
    if (!parsed.isValid() || (!scheme.isEmpty() && parsed.scheme().compare(scheme, Qt::CaseInsensitive) != 0)) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: not a deeplink of this client, ignored\n",
            "CCommonHandler::HandleDeepLink");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_htcmdMutex);
        m_vecPendingHtcmd.push_back(text.toStdString());
        m_vecPendingHtcmdOrigins.push_back(EHtcmdOrigin::DeepLink);
        if (!m_bPublisherConnected)
            return;
    }
    // The session is up: the link runs now.
    RunKeptHtcmdCommands();
}

void CCommonHandler::ExecuteCommandlineHTCMD(const std::string& text)
{
    if (text.empty())
        return;
    std::lock_guard<std::mutex> lock(m_htcmdMutex);
    m_vecPendingHtcmd.push_back(text);
    m_vecPendingHtcmdOrigins.push_back(EHtcmdOrigin::CommandLine);
}

std::vector<std::string> CCommonHandler::GetPendingHtcmdCommands()
{
    std::lock_guard<std::mutex> lock(m_htcmdMutex);
    return m_vecPendingHtcmd;
}

// ---- inactivity, dialogs, server --------------------------------------------

void CCommonHandler::InactivityTimeout()
{
    {
        CPDataHolder holder = GetDataHolder();
        if (!holder->IsLoggedIn())
            return;
    }
    CPokerSharedPointer<CPokerShowInactivityTimerDialog> dialog(
        CPokerShowInactivityTimerDialog::Construct(EPN_POKER_SHOW_INACTIVITY_TIMER_DIALOG, EPM_UNKNOWN, 0));
    dialog->SetIconType(-1);
    dialog->SetDialogText("txt_innactivity_timeout_dialog_text");
    // The regulator's parameters as any dialog carries them; no tournament,
    // so the info part stays hidden.
    CPokerSharedPointer<CCreatePokerDialogNotification> regulation(
        CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPM_UNKNOWN, 0));
    AddRegulationDialogParams(regulation, -1);
    for (const auto& [key, value] : regulation->GetDialogParams())
        dialog->AddDialogParam(key, value);
    Notify(CPokerSharedPointer<RIraviShareCommunication>(
               CMainLobbyFocusNotification::Construct(EPokerNotifications(190), EPM_UNKNOWN, 0)),
           false);
    NotifyModule(CPokerSharedPointer<RIraviShareCommunication>(dialog), EPM_LOBBY_WIDGET, 0, true);
}

void CCommonHandler::SetInactivityTimer()
{
    long long limitMs = 0;
    {
        CPDataHolder holder = GetDataHolder();
        limitMs = holder->GetInactivityTimer();
    }
    // The warning comes this long before the server ends the session; a
    // shorter limit gives no warning at all.
    if (limitMs <= kInactivityWarningLeadMs || !m_pInactivityTimer)
        return;
    const int intervalMs = int(std::min<long long>(limitMs - kInactivityWarningLeadMs, INT_MAX));
    QTimer* timer = m_pInactivityTimer;
    if (OnGuiThread())
        timer->start(intervalMs);
    else
        QMetaObject::invokeMethod(timer, [timer, intervalMs] { timer->start(intervalMs); }, Qt::QueuedConnection);
}

void CCommonHandler::InactivityRestartTimer()
{
    if (m_bLoggedIn.load())
        SetInactivityTimer();
}

int CCommonHandler::GetInactivityTimerIntervalMs() const
{
    return m_pInactivityTimer ? m_pInactivityTimer->interval() : 0;
}

bool CCommonHandler::HandleInactivityTimeoutNotification(CPokerSharedPointer<RIraviShareCommunication>)
{
    InactivityTimeout();
    return false;
}

bool CCommonHandler::HandleNotificationNicknameChangedWelcomeMsgClosed(CPokerSharedPointer<RIraviShareCommunication>)
{
    // The login held the warning timer back while the welcome was open.
    {
        CPDataHolder holder = GetDataHolder();
        holder->GetSessionState().SetNicknameWelcomeRequested(false);
    }
    SetInactivityTimer();
    return false;
}

bool CCommonHandler::HandleNotificationResetInactivityTimer(CPokerSharedPointer<RIraviShareCommunication>)
{
    SetInactivityTimer();
    return false;
}

bool CCommonHandler::IsInactivityTimerActive() const
{
    return m_pInactivityTimer && m_pInactivityTimer->isActive();
}

bool CCommonHandler::AndroidBackButtonClicked()
{
    CPokerSharedPointer<RIraviObject> lobby = GetModule(EPM_LOBBY_WIDGET, 0);
    if (!lobby)
        return false;
    lobby->Notify(CPokerSharedPointer<RIraviShareCommunication>(new CPokerPlainNotification(
                      EPN_ANDROID_BACK_BUTTON, EPM_UNKNOWN, 0, "CAndroidBackButtonNotification")),
                  false);
    return false;
}

bool CCommonHandler::SendDebugToServer(const std::string& text)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "CLIENT_DEBUG_REQUEST: %s\n", text.c_str());
    return SendClientDebugRequest(text);
}
