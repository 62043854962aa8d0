// Creation, the synchronous handler and closing of a table window.
#include "table/TableWindow/CMainTableWindow.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/EnumTexts.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/ModuleTree/CDestroyModuleNotification.h"
#include "notifications/ModuleTree/CHideModuleNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/Table/CPrecreateTableNotification.h"
#include "notifications/Table/TableSideNotifications.h"
#include "notifications/Table/TableWindowNotifications.h"
#include "notifications/TableMessages/TableCommandNotifications.h"
#include "table/Layout/CTableLayout.h"
#include "table/TableWindow/CMainTableDesktopQMLGUI.h"

namespace {

const char* Flag01(bool value)
{
    return value ? "1" : "0";
}

const char* FlagText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

// ---- creation ---------------------------------------------------------------

void CMainTableWindow::Create(QObject* guiRoot, QQmlApplicationEngine* guiEngine)
{
    if (GetGui())
        return;
    auto* gui = new CMainTableDesktopQMLGUI(static_cast<RIraviCommandObject*>(this), m_DataHolder.IsTourTable());
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_pGui = gui;
        m_pGuiCommandObject = gui;
    }
    const SModuleIdentity* identity = GetModuleIdentity();
    if (m_DataHolder.GetHHReplayerFlag())
        CommandGui(TCommPtr(CSetHHRTableNotification::Construct(TableWindowIds::SetHHRTable, identity->m_eModuleType,
                                                                identity->m_ullModuleCode)));
    CPokerSharedPointer<CSetWaitingTableNotification> waiting(CSetWaitingTableNotification::Construct(
        TableWindowIds::SetWaitingTable, identity->m_eModuleType, identity->m_ullModuleCode));
    waiting->SetIsWaiting(m_DataHolder.GetWaitingTableFlag());
    CommandGui(waiting);

    CPokerSharedPointer<CPokerCreateModuleNotification> create(CPokerCreateModuleNotification::Construct(
        TableWindowIds::CreateModule, identity->m_eModuleType, identity->m_ullModuleCode));
    create->SetGuiRoot(guiRoot);
    create->SetGuiEngine(guiEngine);
    InitCreateModuleData(create);
    CommandGui(create);
}

void CMainTableWindow::InitCreateModuleData(TCommPtr p)
{
    auto* create = dynamic_cast<CPokerCreateModuleNotification*>(p.get());
    if (!create)
        return;
    const STableDataSnapshot snapshot = m_DataHolder.Snapshot();
    const STableDataFields& f = snapshot.fields;
    // Lottery types, shoot-out, mystery bounty, respins, themes and the
    // client services are not kept by the store yet: they read as off.
    create->AddCreateData("isKalvira", Flag01(false));
    create->AddCreateData("isVallorin", Flag01(f.m_CustomTableType == 1));
    create->AddCreateData("isLeaderboardEnabled", Flag01(false));
    create->AddCreateData("bKalviraMTT", FlagText(f.m_TournamentGameType == 1));
    create->AddCreateData("bShootoutMode", FlagText(false));
    create->AddCreateData("eTableGameType", std::to_string(f.m_TableGameType));
    create->AddCreateData("bMysteryBountyEnabled", FlagText(false));
    create->AddCreateData("bKalviraMysteryBountyEnabled", FlagText(false));
    create->AddCreateData("bRespinAvailable", FlagText(false));
    create->AddCreateData("bAnonymousTable", FlagText(f.m_AnonymousTable));
    create->AddCreateData("bApplyFinalTableTheme", FlagText(false));
    create->AddCreateData("bHasFinalTableThemeEditor", FlagText(f.m_TableGameType != 16));
    create->AddCreateData("bVideoTutorialsVisible", FlagText(false));
    create->AddCreateData("bHasMinigameURLID", FlagText(false));
    std::string background;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        background = m_sAnimatedBackground;
    }
    create->AddCreateData("sAnimatedBackground", background);
}

