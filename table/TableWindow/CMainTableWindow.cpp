#include "table/TableWindow/CMainTableWindow.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Core/CPokerEventBundle.h"
#include "PokerCommon/Helpers/EnumTexts.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/ModuleTree/CCloseModuleNotification.h"
#include "notifications/ModuleTree/CGuiCommandReturnContextNotification.h"
#include "notifications/Table/TableSideNotifications.h"
#include "notifications/Table/TableWindowNotifications.h"
#include "notifications/TableMessages/CTableMessageNotification.h"
#include "notifications/TableMessages/TableCommandNotifications.h"
#include "table/TableWindow/CMainTableGUI.h"
#include "table/TableWindow/GuiHandOver.h"
#include "table/TableWindow/TableWindowHelpers.h"

#include <map>

namespace {

CModuleFactoryRegistry<CMainTableWindow::TChildFactory>& ChildFactories()
{
    static CModuleFactoryRegistry<CMainTableWindow::TChildFactory> factories;
    return factories;
}

} // namespace

void CMainTableWindow::RegisterChildModuleFactory(EPokerModules type, TChildFactory factory)
{
    ChildFactories().Register(int(type), std::move(factory));
}

CMainTableWindow::TChildFactory CMainTableWindow::FindChildFactory(EPokerModules type)
{
    return ChildFactories().Find(int(type));
}

CMainTableWindow::CMainTableWindow(RIraviObject* parent, unsigned long long code)
    : CPokerTableModule(parent, EPM_CASH_TABLE, code, true), m_pStopEvent(new CPokerEvent(false, false))
{
    m_DataHolder.SetNormalFinishEventTimeout(3000);
    if (PokerConfig* config = PokerConfig::instance())
        m_bShowAmountInPlayerCurrency = config->GetValueAsBool("show.amount.on.table.in.player.currency", false);
}

CMainTableWindow::~CMainTableWindow()
{
    StopWorker();
    // A controller never handed back by a destroy is released here.
    if (CMainTableGUI* gui = GetGui()) {
        gui->Delete();
        m_pGuiCommandObject = nullptr;
        m_pGui = nullptr;
    }
}

CMainTableGUI* CMainTableWindow::GetGui() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_pGui;
}

// ---- worker -----------------------------------------------------------------

void CMainTableWindow::StartWorker()
{
    std::lock_guard<std::mutex> lock(m_workerMutex);
    // A second start while a worker runs keeps that worker: replacing a
    // joinable thread would end the process.
    if (m_worker.joinable())
        return;
    m_pStopEvent->Reset();
    ++m_iWorkerStarts;
    m_worker = std::thread([this] { WorkerMain(); });
}

void CMainTableWindow::JoinWorker()
{
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(m_workerMutex);
        if (!m_worker.joinable() || m_worker.get_id() == std::this_thread::get_id())
            return;
        worker = std::move(m_worker);
    }
    worker.join();
}

void CMainTableWindow::StopWorker()
{
    // What is queued is handled first: the queue's event wins over the stop.
    m_pStopEvent->Set();
    JoinWorker();
}

bool CMainTableWindow::IsWorkerRunning() const
{
    std::lock_guard<std::mutex> lock(m_workerMutex);
    return m_worker.joinable();
}

void CMainTableWindow::SetMessageAppliedHook(TMessageAppliedHook hook)
{
    std::lock_guard<std::mutex> lock(m_hookMutex);
    m_hook = std::move(hook);
}

void CMainTableWindow::PushBack(TCommPtr p)
{
    if (p)
        m_notificationQueue.PushBack(p);
}

void CMainTableWindow::PushFront(TCommPtr p)
{
    if (p)
        m_notificationQueue.PushFront(p);
}

