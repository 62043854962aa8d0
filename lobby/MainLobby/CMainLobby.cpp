#include "lobby/MainLobby/CMainLobby.h"

#include <algorithm>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Core/CPokerEventBundle.h"
#include "PokerCommon/Core/CPokerSharedReadData.h"
#include "PokerCommon/Logging/Log.h"
#include "lobby/LobbyWindow/CLobbyDesktopQMLGUI.h"
#include "notifications/LobbyWindow/CLobbyExitbtnClickedNotification.h"
#include "notifications/ModuleTree/CDestroyModuleNotification.h"
#include "notifications/ModuleTree/CHideModuleNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/ModuleTree/CPokerShowModuleNotification.h"
#include "notifications/ModuleTree/CPokerCheckModulIfReadyToCloseNotification.h"
#include "notifications/ModuleTree/CPokerMainLobbySelectedModuleReadData.h"
#include "notifications/ModuleTree/CPokerReadReadyToDestroy.h"

namespace {

constexpr int kReadyToCloseId = 10;
constexpr int kDestroyLoginId = 181;
constexpr int kLobbyExitId = 53;
constexpr int kLobbyHeaderType = 25;

std::mutex s_guiFactoryMutex;
CMainLobby::TGuiFactory s_guiFactory;
std::map<EPokerModules, CMainLobby::TSubModuleFactory> s_subModuleFactories;

const std::vector<int> kCreateSubscriptions = {
    97,  698, 399, 250, 501, 150, 165, 180, 181, 223, 24,  27,  28,  31,  240, 241, 167, 170, 689,
    321, 171, 218, 217, 233, 258, 161, 42,  43,  46,  189, 190, 787, 192, 52,  141, 142, 143, 155,
    332, 17,  176, 154, 206, 320, 109, 194, 676, 504, 633, 637, 182, 183, 313, 184, 48,  777, 247,
    103, 678, 25,  502, 642, 21,  758, 783, 47,  838, 185, 822, 823, 840, 78,  695};

// The classic window's controller (the redesigned one is not built yet). It
// is a GUI-thread object: it is cut off from the lobby at once and deleted
// by the GUI thread's event loop.
CMainLobby::TGui MakeClassicGui(RIraviCommandObject* lobby)
{
    return CMainLobby::TGui(new CLobbyDesktopQMLGUI(lobby), [](RIraviCommandObject* gui) {
        auto* controller = static_cast<CLobbyDesktopQMLGUI*>(gui);
        controller->Detach();
        controller->deleteLater();
    });
}

// Where a window command goes when the lobby only routes it.
enum class ERoute
{
    Up,        // towards the central handler
    StampedUp, // the same, carrying the lobby's identity
    Lobby,     // the lobby's own handling and then its subscribed sub-modules
    Games,     // the games tab
    Casino,    // the casino platform module
    AllSubModules,
};

const std::map<int, ERoute>& CommandRoutes()
{
    static const std::map<int, ERoute> routes = {
        {9, ERoute::StampedUp},  {48, ERoute::Games},     {67, ERoute::Up},          {68, ERoute::Up},
        {91, ERoute::Up},        {96, ERoute::StampedUp}, {149, ERoute::Up},         {172, ERoute::Up},
        {182, ERoute::Up},       {183, ERoute::Up},       {184, ERoute::Up},         {187, ERoute::Up},
        {197, ERoute::Up},       {200, ERoute::Lobby},    {202, ERoute::Lobby},      {247, ERoute::AllSubModules},
        {249, ERoute::Up},       {280, ERoute::Up},       {281, ERoute::Up},         {285, ERoute::StampedUp},
        {313, ERoute::Lobby},    {314, ERoute::Lobby},    {407, ERoute::StampedUp},  {572, ERoute::Lobby},
        {595, ERoute::Lobby},    {641, ERoute::Up},       {708, ERoute::Up},         {714, ERoute::Casino},
        {727, ERoute::Lobby},    {760, ERoute::Up},       {761, ERoute::Up},         {769, ERoute::Up},
        {841, ERoute::Up},
    };
    return routes;
}

bool LobbyUpdatesOn()
{
    PokerConfig* config = getPokerConfigInstance();
    return config && config->GetValueAsBool("lobby.notifications.turned.on", false);
}

} // namespace