void CMainTableWindow::StoreInitialData(TCommPtr p)
{
    auto* n = dynamic_cast<CPrecreateTableNotification*>(p.get());
    if (!n)
        return;
    CTableDataHolder& d = m_DataHolder;
    d.SetTableBetType(n->GetTableBetType());
    d.SetTableGameType(n->GetTableGametype());
    d.SetCurrency(n->GetCurrency());
    d.SetNickName(n->GetNickName());
    d.SetTableName(n->GetTableName());
    d.SetTournamentCode(n->GetTournamentCode());
    d.SetMinBuyIn(n->GetMinBuyIn());
    d.SetMaxBuyIn(n->GetMaxBuyIn());
    d.SetMinBet(n->GetMinBet());
    d.SetMaxBet(n->GetMaxBet());
    d.SetSelfSeatIndex(n->GetSeatIndex());
    d.SetSpeedMode(n->IsSpeedMode());
    d.SetVirtualSpeedTable(n->IsVirtualSpeedTable());
    d.SetSitoutSpeedTable(n->IsSitoutSpeedTable());
    d.SetSmallBlind(n->GetSmalBllind());
    d.SetBigBlind(n->GetBigBlind());
    d.SetPlayerCurrency(n->GetPlayerCurrency());
    d.SetPlayerRealBalance(n->GetRealBalance());
    d.SetPlayerFunBalance(n->GetFunBalance());
    d.SetSessionCode(n->GetRegistrationCode());
    d.SetTourneyType(n->GetTourneyType());
    d.SetAnte(n->GetAnte());
    d.SetBringIn(n->GetBringIn());
    d.SetFunTable(n->GetIsFunTable());
    d.SetSpeedRoomCode(n->GetSpeedRoomCode());
    d.SetMaxPlayers(n->GetUseFinalTableSize() ? n->GetFinalTableSize() : n->GetMaxPlayers());
    d.SetMinPlayers(n->GetMinPlayers());
    d.FindTheNeededSeatIndex();
    d.SetHHReplayerFlag(n->GetHHReplayerFlag());
    d.SetWaitingTableFlag(n->GetWaitingTableFlag());
    d.SetRegulation(n->GetRegulation());
    d.SetAutoTopUpEnabled(n->GetAutoTopUpChecked());
    d.SetCommonGroup(n->GetCommonGroup());
    d.SetIsTournyPaused(n->IsTournyPaused());
    d.SetSpeedTableRestoreSession(n->GetSpeedTableRestoreSession());
    // The replayer type first: a waiting flag set as well wins.
    if (n->GetHHReplayerFlag())
        UpdateModuleType(EPM_HH_REPLAYER_MODULE);
    if (n->GetWaitingTableFlag())
        UpdateModuleType(EPM_FAST_FOLD_TABLE);
    CheckURLS();
    d.SetUsePoints(n->GetUsePoints());
    d.SetPointsString(n->GetPointsString());
    d.SetNormalFinishEventTimeout(3000);
    d.SetSeatsNumberDefined(n->GetSeatsNumberDefined());
    if (!n->GetClientTrackingID().empty())
        d.SetClientTrackingID(n->GetClientTrackingID());
    d.SetIsGlobalSitOutActivated(n->GetIsGlobalSitOutActivated());
    d.SetCustomTableType(n->GetCustomTableType());
    d.SetAnonymousTable(n->GetAnonymousTable());
    d.SetTournamentGameType(n->GetTournamentGameType());
    d.SetIsBountyInTournamentMoney(n->GetIsBountyInTournamentMoney());
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_sAnimatedBackground = n->GetAnimatedBackground();
    }
}

CPokerSharedPointer<RIraviModule> CMainTableWindow::CreateModule(EPokerModules type)
{
    const unsigned long long code = GetModuleIdentity()->m_ullModuleCode;
    if (type == EPM_TABLE_LAYOUT)
        return CPokerSharedPointer<RIraviModule>(new CTableLayout(this, code));
    const TChildFactory factory = FindChildFactory(type);
    return factory ? factory(*this) : CPokerSharedPointer<RIraviModule>();
}