void CMainTableWindow::WorkerMain()
{
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "HandleTableCommunication Thread Start \n");
    CPokerEventBundle bundle;
    bundle.addEvent(m_notificationQueue.GetEvent());
    bundle.addEvent(m_pStopEvent);
    for (;;) {
        const int index = bundle.WaitBundle(false, 0xFFFFFFFFu);
        if (index == 1)
            break;
        if (index != 0)
            continue;
        // One step: a hide pushed to the front meanwhile cannot be dropped
        // between looking at the front and removing it.
        TCommPtr next;
        if (!m_notificationQueue.TakeFront(next)) {
            Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s: Skip NULL Notification\n", "ThreadNotificationFunction");
            continue;
        }
        ThreadNotificationFunction(next);
    }
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s HandleTableCommunication Thread Stop %s \n",
        "ThreadNotificationFunction", std::to_string(GetModuleIdentity()->m_ullModuleCode).c_str());
}

void CMainTableWindow::ThreadNotificationFunction(const TCommPtr& p)
{
    if (PokerNotificationId(p) == EPN_GUI_COMMAND_RETURN_CONTEXT) {
        // A GUI command back on this thread: to its module by its route.
        HandleGuiCommandReturnContext(p);
        return;
    }
    auto* envelope = dynamic_cast<CTableMessageNotification*>(p.get());
    if (!envelope || envelope->GetNotificationID() != kTableMessageNotificationId) {
        if (!HandleFrameQueueNotification(p))
            HandleToChildNotification(p);
        return;
    }
    LogNotification(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "ThreadNotificationFunction",
                    CPokerSharedPointer<RIraviNotification>(p), "");
    TMessagePtr message = envelope->GetTableMessage();
    TNotificationPtr result = HandleTableMessages(message);
    {
        std::lock_guard<std::mutex> lock(m_hookMutex);
        if (m_hook && message)
            m_hook(*message);
    }
    if (!result) {
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s: Skip NULL Notification\n", "ThreadNotificationFunction");
        return;
    }
    TCommPtr command(result);
    if (HandleFrameQueueNotification(command))
        return;
    Notify(command, false);
}

// ---- notification flow --------------------------------------------------------

void CMainTableWindow::Notify(TCommPtr p, bool toParent)
{
    if (!p)
        return;
    bool handled = false;
    TCommPtr back = HandleGuiCommandNotify(p, handled);
    if (back)
        PushBack(back);
    if (toParent && !handled) {
        HandleToParentNotification(p);
        return;
    }
    if (toParent)
        return;
    if (HandleFrameSynchNotification(p) || handled)
        return;
    PushBack(p);
}

void CMainTableWindow::HandleToChildNotification(TCommPtr p)
{
    if (!p)
        return;
    if (HandleToDialogNotification(p))
        return;
    LogNotification(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "HandleToChildNotification",
                    CPokerSharedPointer<RIraviNotification>(p), "");
    if (!PassStartEventGate(p))
        return;
    NotifyTableLayout(p);
}

bool CMainTableWindow::PassStartEventGate(const TCommPtr& p)
{
    const EPokerNotifications id = PokerNotificationId(p);
    if (id == TableWindowIds::FinishEventCommand || id == TableWindowIds::UpdateModuleIdentity) {
        m_bStartEventsAllowed = true;
        LogNotification(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "HandleToChildNotification",
                        CPokerSharedPointer<RIraviNotification>(p), "All start events are allowed.");
        return true;
    }
    if (id != TableWindowIds::StartEventCommand)
        return true;
    auto* start = dynamic_cast<CStartEventCommandNotification*>(p.get());
    const bool dummy = start ? start->GetDummyStartEventFlag() : true;
    if (m_bStartEventsAllowed) {
        if (dummy) {
            Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_ERR,
                "%s: Dummy start event recieved. Regular start event is allowed.\n", "HandleToChildNotification");
            return true;
        }
        m_bStartEventsAllowed = false;
        CPokerSharedPointer<CPokerDialogCloseNotification> close(
            CPokerDialogCloseNotification::Construct(TableSideIds::DialogClose, EPokerModules(0), 0));
        close->SetDialogId(2081);
        NotifyDialogManager(close);
        m_DataHolder.SetTimeOutLeft(-1);
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_ERR,
            "%s: Regular start event recieved. No more start events are allowed until finih event.\n",
            "HandleToChildNotification");
        return true;
    }
    const char* kind = dummy ? "Dummy" : "Regular";
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_ERR,
        "%s: %s start event is recieved in the middle of the game and notification will be blocked.\n",
        "HandleToChildNotification", kind);
    const SModuleIdentity* identity = GetModuleIdentity();
    CPokerSharedPointer<CPokerSendDebugStringToServer> debug(CPokerSendDebugStringToServer::Construct(
        TableWindowIds::DebugStringToServer, identity->m_eModuleType, identity->m_ullModuleCode));
    debug->SetDebugString(std::string("CMainTableWindow::HandleToChildNotification (") + GetTableInfoDebugStr() +
                          "):" + kind +
                          " start event is recieved in the middle of the game and notification will be blocked.");
    NotifyParent(debug);
    return false;
}