CMainLobby::CMainLobby(RIraviObject* parent, unsigned long long code)
    : CPokerModule(parent, EPM_LOBBY_WIDGET, code, true), m_stopEvent(new CPokerEvent(true, false))
{
}

CMainLobby::~CMainLobby()
{
    // A lobby destroyed without its hide still ends its worker before the
    // members it reads go.
    CloseHandler();
    m_pParent = nullptr;
}

void CMainLobby::SetGuiFactory(TGuiFactory factory)
{
    std::lock_guard<std::mutex> lock(s_guiFactoryMutex);
    s_guiFactory = std::move(factory);
}

void CMainLobby::RegisterSubModuleFactory(EPokerModules type, TSubModuleFactory factory)
{
    std::lock_guard<std::mutex> lock(s_guiFactoryMutex);
    if (factory)
        s_subModuleFactories[type] = std::move(factory);
    else
        s_subModuleFactories.erase(type);
}

void CMainLobby::SetQueueHandler(TQueueHandler handler)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_fnQueueHandler = std::move(handler);
}

const std::vector<int>& CMainLobby::CreateSubscriptionIds()
{
    return kCreateSubscriptions;
}

bool CMainLobby::IsKeptAfterHide(int id)
{
    return id == 48 || id == 155 || id == 501;
}

EPokerModules CMainLobby::GetCurrentModule() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_eCurrentModule;
}

void CMainLobby::SetCurrentModule(EPokerModules module)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_eCurrentModule = module;
}

void CMainLobby::SetMyPokerCurrentModule(EPokerModules module)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_eMyPokerCurrentModule = module;
}

CMainLobby::TGui CMainLobby::GetGui() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_pGui;
}

void CMainLobby::SendToGui(const TNotification& p)
{
    // A copy: the destroy may drop the controller while it is being called.
    if (TGui gui = GetGui())
        gui->Command(p, true);
}

bool CMainLobby::IsWorkerRunning() const
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    return m_thread.joinable();
}

// --- Routing ----------------------------------------------------------------

void CMainLobby::Notify(TNotification p, bool toParent)
{
    if (!p)
        return;
    bool skip = false;
    TNotification back = HandleGuiCommandNotify(p, skip);
    if (back)
        m_queue.PushBack(back);
    if (toParent && !skip) {
        HandleToParentNotification(p);
        return;
    }
    HandleFrameSynchNotification(p);
    if (!skip)
        m_queue.PushBack(p);
}

void CMainLobby::HandleNotification(TNotification) {}

void CMainLobby::HandleFrameSynchNotification(const TNotification& p)
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s: %s\n", "HandleFrameSynchNotification",
        p->GetNotificationIDStr().c_str());
    switch (int(PokerNotificationId(p))) {
    case EPN_CREATE_MODULE:
        Create(p);
        break;
    case EPN_DESTROY_MODULE:
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "DESTROY MAIN LOBBY MODULE Start\n");
        NotifySubModules(p);
        SendToGui(p);
        DestroySubModules();
        {
            // The controller goes with its last holder; later events find none.
            std::lock_guard<std::mutex> lock(m_stateMutex);
            m_pGui.reset();
        }
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "DESTROY MAIN LOBBY MODULE Finish\n");
        break;
    case kReadyToCloseId:
        if (auto* check = dynamic_cast<CPokerCheckModulIfReadyToCloseNotification*>(p.get()))
            check->SetIfReadyToClose(true);
        break;
    case EPN_HIDE_MODULE:
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "HIDE MAIN LOBBY MODULE Start\n");
        CloseHandler();
        NotifySubModules(p);
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "HIDE MAIN LOBBY MODULE PRE DESTROY\n");
        PreDestroy();
        SendToGui(p);
        m_bReadyToDestroy = true;
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "HIDE MAIN LOBBY MODULE Finish\n");
        break;
    case kDestroyLoginId:
        DestroyModule(EPM_LOGIN);
        break;
    default:
        break;
    }
}

