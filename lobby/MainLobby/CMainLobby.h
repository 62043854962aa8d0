#pragma once
// The main lobby window module (type 2), one per process. Notifications that
// reach it are handled at once for the few ids that must not wait (create,
// destroy, ready-to-close, hide) and then queued for its worker thread, which
// hands each to the dispatch and to the sub-modules subscribed to its id.

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "PokerCommon/Core/CPokerEvent.h"
#include "PokerCommon/Core/CQueueWrapper.h"
#include "notifications/ModuleTree/CPokerModule.h"

class QObject;
class QQmlApplicationEngine;

class CMainLobby : public CPokerModule
{
public:
    using TNotification = CPokerSharedPointer<RIraviShareCommunication>;
    // The window controller: receives what the lobby sends to its window.
    using TGui = std::shared_ptr<RIraviCommandObject>;
    // Makes the window controller for the classic or the redesigned lobby;
    // the lobby's command view is what the controller calls back.
    using TGuiFactory = std::function<TGui(RIraviCommandObject* lobby, bool redesign)>;
    // Makes the sub-module of one type (the lobby is its parent).
    using TSubModuleFactory = std::function<CPokerSharedPointer<RIraviModule>(CMainLobby& lobby)>;
    // A switch of the lobby frame to another module.
    struct SSwitchRequest
    {
        EPokerModules m_eTarget = EPM_UNKNOWN;
        QObject* m_pGuiRoot = nullptr;
        QQmlApplicationEngine* m_pGuiEngine = nullptr;
        std::map<std::string, std::string> m_mapCreateData;
        bool m_bDontHideOldModule = false;
    };
    // Handles what the worker takes from the queue before the sub-modules see it.
    using TQueueHandler = std::function<void(CMainLobby& lobby, const TNotification& p)>;

    CMainLobby(RIraviObject* parent, unsigned long long code);
    ~CMainLobby() override;

    static void SetGuiFactory(TGuiFactory factory);
    // Registered by the libraries that provide the lobby's sub-modules.
    static void RegisterSubModuleFactory(EPokerModules type, TSubModuleFactory factory);
    void SetQueueHandler(TQueueHandler handler);

    void Notify(TNotification p, bool toParent) override;
    void ReadData(TNotification p) override;
    bool ForceSynchCommand(TNotification p) override;
    void HandleNotification(TNotification p) override;
    void Command(TNotification p, bool flag) override;

    // The ids subscribed at creation, in subscription order.
    static const std::vector<int>& CreateSubscriptionIds();
    // The ids that stay subscribed after the hide.
    static bool IsKeptAfterHide(int id);

    EPokerModules GetCurrentModule() const;
    void SetCurrentModule(EPokerModules module);
    void SetMyPokerCurrentModule(EPokerModules module);
    bool IsReadyToDestroy() const { return m_bReadyToDestroy.load(); }
    bool IsWorkerRunning() const;
    TGui GetGui() const;
    // Sends to the window controller while it exists.
    void SendToGui(const TNotification& p);
    // Hides and destroys a sub-module and forgets it.
    void DestroyModule(EPokerModules type);

    // Shows another module in the lobby frame, making it on first use; the
    // notifications held for it follow its create and show notifications.
    void SwitchModule(const SSwitchRequest& request);
    // Sends to the sub-module of that type, or holds the notification until
    // the module exists.
    void NotifyModuleWhenCreated(EPokerModules type, const TNotification& p);
    void SendAllUnsentNotifications(EPokerModules type);
    bool IsMyPokerSelected() const;
    // The last exit request was a log-out only.
    bool IsLogoutMessagePending() const;
    size_t HeldNotificationCount(EPokerModules type) const;

protected:
    void HandleFrameSynchNotification(const TNotification& p);
    void HandleFrameQueueNotification(const TNotification& p);

private:
    void Create(const TNotification& create);
    void Subscribe();
    void PreDestroy();
    void DestroySubModules();
    void NotifySubModules(const TNotification& p);
    void NotifyChild(EPokerModules type, const TNotification& p);
    // The window asks for a sub-module it shows (the header).
    void CreateSubModules(const TNotification& create);
    void StartWorker();
    // Empties the queue and joins the worker; never called from the worker.
    void CloseHandler();
    void ThreadNotificationFunction();

    mutable std::mutex m_stateMutex; // the window controller, the shown modules, the queue handler
    TGui m_pGui;
    TQueueHandler m_fnQueueHandler;
    EPokerModules m_eCurrentModule = EPM_UNKNOWN;
    EPokerModules m_eMyPokerCurrentModule = EPM_UNKNOWN;
    bool m_bMyPokerSelected = false;
    bool m_bShowLogoutMessage = false;
    std::map<EPokerModules, std::vector<TNotification>> m_mapUnsentNotifications;
    bool m_bSubscribedUpdates = false;

    CQueueWrapper<TNotification> m_queue;
    mutable std::mutex m_threadMutex; // start and join of the worker
    std::thread m_thread;
    CPokerSharedPointer<CPokerEvent> m_stopEvent;
    std::atomic<bool> m_bReadyToDestroy{false};
};
