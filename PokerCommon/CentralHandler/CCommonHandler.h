#pragma once

#include "PokerCommon/Core/CPokerEvent.h"
#include "PokerCommon/Core/CPokerModulesHolder.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/CQueueWrapper.h"
#include "PokerCommon/Core/EPokerModules.h"
#include "PokerCommon/Core/EPokerNotifications.h"
#include "PokerCommon/Core/EPokerReadData.h"
#include "PokerCommon/Core/EPokerSendData.h"
#include "PokerCommon/Core/EPokerWriteData.h"
#include "PokerCommon/Core/RIraviObject.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class QApplication;
class QTimer;

// The central handler: root of the module tree and owner of the data store,
// the client queue and its thread. A process holds one, made by GetInstance.
class CCommonHandler : public RIraviObject
{
public:
    using TModuleKey = std::pair<EPokerModules, long long>;
    using TNotificationHandler = std::function<bool(const CPokerSharedPointer<RIraviShareCommunication>&)>;
    using TDataHandler = std::function<void(const CPokerSharedPointer<RIraviShareCommunication>&)>;

    // Written only by loadPokerClient before the singleton exists.
    static bool s_bLauncherMode;
    static bool s_bAutoRestart;

    static CCommonHandler* GetInstance();
    static void DestroyGlobalInstance();
    static bool HasInstance();

    ~CCommonHandler() override;
    CCommonHandler(const CCommonHandler&) = delete;
    CCommonHandler& operator=(const CCommonHandler&) = delete;

    // RIraviObject: the root's answers to what top-level modules send up.
    void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool toParent) override;
    void WriteData(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void ReadData(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void SendData(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void SubscribeForNotification(EPokerNotifications id, EPokerModules type, unsigned long long code) override;
    void UnsubscribeForNotification(EPokerNotifications id, EPokerModules type, unsigned long long code) override;

    // Delivery to modules. queued: through the client thread (wrapper -2).
    void NotifyModule(CPokerSharedPointer<RIraviShareCommunication> p, CPokerSharedPointer<RIraviObject> module,
                      bool queued);
    bool NotifyTable(CPokerSharedPointer<RIraviShareCommunication> p, long long tableCode);
    bool NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication> p);

    // Top-level modules. Registering is what CreateModule does once modules exist.
    CPokerSharedPointer<RIraviObject> GetModule(EPokerModules type, long long code, long long unused = -1);
    void RegisterModule(EPokerModules type, long long code, CPokerSharedPointer<RIraviObject> module);
    CPokerSharedPointer<RIraviObject> UnregisterModule(EPokerModules type, long long code);
    std::vector<TModuleKey> GetModuleKeys();
    CPokerModulesHolder& GetModulesHolder() { return m_ModulesHolder; }

    // Handler tables by id; a notification handler returns true when it
    // consumed the notification.
    void RegisterNotificationHandler(EPokerNotifications id, TNotificationHandler handler);
    void RegisterReadDataHandler(EPokerReadData id, TDataHandler handler);
    void RegisterWriteDataHandler(EPokerWriteData id, TDataHandler handler);
    void RegisterSendDataHandler(EPokerSendData id, TDataHandler handler);

    // The data store, locked for as long as the guard lives.
    CPDataHolder GetDataHolder();

    void SetCoreApp(QApplication* app) { m_pCoreApp = app; }
    QApplication* GetCoreApp() const { return m_pCoreApp; }

    // Start and stop of the client (GUI thread).
    void InitiateCommonHandler();
    bool IsInitiated() const { return m_bInitiated; }
    void StopCommonHandler();
    void TerminateApplication();
    bool IsClientThreadRunning() const { return m_bClientThreadRunning.load(); }

    bool IsAppAlreadyRunning() const { return m_bAppAlreadyRunning; }
    const std::string& GetNetworkName() const { return m_sNetworkName; }

    void InitCoreAppPalette();
    void EnableLoginContextMenu(bool enable) { m_bLoginContextMenu = enable; }
    bool IsLoginContextMenuEnabled() const { return m_bLoginContextMenu; }
    void EnableQamode(bool enable) { m_bQaMode = enable; }
    bool IsQamode() const { return m_bQaMode; }

    // Deep links and "htcmd" commands, kept until the client can run them.
    void HandleDeepLink(const QString& url);
    void ExecuteCommandlineHTCMD(const std::string& text);
    std::vector<std::string> GetPendingHtcmdCommands();

    // Inactivity: the timer is on when "Inactivity_Timer" (minutes) is above 0.
    void InactivityTimeout();
    void InactivityRestartTimer();
    bool IsInactivityTimerActive() const;
    void SetLoggedIn(bool loggedIn) { m_bLoggedIn = loggedIn; }
    bool IsLoggedIn() const { return m_bLoggedIn.load(); }

    bool AndroidBackButtonClicked();
    void CalculateDialogPosition(CPokerSharedPointer<RIraviShareCommunication> dialog);

    // Sends a client debug text to the game server; false while there is no
    // server connection to carry it.
    bool SendDebugToServer(const std::string& text);

private:
    CCommonHandler();

    void ClientThreadMain();
    void HandleClientNotification(const CPokerSharedPointer<RIraviShareCommunication>& p);
    void DeliverToSubscribers(const CPokerSharedPointer<RIraviShareCommunication>& p, EPokerNotifications id);
    void HandleUnsubscribers();
    bool HandleForceDummy(const CPokerSharedPointer<RIraviShareCommunication>& p);
    void StartClientThread();
    void StopClientThread();
    void CloseAllModules();
    void ShowAlreadyRunningDialog();

    static std::mutex s_instanceMutex;
    static CCommonHandler* s_pInstance;

    QApplication* m_pCoreApp = nullptr;
    CPokerDataHolder m_DataHolder;

    CPokerModulesHolder m_ModulesHolder;

    std::recursive_mutex m_subscriptionsMutex;
    std::map<EPokerNotifications, std::set<TModuleKey>> m_mapSubscriptions;
    std::map<EPokerNotifications, std::set<TModuleKey>> m_mapPendingUnsubscriptions;

    std::mutex m_handlersMutex;
    std::map<EPokerNotifications, TNotificationHandler> m_mapNotificationHandlers;
    std::map<EPokerReadData, TDataHandler> m_mapReadDataHandlers;
    std::map<EPokerWriteData, TDataHandler> m_mapWriteDataHandlers;
    std::map<EPokerSendData, TDataHandler> m_mapSendDataHandlers;

    CQueueWrapper<CPokerSharedPointer<RIraviShareCommunication>> m_ClientQueue;
    CPokerSharedPointer<CPokerEvent> m_pExitEvent;
    std::thread m_ClientThread;
    std::atomic<bool> m_bClientThreadRunning{false};
    // Set when the stop sequence (not the destructor) ends the client thread:
    // the thread then asks for the application's end.
    std::atomic<bool> m_bStopRequested{false};

    bool m_bInitiated = false;
    bool m_bAppAlreadyRunning = false;
    bool m_bLoginContextMenu = false;
    bool m_bQaMode = false;
    std::atomic<bool> m_bLoggedIn{false};
    std::string m_sNetworkName;

    std::mutex m_htcmdMutex;
    std::vector<std::string> m_vecPendingHtcmd;

    int m_iInactivityTimerMs = 0;
    QTimer* m_pInactivityTimer = nullptr;
};