void CMainTableWindow::CreateSubModules(TCommPtr p)
{
    if (!p || !p->GetModuleIdentity())
        return;
    const EPokerModules type = p->GetModuleIdentity()->m_eModuleType;
    const auto makeAndForward = [&](EPokerModules childType) {
        CPokerSharedPointer<RIraviModule> child = CreateModule(childType);
        if (!child)
            return CPokerSharedPointer<RIraviModule>();
        AttachChildModule(childType, child);
        return child;
    };
    const SModuleIdentity* identity = GetModuleIdentity();
    switch (int(type)) {
    case EPM_HH_REPLAYER_MODULE:
    case EPM_TABLE_LAYOUT: {
        CPokerSharedPointer<RIraviModule> layout;
        if (type == EPM_TABLE_LAYOUT)
            layout = Child(EPM_TABLE_LAYOUT);
        if (layout) {
            layout->Notify(p, false);
            return;
        }
        layout = makeAndForward(EPM_TABLE_LAYOUT);
        if (!layout)
            return;
        if (type == EPM_TABLE_LAYOUT) {
            CPokerSharedPointer<CSetWaitingTableNotification> waiting(CSetWaitingTableNotification::Construct(
                TableWindowIds::SetWaitingTable, identity->m_eModuleType, identity->m_ullModuleCode));
            waiting->SetIsWaiting(m_DataHolder.GetWaitingTableFlag());
            layout->Notify(waiting, false);
        }
        CPokerSharedPointer<CTableSettingsUpdateNotification> settings(CTableSettingsUpdateNotification::Construct(
            TableWindowIds::TableSettingsUpdate, identity->m_eModuleType, identity->m_ullModuleCode));
        settings->SetIsHHReplayer(m_DataHolder.GetHHReplayerFlag());
        layout->Notify(settings, false);
        if (type == EPM_HH_REPLAYER_MODULE)
            layout->Notify(TCommPtr(CSetHHRTableNotification::Construct(TableWindowIds::SetHHRTable,
                                                                        identity->m_eModuleType,
                                                                        identity->m_ullModuleCode)),
                           false);
        layout->Notify(p, false);
        return;
    }
    case 2014:
    case 2018: {
        if (CPokerSharedPointer<RIraviModule> existing = Child(type)) {
            Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG,
                type == EPokerModules(2014) ? "%s: Toast notifications handler RECREATE!\n"
                                            : "%s: PEM Manager RECREATE!\n",
                "CreateSubModules");
            existing->Notify(p, false);
            return;
        }
        if (CPokerSharedPointer<RIraviModule> child = makeAndForward(type))
            child->Notify(p, false);
        return;
    }
    case EPM_DIALOG_MANAGER:
        if (Child(type))
            return;
        if (CPokerSharedPointer<RIraviModule> child = makeAndForward(type))
            child->Notify(p, false);
        return;
    default:
        return;
    }
}

// ---- synchronous handler ------------------------------------------------------

bool CMainTableWindow::HandleFrameSynchNotification(TCommPtr p)
{
    LogNotification(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "HandleFrameSynchNotification",
                    CPokerSharedPointer<RIraviNotification>(p), "");
    if (!p)
        return true;
    const SModuleIdentity* identity = GetModuleIdentity();
    const long long code = static_cast<long long>(identity->m_ullModuleCode);
    switch (int(PokerNotificationId(p))) {
    case TableWindowIds::SetGeometry:
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s, handle EPN_POKER_SET_GEOMETRY for table %lld\n",
            "HandleFrameSynchNotification", code);
        if (GetGui()) {
            NotifyChildModule(EPM_DIALOG_MANAGER, p);
            NotifyTableLayout(p);
            CommandGui(p);
        }
        return true;
    case TableWindowIds::CreateModule:
        HandleCreateModule(p);
        return true;
    case TableWindowIds::DestroyModule:
        JoinWorker();
        Destroy(p);
        return true;
    case TableWindowIds::UpdateModuleIdentity:
        HandleIdentityUpdate(p);
        return true;
    case TableWindowIds::CheckReadyToClose:
        if (auto* check = dynamic_cast<CPokerCheckModulIfReadyToCloseNotification*>(p.get()))
            check->SetIfReadyToClose(true);
        return true;
    case TableWindowIds::ShowModule:
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s, handle EPN_SHOW_MODULE for table %lld\n",
            "HandleFrameSynchNotification", code);
        if (GetGui() && !(m_DataHolder.GetWaitingTableFlag() && m_bCreateInProgress))
            CommandGui(p);
        return true;
    case TableWindowIds::HideModule:
        PushFront(p);
        return true;
    case TableWindowIds::Reconnection:
        if (m_DataHolder.GetTournamentCode() > 0)
            HandleToChildNotification(p);
        return true;
    case TableWindowIds::GuiInitialized:
        HandleGuiInitialized(p);
        return true;
    case TableWindowIds::ReCreateTableLayout:
        HandleReCreateLayout(p);
        return true;
    case 274:
        CommandGui(p);
        return true;
    case TableWindowIds::PrecreateTable:
        StoreInitialData(p);
        PushBack(TCommPtr(CPokerSetAutomationStringNotification::Construct(
            TableWindowIds::AutomationString, identity->m_eModuleType, identity->m_ullModuleCode)));
        return true;
    case TableSideIds::JoinTableType:
        if (auto* join = dynamic_cast<CJoinTableTypeNotification*>(p.get()))
            m_DataHolder.SetJoinTableType(join->GetJoinTableType());
        return true;
    default:
        return false;
    }
}