CPokerSharedPointer<RIraviModule> CMainTableWindow::Child(EPokerModules type) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_mapChildModules.find(type);
    return it == m_mapChildModules.end() ? CPokerSharedPointer<RIraviModule>() : it->second;
}

bool CMainTableWindow::NotifyChildModule(EPokerModules type, TCommPtr p)
{
    CPokerSharedPointer<RIraviModule> child = Child(type);
    if (!child)
        return false;
    child->Notify(std::move(p), false);
    return true;
}

void CMainTableWindow::NotifyTableLayout(TCommPtr p)
{
    NotifyChildModule(EPM_TABLE_LAYOUT, std::move(p));
}

CPokerSharedPointer<RIraviModule> CMainTableWindow::GetLayoutModule() const
{
    return Child(EPM_TABLE_LAYOUT);
}

void CMainTableWindow::SubscribeChild(EPokerNotifications id, EPokerModules type)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_mapSubscriptions[id].insert(type);
}

void CMainTableWindow::AttachChildModule(EPokerModules type, CPokerSharedPointer<RIraviModule> child)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_mapChildModules[type] = std::move(child);
}

bool CMainTableWindow::NotifyDialogManager(TCommPtr p)
{
    return NotifyChildModule(EPM_DIALOG_MANAGER, std::move(p));
}

void CMainTableWindow::OpenErrorDialog(TCommPtr request, EPokerModules dialogType)
{
    auto* dialog = dynamic_cast<CCreatePokerDialogNotification*>(request.get());
    if (!dialog || !Child(EPM_DIALOG_MANAGER))
        return;
    dialog->SetDialogId(dialogType);
    NotifyDialogManager(std::move(request));
}

void CMainTableWindow::NotifyParent(TCommPtr p)
{
    if (RIraviObject* parent = GetParent())
        parent->Notify(std::move(p), true);
}

void CMainTableWindow::SendToParent(TCommPtr p)
{
    if (RIraviObject* parent = GetParent())
        parent->SendData(std::move(p));
}

void CMainTableWindow::CommandGui(TCommPtr p)
{
    if (CMainTableGUI* gui = GetGui())
        static_cast<CPokerCommandObject*>(gui)->Command(std::move(p), true);
}

bool CMainTableWindow::IsPlayerSitting() const
{
    return (m_DataHolder.GetSelfStatus() & 6) == 6;
}

bool CMainTableWindow::IsPlayerPlaying() const
{
    const int status = m_DataHolder.GetSelfStatus();
    return status != 0 && (status & 14) != 6;
}

// ---- server table messages -----------------------------------------------------