void CMainLobby::HandleFrameQueueNotification(const TNotification& p)
{
    if (PokerNotificationId(p) == EPN_GUI_COMMAND_RETURN_CONTEXT) {
        HandleGuiCommandReturnContext(p);
        return;
    }
    TQueueHandler handler;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        handler = m_fnQueueHandler;
    }
    if (handler)
        handler(*this, p);
}

// --- Life cycle ---------------------------------------------------------------

void CMainLobby::Create(const TNotification& create)
{
    PokerConfig* config = getPokerConfigInstance();
    const bool redesign = config && config->GetValueAsBool("lobby.redesign", false);
    TGuiFactory factory;
    {
        std::lock_guard<std::mutex> lock(s_guiFactoryMutex);
        factory = s_guiFactory;
    }
    TGui gui = factory ? factory(this, redesign) : MakeClassicGui(this);
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_pGui = gui;
    }
    SendToGui(create);
    Subscribe();
    // Without a window the controller never reports it ready: the queue
    // must still drain.
    if (!gui)
        StartWorker();
}

void CMainLobby::Subscribe()
{
    const EPokerModules type = GetModuleIdentity()->m_eModuleType;
    const unsigned long long code = GetModuleIdentity()->m_ullModuleCode;
    for (int id : kCreateSubscriptions)
        SubscribeForNotification(EPokerNotifications(id), type, code);
    m_bSubscribedUpdates = LobbyUpdatesOn();
    if (m_bSubscribedUpdates)
        SubscribeForNotification(EPN_LOBBY_NOTIFICATIONS_UPDATE, type, code);
}

void CMainLobby::PreDestroy()
{
    const EPokerModules type = GetModuleIdentity()->m_eModuleType;
    const unsigned long long code = GetModuleIdentity()->m_ullModuleCode;
    for (int id : kCreateSubscriptions) {
        if (!IsKeptAfterHide(id))
            UnsubscribeForNotification(EPokerNotifications(id), type, code);
    }
    HandleUnsubscribers();
}

void CMainLobby::NotifySubModules(const TNotification& p)
{
    TChildModules children;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        children = m_mapChildModules;
    }
    // The map is ordered by module type.
    for (auto& [type, child] : children) {
        if (child)
            child->Notify(p, false);
    }
}

void CMainLobby::DestroyModule(EPokerModules type)
{
    CPokerSharedPointer<RIraviModule> child;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto it = m_mapChildModules.find(type);
        if (it == m_mapChildModules.end())
            return;
        child = it->second;
        m_mapChildModules.erase(it);
    }
    if (child) {
        child->Notify(TNotification(CHideModuleNotification::Construct(EPN_HIDE_MODULE, EPM_LOBBY_WIDGET, 0)), false);
        child->Notify(TNotification(CDestroyModuleNotification::Construct(EPN_DESTROY_MODULE, EPM_LOBBY_WIDGET, 0)),
                      false);
    }
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "CMainLobby::DestroyModule:: EPokerModuleType: %d \n", int(type));
}

// --- Sub-modules --------------------------------------------------------------

bool CMainLobby::IsMyPokerSelected() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_bMyPokerSelected;
}

size_t CMainLobby::HeldNotificationCount(EPokerModules type) const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    auto it = m_mapUnsentNotifications.find(type);
    return it == m_mapUnsentNotifications.end() ? 0 : it->second.size();
}

void CMainLobby::NotifyModuleWhenCreated(EPokerModules type, const TNotification& p)
{
    CPokerSharedPointer<RIraviModule> child;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto it = m_mapChildModules.find(type);
        if (it != m_mapChildModules.end())
            child = it->second;
    }
    if (child) {
        child->Notify(p, false);
        return;
    }
    // Also for an entry without a module: it gets them once it is made.
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_mapUnsentNotifications[type].push_back(p);
}