void CMainTableWindow::HandleCreateModule(TCommPtr p)
{
    m_bCreateInProgress = true;
    auto* create = dynamic_cast<CPokerCreateModuleNotification*>(p.get());
    Create(create ? create->GetGuiRoot() : nullptr, create ? create->GetGuiEngine() : nullptr);
    const SModuleIdentity* identity = GetModuleIdentity();
    SubscribeForNotification(EPokerNotifications(28), identity->m_eModuleType, identity->m_ullModuleCode);
}

void CMainTableWindow::HandleGuiInitialized(TCommPtr p)
{
    m_bGuiInitialized = true;
    const SModuleIdentity* identity = GetModuleIdentity();
    const bool replayer = m_DataHolder.GetHHReplayerFlag();
    const bool waitingType = identity->m_eModuleType == EPM_FAST_FOLD_TABLE;
    if (auto* init = dynamic_cast<CPokerGuiInitNotification*>(p.get()); init && init->GetFailed())
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_ERR, "%s: table %lld GUI initialised without [%s]\n",
            "HandleFrameSynchNotification", static_cast<long long>(identity->m_ullModuleCode),
            init->GetMissingObjects().c_str());
    if ((!m_DataHolder.IsSpeedMode() || m_DataHolder.GetTournamentCode() > 0) && !replayer && !waitingType) {
        CPokerSharedPointer<CSendJoinTableRequestNotification> join(
            CSendJoinTableRequestNotification::Construct(identity->m_eModuleType, identity->m_ullModuleCode));
        join->SetTableCode(static_cast<long long>(identity->m_ullModuleCode));
        SendToParent(join);
    }
    CPokerSharedPointer<CTableHeaderDataNotification> header(
        CTableHeaderDataNotification::Construct(TableWindowIds::TableHeaderData, EPM_TABLE_LAYOUT, 0));
    header->SetTableName(m_DataHolder.GetTableName());
    header->SetCurrency(m_DataHolder.GetCurrency());
    header->SetSmallBlind(m_DataHolder.GetSmallBlind());
    header->SetBigBlind(m_DataHolder.GetBigBlind());
    header->SetAnte(m_DataHolder.GetAnte());
    header->SetTableGameType(m_DataHolder.GetTableGametype());
    header->SetTableBetType(m_DataHolder.GetTableBetType());
    header->SetMaxPlayers(m_DataHolder.GetMaxPlayers());
    header->SetTournamentCode(m_DataHolder.GetTournamentCode());
    header->SetFunTable(m_DataHolder.GetIsFunTable());

    CPokerSharedPointer<CSetWaitingTableNotification> waiting(CSetWaitingTableNotification::Construct(
        TableWindowIds::SetWaitingTable, identity->m_eModuleType, identity->m_ullModuleCode));
    waiting->SetIsWaiting(m_DataHolder.GetWaitingTableFlag());
    Notify(waiting, false);
    if (GetLayoutModule()) {
        NotifyTableLayout(header);
        CommandGui(header);
    } else {
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s: table: %s on EPN_GUI_INITIALIZED EPM_TABLE_LAYOUT was not found \n",
            "HandleFrameSynchNotification", std::to_string(int(identity->m_eModuleType)).c_str());
    }
    TableSubscribeForNotification();
    StartWorker();
    CommandGui(p);
    m_bCreateInProgress = false;
    if (!waitingType)
        SubscribeForContainer();
}

void CMainTableWindow::HandleIdentityUpdate(TCommPtr p)
{
    const SModuleIdentity* identity = GetModuleIdentity();
    const bool waiting = m_DataHolder.GetWaitingTableFlag();
    if (waiting) {
        m_bSwitchedFromWaitingTable = true;
        CPokerSharedPointer<CSetWaitingTableNotification> note(CSetWaitingTableNotification::Construct(
            TableWindowIds::SetWaitingTable, identity->m_eModuleType, identity->m_ullModuleCode));
        note->SetIsWaiting(true);
        note->SetSwitchedFromDummyTable(false);
        Notify(note, false);
    }
    if (GetParent())
        TableUnsubscribeForNotification();
    CPokerSharedPointer<CStartEventCommandNotification> start(CStartEventCommandNotification::Construct(
        TableWindowIds::StartEventCommand, identity->m_eModuleType, identity->m_ullModuleCode));
    LogNotification(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "HandleFrameSynchNotification",
                    CPokerSharedPointer<RIraviNotification>(p), " Dummy start event was send");
    HandleToChildNotification(start);
    if (p->GetModuleIdentity())
        UpdateModuleCode(static_cast<long long>(p->GetModuleIdentity()->m_ullModuleCode));
    HandleToChildNotification(p);
    if (!m_DataHolder.IsSpeedMode() && !waiting) {
        CPokerSharedPointer<CSendJoinTableRequestNotification> join(
            CSendJoinTableRequestNotification::Construct(identity->m_eModuleType, identity->m_ullModuleCode));
        join->SetTableCode(static_cast<long long>(identity->m_ullModuleCode));
        join->SetJoinType(m_DataHolder.GetJoinTableType());
        SendToParent(join);
    }
    CommandGui(p);
    if (waiting) {
        UpdateModuleType(EPM_CASH_TABLE);
        m_DataHolder.SetWaitingTableFlag(false);
    }
    TableSubscribeForNotification();
}