const std::map<int, CMainTableWindow::THandler>& CMainTableWindow::Handlers()
{
    static const std::map<int, THandler> handlers = {
        {10007, &CMainTableWindow::TableHandleBuyChipsResponse},
        {10008, &CMainTableWindow::TableHandleUpdatePlayerEvent},
        {10010, &CMainTableWindow::TableHandleStartEvent},
        {10011, &CMainTableWindow::TableHandleFinishEvent},
        {10017, &CMainTableWindow::TableHandleInputEvent},
        {10019, &CMainTableWindow::TableHandleCardsEvent},
        {10022, &CMainTableWindow::TableHandleNextRoundEvent},
        {10024, &CMainTableWindow::TableHandleActionResponse},
        {10026, &CMainTableWindow::TableHandleActionTimeOutEvent},
        {10029, &CMainTableWindow::TableHandleActionEvent},
        {10035, &CMainTableWindow::TableHandleUseTimeBankEvent},
        {10037, &CMainTableWindow::TableHandleSitDownResponse},
        {10041, &CMainTableWindow::TableHandleJoinTableResponse},
        {10044, &CMainTableWindow::TableHandleShowOrMuckEvent},
        {10046, &CMainTableWindow::TableHandleRequestJoinEvent},
        {10051, &CMainTableWindow::TableHandleFoldAndShowCardsEvent},
        {10053, &CMainTableWindow::TableHandlShowOrMuckResponse},
        {10058, &CMainTableWindow::TableHandleEndHandForHandEvent},
        {10059, &CMainTableWindow::TableHandleStartHandForHandEvent},
        {10075, &CMainTableWindow::TableHandleStartTimeBankEvent},
        {10076, &CMainTableWindow::TableHandleStopTimeBankEvent},
        {10077, &CMainTableWindow::TableUpdateTimeBankEvent},
        {10078, &CMainTableWindow::TableHandlePlayerForceSitOutEvent},
        {10082, &CMainTableWindow::TablePlayersAllInOddsEvent},
        {10083, &CMainTableWindow::TableNextSpeedHandEvent},
        {10089, &CMainTableWindow::TableHandleStartRabbitHuntEvent},
        {10093, &CMainTableWindow::TableHandleGamePhaseRoundEvent},
        {10095, &CMainTableWindow::TableHandleKalviraRespinStatusEvent},
        {20014, &CMainTableWindow::TableHandleTournamentBreakEvent},
        {20023, &CMainTableWindow::TableHandleTournamentBreakUpcomingEvent},
        {20032, &CMainTableWindow::TableHandleTournamentBreakWaitingForTablesEvent},
        {20041, &CMainTableWindow::TableHandleWaitingForNextRoundEvent},
        {20048, &CMainTableWindow::TableHandleMovingToFinalTableEvent},
        {20049, &CMainTableWindow::TableHandleWaitingForBalancingEvent},
        {20050, &CMainTableWindow::TableHandleTournamentSrjPrizeEvent},
        {20062, &CMainTableWindow::TableHandleTournamentTableCurrentRoundEvent},
        {20070, &CMainTableWindow::TableKalviraMysteryBountyInfoEvent},
        {20071, &CMainTableWindow::TableKalviraMysteryBountyEliminationEvent},
        {60065, &CMainTableWindow::TableHandleSelectorChangeResponse},
        {60152, &CMainTableWindow::TableHandlePSOBActionsEvent},
        {60300, &CMainTableWindow::TableHandleExternalJackpotWinEvent},
        {90029, &CMainTableWindow::TabelPlayTableAnimationEvent},
        {93005, &CMainTableWindow::UpdateTableFreeBlindsEvent},
        {93006, &CMainTableWindow::UsedFreeBlindsConfirmedEvent},
        {94101, &CMainTableWindow::TableBonusZoneResponse},
        {94203, &CMainTableWindow::TablePlayThrowableEvent},
        {97100, &CMainTableWindow::TableMysteryBountyPrizeEvent},
        {97200, &CMainTableWindow::TableGoldenCoinsStatusEvent},
        {97308, &CMainTableWindow::TableHandleAnimatedMomentsEvent},
    };
    return handlers;
}

std::vector<int> CMainTableWindow::HandledClassIds()
{
    std::vector<int> ids;
    for (const auto& [id, handler] : Handlers())
        ids.push_back(id);
    return ids;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::HandleTableMessages(TMessagePtr message)
{
    TNotificationPtr result;
    if (!message || !message->GetCommonMsg())
        return result;
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: table code [%lld] msg id = [%d] \n", "HandleTableMessages",
        static_cast<long long>(GetModuleIdentity()->m_ullModuleCode), message->GetClassId());
    const auto it = Handlers().find(message->GetClassId());
    if (it != Handlers().end())
        result = (this->*(it->second))(message);
    LogNotification(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "HandleTableMessages", result, "");
    return result;
}