void CMainLobby::SendAllUnsentNotifications(EPokerModules type)
{
    CPokerSharedPointer<RIraviModule> child;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto it = m_mapChildModules.find(type);
        if (it != m_mapChildModules.end())
            child = it->second;
    }
    // Without a receiver the notifications stay held for its later making.
    if (!child)
        return;
    std::vector<TNotification> held;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        auto it = m_mapUnsentNotifications.find(type);
        if (it == m_mapUnsentNotifications.end())
            return;
        held.swap(it->second);
        m_mapUnsentNotifications.erase(it);
    }
    for (const TNotification& p : held)
        child->Notify(p, false);
}

void CMainLobby::SwitchModule(const SSwitchRequest& request)
{
    const EPokerModules target = request.m_eTarget;
    EPokerModules old;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        old = m_eCurrentModule;
        m_bMyPokerSelected = target == EPM_MY_POKER && old != EPM_MY_POKER;
        if (target == old)
            return;
        m_eCurrentModule = target;
    }
    const EPokerModules ownType = GetModuleIdentity()->m_eModuleType;
    const unsigned long long ownCode = GetModuleIdentity()->m_ullModuleCode;
    auto childOf = [this](EPokerModules type) {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto it = m_mapChildModules.find(type);
        return it == m_mapChildModules.end() ? CPokerSharedPointer<RIraviModule>() : it->second;
    };
    if (!request.m_bDontHideOldModule) {
        if (CPokerSharedPointer<RIraviModule> previous = childOf(old)) {
            CPokerSharedPointer<CPokerShowModuleNotification> hide(
                CPokerShowModuleNotification::Construct(EPN_SHOW_MODULE, ownType, ownCode));
            hide->SetShow(false);
            previous->Notify(hide, false);
            Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s Hide Module %d\n", "SwitchModule", int(old));
        }
    }
    CPokerSharedPointer<RIraviModule> module = childOf(target);
    if (!module) {
        TSubModuleFactory factory;
        {
            std::lock_guard<std::mutex> lock(s_guiFactoryMutex);
            auto it = s_subModuleFactories.find(target);
            if (it != s_subModuleFactories.end())
                factory = it->second;
        }
        if (factory)
            module = factory(*this);
        if (module) {
            CPokerSharedPointer<CPokerCreateModuleNotification> create(
                CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, ownType, ownCode));
            for (const auto& [key, value] : request.m_mapCreateData)
                create->AddCreateData(key, value);
            create->SetGuiRoot(request.m_pGuiRoot);
            create->SetGuiEngine(request.m_pGuiEngine);
            module->Notify(create, false);
        }
    }
    if (module) {
        CPokerSharedPointer<CPokerShowModuleNotification> show(
            CPokerShowModuleNotification::Construct(EPN_SHOW_MODULE, ownType, ownCode));
        show->SetGuiRoot(request.m_pGuiRoot);
        module->Notify(show, false);
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (!m_mapChildModules[target])
            m_mapChildModules[target] = module;
    }
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s Show Module %d\n", "SwitchModule", int(target));
    SendAllUnsentNotifications(target);
}

void CMainLobby::DestroySubModules()
{
    TChildModules children;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        children.swap(m_mapChildModules);
    }
}

// --- Read data ----------------------------------------------------------------

void CMainLobby::ReadData(TNotification p)
{
    if (!p)
        return;
    const auto* read = dynamic_cast<const RIraviReadData*>(p.get());
    const int id = read ? int(read->GetReadDataID()) : -1;
    if (id == EPRD_MAIN_LOBBY_SELECTED_MODULE) {
        if (auto* selected = dynamic_cast<CPokerMainLobbySelectedModuleReadData*>(p.get())) {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            selected->SetSelectedModule(m_eCurrentModule == EPM_MY_POKER ? m_eMyPokerCurrentModule : m_eCurrentModule);
        }
        return;
    }
    if (id == EPRD_READY_TO_DESTROY) {
        if (auto* ready = dynamic_cast<CPokerReadReadyToDestroy*>(p.get()))
            ready->SetReady(m_bReadyToDestroy.load());
        return;
    }
    if (id == EPRD_MODULE_GEOMETRY || id == EPRD_MODULE_ROOT) {
        // The window controller fills these in place.
        if (TGui gui = GetGui())
            gui->Command(p, true);
        return;
    }
    CPokerModule::ReadData(p);
}