void CMainTableWindow::HandleReCreateLayout(TCommPtr p)
{
    if (m_bCreateInProgress.exchange(true))
        return;
    CloseHandler();
    JoinWorker();
    auto* recreate = dynamic_cast<CReCreateTableLayoutNotification*>(p.get());
    if (recreate)
        UpdateModuleCode(recreate->GetNewTableCode());
    HandleToChildNotification(p);
    NotifyChildModule(EPM_DIALOG_MANAGER, p);
    NotifyChildModule(EPokerModules(2014), p);
    NotifyChildModule(EPokerModules(2018), p);
    CommandGui(p);
    const SModuleIdentity* identity = GetModuleIdentity();
    CPokerSharedPointer<CPokerCreateModuleNotification> create(CPokerCreateModuleNotification::Construct(
        TableWindowIds::CreateModule, identity->m_eModuleType, identity->m_ullModuleCode));
    InitCreateModuleData(create);
    if (recreate)
        create->SetGuiEngine(recreate->GetQmlEngine());
    CommandGui(create);
    PushBack(TCommPtr(CPokerSetAutomationStringNotification::Construct(
        TableWindowIds::AutomationString, identity->m_eModuleType, identity->m_ullModuleCode)));
}

// ---- closing ------------------------------------------------------------------

void CMainTableWindow::PreDestroy(TCommPtr hide)
{
    TableUnsubscribeForNotification();
    if (!m_DataHolder.GetHHReplayerFlag() && !m_DataHolder.GetWaitingTableFlag()) {
        const SModuleIdentity* identity = GetModuleIdentity();
        CPokerSharedPointer<CSendLeaveTableNotification> leave(
            CSendLeaveTableNotification::Construct(identity->m_eModuleType, identity->m_ullModuleCode));
        leave->SetTableCode(static_cast<long long>(identity->m_ullModuleCode));
        leave->SetTournamentCode(m_DataHolder.GetTournamentCode());
        leave->SetSessionCode(m_DataHolder.GetSessionCode());
        // A player sitting out still holds the seat: at a tournament table the
        // handler must not take it away as it would a watcher's.
        leave->SetIsSitting(IsPlayerSitting());
        leave->SetSpeedRoomCode(m_DataHolder.GetSpeedRoomCode());
        SendToParent(leave);
    }
    CloseHandler();
    NotifyChildModule(EPokerModules(2014), hide);
    NotifyChildModule(EPokerModules(2018), hide);
    NotifyChildModule(EPM_DIALOG_MANAGER, hide);
    NotifyTableLayout(hide);
    UnsubscribeForContainer();
}

void CMainTableWindow::CloseHandler()
{
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s  %s\n", "CloseHandler",
        std::to_string(GetModuleIdentity()->m_ullModuleCode).c_str());
    m_pStopEvent->Set();
    m_notificationQueue.Clear();
}

void CMainTableWindow::Destroy(TCommPtr destroy)
{
    for (EPokerModules type : {EPM_TABLE_LAYOUT, EPM_DIALOG_MANAGER, EPokerModules(2014), EPokerModules(2018)})
        DestroyModule(type, destroy);
    CMainTableGUI* gui = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        gui = m_pGui;
        m_pGui = nullptr;
        m_pGuiCommandObject = nullptr;
    }
    if (!gui)
        return;
    static_cast<CPokerCommandObject*>(gui)->Command(destroy, true);
    gui->Delete();
}

void CMainTableWindow::DestroyModule(EPokerModules type, TCommPtr p)
{
    CPokerSharedPointer<RIraviModule> child;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const auto it = m_mapChildModules.find(type);
        if (it == m_mapChildModules.end())
            return;
        child = it->second;
        m_mapChildModules.erase(it);
    }
    if (!child)
        return;
    child->Notify(p, false);
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: EPokerModuleType: %d", "DestroyModule", int(type));
}
