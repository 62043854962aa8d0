#include "table/TableWindow/CMainTableWindow.h"

#include "PokerCommon/Helpers/EnumTexts.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/ModuleTree/CCloseModuleNotification.h"
#include "notifications/Table/CPokerReadDataFromTable.h"
#include "notifications/Table/CPokerTableBalanceReadData.h"
#include "notifications/Table/TableSideNotifications.h"
#include "notifications/TableMessages/CTableMessageNotification.h"
#include "table/TableWindow/TableWindowHelpers.h"

CMainTableWindow::CMainTableWindow(RIraviObject* parent, unsigned long long code)
    : CPokerTableModule(parent, EPM_CASH_TABLE, code, true)
{
    m_DataHolder.SetNormalFinishEventTimeout(3000);
    m_worker = std::thread([this] { WorkerMain(); });
}

CMainTableWindow::~CMainTableWindow()
{
    StopWorker();
}

void CMainTableWindow::StopWorker()
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_bStop = true;
    }
    m_queueCondition.notify_all();
    if (m_worker.joinable() && m_worker.get_id() != std::this_thread::get_id())
        m_worker.join();
}

void CMainTableWindow::SetMessageAppliedHook(TMessageAppliedHook hook)
{
    std::lock_guard<std::mutex> lock(m_hookMutex);
    m_hook = std::move(hook);
}

void CMainTableWindow::Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool toParent)
{
    if (!p)
        return;
    if (toParent) {
        CPokerTableModule::Notify(p, true);
        return;
    }
    PushBack(std::move(p));
}

void CMainTableWindow::PushBack(CPokerSharedPointer<RIraviShareCommunication> p)
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_bStop)
            return;
        m_queue.push_back(std::move(p));
    }
    m_queueCondition.notify_one();
}

void CMainTableWindow::WorkerMain()
{
    for (;;) {
        CPokerSharedPointer<RIraviShareCommunication> next;
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            m_queueCondition.wait(lock, [this] { return m_bStop || !m_queue.empty(); });
            if (m_queue.empty())
                return;
            next = std::move(m_queue.front());
            m_queue.pop_front();
        }
        ThreadNotificationFunction(next);
    }
}

void CMainTableWindow::ThreadNotificationFunction(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* envelope = dynamic_cast<CTableMessageNotification*>(p.get());
    if (!envelope || envelope->GetNotificationID() != kTableMessageNotificationId) {
        CPokerTableModule::Notify(p, false);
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
    // The window handles the command itself first, then its subscribed parts.
    CPokerTableModule::Notify(CPokerSharedPointer<RIraviShareCommunication>(result), false);
}

void CMainTableWindow::HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* note = dynamic_cast<RIraviNotification*>(p.get());
    if (note && note->GetNotificationID() == TableSideIds::LeaveTableEvent)
        HandleLeaveTableEvent(p);
}

void CMainTableWindow::HandleLeaveTableEvent(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* leave = dynamic_cast<CPokerLeaveTableEventNotification*>(p.get());
    if (!leave)
        return;
    if (leave->GetDelay() <= 0) {
        // Close at once, without a dialog.
        const SModuleIdentity* identity = GetModuleIdentity();
        NotifyParent(CPokerSharedPointer<RIraviShareCommunication>(
            CCloseModuleNotification::Construct(EPokerNotifications(6), identity->m_eModuleType,
                                                identity->m_ullModuleCode)));
        return;
    }
    const SModuleIdentity* identity = GetModuleIdentity();
    auto* dialog = TableWindowHelpers::NewTableDialog(identity);
    dialog->SetDialogId(EPokerModules(2082));
    dialog->AddTag("leave_extra_data", leave->GetExtraData());
    dialog->SetTimeout(leave->GetDelay());
    dialog->AddDialogParam("reason", std::to_string(leave->GetReason()));
    NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication>(dialog));
}

void CMainTableWindow::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    HandleGuiCommand(p);
}

void CMainTableWindow::ReadData(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (auto* table = dynamic_cast<CPokerReadDataFromTable*>(p.get())) {
        const STableDataSnapshot snapshot = m_DataHolder.Snapshot();
        table->SetSpeedRoomCode(snapshot.fields.m_SpeedRoomCode);
        table->SetSessionCode(snapshot.fields.m_SessionCode);
        table->SetTournamentCode(snapshot.fields.m_TournamentCode);
        return;
    }
    if (auto* balance = dynamic_cast<CPokerTableBalanceReadData*>(p.get())) {
        const STableDataSnapshot snapshot = m_DataHolder.Snapshot();
        balance->SetFunTable(snapshot.fields.m_FunTable);
        balance->SetCurrentChips(snapshot.fields.m_PlayerChips);
        balance->SetCurrency(snapshot.fields.m_Currency);
        balance->SetCurrencyRate(snapshot.fields.m_CurrencyRate);
        balance->SetTournamentTable(snapshot.fields.m_TournamentCode != -1);
        balance->SetTicketId(snapshot.fields.m_TicketId);
        balance->SetSessionCode(snapshot.fields.m_SessionCode);
        return;
    }
    CPokerTableModule::ReadData(std::move(p));
}

void CMainTableWindow::SetSubscribers() {}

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

bool CMainTableWindow::IsPlayerPlaying() const
{
    const int status = m_DataHolder.GetSelfStatus();
    return status != 0 && (status & 14) != 6;
}

bool CMainTableWindow::NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication> p)
{
    CPokerSharedPointer<RIraviModule> manager;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const auto it = m_mapChildModules.find(EPM_DIALOG_MANAGER);
        if (it != m_mapChildModules.end())
            manager = it->second;
    }
    if (!manager)
        return false;
    manager->Notify(std::move(p), false);
    return true;
}

void CMainTableWindow::NotifyParent(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (RIraviObject* parent = GetParent())
        parent->Notify(std::move(p), true);
}

void CMainTableWindow::SendToParent(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (RIraviObject* parent = GetParent())
        parent->SendData(std::move(p));
}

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