// --- Commands -----------------------------------------------------------------

bool CMainLobby::ForceSynchCommand(TNotification p)
{
    return PokerNotificationId(p) == EPN_GUI_INITIALIZED;
}

void CMainLobby::Command(TNotification p, bool)
{
    TNotification command = HandleGuiCommand(p);
    if (!command)
        return;
    const int id = int(PokerNotificationId(command));
    if (id == EPN_GUI_INITIALIZED) {
        StartWorker();
        return;
    }
    if (id == kLobbyExitId) {
        bool logOutOnly = false;
        if (auto* exit = dynamic_cast<CLobbyExitbtnClickedNotification*>(command.get())) {
            auto it = exit->GetParams().find("LogOutOnly");
            logOutOnly = it != exit->GetParams().end() && it->second == "true";
        }
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            m_bShowLogoutMessage = logOutOnly;
        }
        HandleToParentNotification(command);
        return;
    }
    if (id == EPN_CREATE_MODULE) {
        CreateSubModules(command);
        return;
    }
    auto route = CommandRoutes().find(id);
    if (route == CommandRoutes().end()) {
        HandleFrameQueueNotification(command);
        return;
    }
    switch (route->second) {
    case ERoute::StampedUp:
        if (auto* notification = dynamic_cast<CPokerSharedNotification*>(command.get()))
            notification->UpdateModuleIdentity(GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode);
        [[fallthrough]];
    case ERoute::Up:
        HandleToParentNotification(command);
        break;
    case ERoute::Lobby:
        Notify(command, false);
        break;
    case ERoute::Games:
        NotifyChild(EPokerModules(12), command);
        break;
    case ERoute::Casino:
        NotifyChild(EPokerModules(21), command);
        break;
    case ERoute::AllSubModules:
        NotifySubModules(command);
        break;
    }
}

void CMainLobby::NotifyChild(EPokerModules type, const TNotification& p)
{
    CPokerSharedPointer<RIraviModule> child;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto it = m_mapChildModules.find(type);
        if (it != m_mapChildModules.end())
            child = it->second;
    }
    if (child)
        child->Notify(p, false);
}

bool CMainLobby::IsLogoutMessagePending() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_bShowLogoutMessage;
}

void CMainLobby::CreateSubModules(const TNotification& create)
{
    const EPokerModules type = create->GetModuleIdentity()->m_eModuleType;
    // The header is made once; later create requests for it are ignored.
    if (type == EPokerModules(kLobbyHeaderType)) {
        {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            if (m_mapChildModules.count(type))
                return;
        }
        TSubModuleFactory factory;
        {
            std::lock_guard<std::mutex> lock(s_guiFactoryMutex);
            auto it = s_subModuleFactories.find(type);
            if (it != s_subModuleFactories.end())
                factory = it->second;
        }
        CPokerSharedPointer<RIraviModule> header = factory ? factory(*this) : CPokerSharedPointer<RIraviModule>();
        if (!header)
            return;
        {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            m_mapChildModules[type] = header;
        }
        header->Notify(create, false);
    }
}

// --- Worker -------------------------------------------------------------------

void CMainLobby::StartWorker()
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    // One worker per lobby, and none once the lobby was hidden.
    if (m_thread.joinable() || m_bReadyToDestroy.load())
        return;
    m_stopEvent->Reset();
    m_thread = std::thread([this] { ThreadNotificationFunction(); });
}

void CMainLobby::CloseHandler()
{
    m_queue.Clear();
    m_stopEvent->Set();
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        worker.swap(m_thread);
    }
    if (!worker.joinable())
        return;
    if (worker.get_id() == std::this_thread::get_id())
        worker.detach();
    else
        worker.join();
}

void CMainLobby::ThreadNotificationFunction()
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "HandleMainLobbyCommunication Thread Start \n");
    m_queue.ServeUntil(
        m_stopEvent,
        [this](TNotification& entry) {
            HandleFrameQueueNotification(entry);
            HandleToChildNotification(entry);
            HandleUnsubscribers();
        },
        [] { Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s: Skip NULL Notification\n", "ThreadNotificationFunction"); });
}
