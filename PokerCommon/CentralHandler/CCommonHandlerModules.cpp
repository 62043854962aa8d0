// Creation and closing of top-level modules, their first geometry, the open
// table counts and the destroy jobs.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Protocol/Timer/CTimerWorker.h"
#include "PokerCommon/Core/LoadBaseModule.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/HandHistory/CHHReplayerHandler.h"
#include "PokerCommon/HandHistory/CHandHistoryManager.h"
#include "PokerCommon/Platform/CQtCustomTimer.h"
#include "PokerCommon/Protocol/QtTimers/CQtConnectedTimer.h"
#include "PokerCommon/Helpers/LocaleHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "tournament/Model/CTournament.h"
#include "tournament/Model/CTournamentGridInfo.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/HandHistory/CTableRemovedHHNotification.h"
#include "notifications/ModuleTree/CDestroyModuleNotification.h"
#include "notifications/ModuleTree/CHideModuleNotification.h"
#include "notifications/ModuleTree/CMainLobbyFocusNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/ModuleTree/CPokerReadModuleGeometry.h"
#include "notifications/ModuleTree/CPokerReadModuleRoot.h"
#include "notifications/ModuleTree/CPokerReadReadyToDestroy.h"
#include "notifications/ModuleTree/CPokerShowModuleNotification.h"
#include "notifications/Table/CPokerOpenedTablesNotification.h"
#include "notifications/Table/CPokerSetGeometryNotification.h"
#include "notifications/WaitingList/CSendRemoveWLEntryRequestNotification.h"
// money in play on close
#include "lobby/GamesTab/CViewObjectData.h"
#include "notifications/GamesTab/CPokerGamesTabUpdateData.h"

namespace {

bool IsTableWindow(EPokerModules type)
{
    return type == EPM_CASH_TABLE || type == EPM_FAST_FOLD_TABLE;
}

} // namespace

// ---- creation ---------------------------------------------------------------

void CCommonHandler::CreateModule(EPokerModules type, long long code, long long sessionCode, int seatIndex,
                                  const std::string& clientTrackingId)
{
    const char* name = "CreateModule";
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: eType = %d, iCode = %lld, iSessionCode = %lld, iSeatIndex = %d \n",
        name, int(type), code, sessionCode, seatIndex);
    if (code < 0) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Wrong code!!!\n", name);
        return;
    }
    if (!m_ModulesHolder.Get(type, code, -1)) {
        if (IsTableWindow(type)) {
            if (!m_TablePositioner.AddTable(code)) {
                SCommonErrorDialogData dialog;
                dialog.m_eTarget = ENTM_DIALOG_MANAGER;
                dialog.m_llTargetCode = 0;
                dialog.m_sTitle = "common_dialog_max_table_count_reached_title";
                dialog.m_sText = "common_dialog_max_table_count_reached_text";
                dialog.m_eDialogType = EPM_DIALOG_ONE_BUTTON_MESSAGE;
                dialog.m_iModality = 0;
                CreateCommonErrorDialog(dialog);
                return;
            }
            RefreshTablesCounts();
        }
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: LoadBaseModule type [%d] code[%lld] Entering\n", name, int(type),
            code);
        CPokerSharedPointer<RIraviObject> module;
        if (m_fnModuleFactory)
            m_fnModuleFactory(type, code, this, module);
        else
            LoadBaseModule(type, code, this, module);
        if (!module)
            return;
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: LoadBaseModule type [%d] code[%lld] Loaded\n", name, int(type),
            code);
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Map Modules type [%d] code[%lld] Inserting\n", name, int(type),
            code);
        CPokerSharedPointer<RIraviObject> registered = m_ModulesHolder.New(type, code, module);
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Map Modules type [%d] code[%lld] Inserted\n", name, int(type),
            code);

        PreCreateModuleInitilisation(type, code, sessionCode, seatIndex, clientTrackingId);

        CPokerSharedPointer<CPokerCreateModuleNotification> create(
            CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPM_UNKNOWN, 0));
        FillCreateModuleData(create, type, code);
        create->SetGuiEngine(m_pQmlEngine);
        NotifyModule(create, type, code);

        PostCreateModuleInitilisation(type, code, 0);
        if (type == EPM_CASH_TABLE) {
            // Waiting-list windows get their missions once they are given a table.
            ProcessMissionsTableSubscribeData(code);
            SendInitialBingoNotificationUpdateToTables();
        }
        if (!registered)
            return;
    }
    const bool lobbyKind = type == EPM_LOBBY_WIDGET || type == EPM_LOGIN || type == EPM_RANDOM_REWARD ||
                           IsTableWindow(type) || type == EPM_TOURNAMENT_LOBBY;
    if (lobbyKind)
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "ZELQO-950 CCommonHandler::CreateModule EPM_LOBBY_WIDGET\n");
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: show module notification [%d] code[%lld]\n", name, int(type), code);
    CPokerSharedPointer<CPokerShowModuleNotification> show(
        CPokerShowModuleNotification::Construct(EPN_SHOW_MODULE, lobbyKind ? type : EPM_UNKNOWN, 0));
    NotifyModule(show, type, code);
}

void CCommonHandler::PreCreateModuleInitilisation(EPokerModules type, long long code, long long sessionCode,
                                                  int seatIndex, const std::string& clientTrackingId)
{
    if (IsTableWindow(type))
        PrecreateTable(type, code, sessionCode, seatIndex, clientTrackingId);
    else if (type == EPM_TOURNAMENT_LOBBY)
        PrecreateTournament(type, code, clientTrackingId);
}

void CCommonHandler::FillCreateModuleData(CPokerSharedPointer<RIraviShareCommunication> p, EPokerModules type,
                                          long long)
{
    auto* create = dynamic_cast<CPokerCreateModuleNotification*>(p.get());
    if (!create)
        return;
    if (type == EPM_TOURNAMENT_LOBBY) {
        CPokerSharedPointer<CPokerReadModuleRoot> root(CPokerReadModuleRoot::Construct(EPM_UNKNOWN, 0));
        if (CPokerSharedPointer<RIraviObject> lobby = m_ModulesHolder.Get(EPM_LOBBY_WIDGET, 0, -1))
            lobby->ReadData(root);
        create->SetGuiRoot(root->GetRoot());
        create->SetMainLobbyDataRoot(root->GetMainLobbyDataRoot());
    } else if (type == EPM_LOBBY_WIDGET && m_pCommonTimer) {
        create->SetQtCommonTimer(m_pCommonTimer->GetTimer());
    }
}

void CCommonHandler::PostCreateModuleInitilisation(EPokerModules type, long long code, int)
{
    CPDataHolder holder = GetDataHolder();
    if (!IsTableWindow(type))
        return;
    CPokerSharedPointer<CPokerSetGeometryNotification> geometry(
        CPokerSetGeometryNotification::Construct(EPN_POKER_SET_GEOMETRY, EPM_UNKNOWN, 0));
    pokerPoint_t position;
    pokerSize_t size;
    m_TablePositioner.GetNextTableGeometry(position, size);
    geometry->SetSize(size.width, size.height);
    geometry->SetPosition(position.x, position.y);
    geometry->AddMinSize(holder->GetMinTableWindowSize());
    geometry->AddDefSize(holder->GetDefaultTableWindowSize());
    geometry->AddMaxSize(holder->GetMaxTableWindowSize());
    NotifyModule(geometry, type, code);
    UpdateTourneyGamesReopenButton(code, true);
}

void CCommonHandler::GetTablesCounts(int& cashSitIn, int& cashSitOut, int& cashSitOutNextBB, int& tourSitIn,
                                     int& tourSitOut, int& tourSitOutNextBB, int& fastSitIn, int& fastNextBB,
                                     int& fastSitOut)
{
    CPDataHolder holder = GetDataHolder();
    const unsigned long count = m_TablePositioner.GetTablesCount();
    for (unsigned long i = 0; i < count; ++i) {
        CPokerSharedPointer<CCashTable> table = holder->GetTable(m_TablePositioner.GetTableCode(i));
        if (!table)
            continue;
        const bool fastFold = table->GetSpeedMode();
        if (table->GetTournamentCode() <= 0) {
            if (table->IsSittingOut()) {
                ++(fastFold ? fastSitOut : cashSitOut);
            } else if (fastFold) {
                ++fastSitIn;
                if (!table->IsSitoutSpeedTable() && table->GetNextBigBlindOption())
                    ++fastNextBB;
            } else {
                ++cashSitIn;
                if (!table->IsSitoutSpeedTable())
                    ++cashSitOutNextBB;
            }
            continue;
        }
        if (table->IsSittingOut()) {
            ++tourSitOut;
            continue;
        }
        // A lottery sit-and-go that has not started yet is not counted.
        CPokerSharedPointer<CTournament> tournament = holder->GetTournament(table->GetTournamentCode());
        const CTournamentGridInfo* grid = tournament ? tournament->GetTournamentGridInfo() : nullptr;
        if (grid && grid->GetSrjType() > 0 && !grid->IsRunning())
            continue;
        ++tourSitIn;
        if (!table->IsSitoutSpeedTable() && !fastFold)
            ++tourSitOutNextBB;
    }
}

void CCommonHandler::RefreshTablesCounts()
{
    CPokerOpenedTablesNotification::SCounts counts;
    GetTablesCounts(counts.cashSitIn, counts.cashSitOut, counts.cashSitOutNextBB, counts.tournamentSitIn,
                    counts.tournamentSitOut, counts.tournamentSitOutNextBB, counts.fastFoldSitIn,
                    counts.fastFoldNextBB, counts.fastFoldSitOut);
    CPokerSharedPointer<CPokerOpenedTablesNotification> opened(
        CPokerOpenedTablesNotification::Construct(EPN_OPENED_TABLES, EPM_UNKNOWN, 0));
    opened->SetCounts(counts);
    // Waiting-list table windows are not told.
    NotifyAllModules(opened, EPM_CASH_TABLE);
}

void CCommonHandler::CreateCommonErrorDialog(const SCommonErrorDialogData& data)
{
    CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
        CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPM_UNKNOWN, 0));
    dialog->SetDialogId(data.m_eDialogType);
    dialog->SetDialogTitle(data.m_sTitle);
    dialog->SetDialogText(data.m_sText);
    dialog->SetModality(data.m_iModality);
    CalculateDialogPosition(dialog);
    NotifySpecificModule(dialog, data.m_eTarget, data.m_llTargetCode);
}

bool CCommonHandler::IsDialogAtPrimaryScreenCenter(EPokerModules dialogType)
{
    return dialogType == EPokerModules(2114); // the captcha dialog
}

void CCommonHandler::CalculateDialogPosition(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* dialog = dynamic_cast<CCreatePokerDialogNotification*>(p.get());
    if (!dialog)
        return;
    pokerPoint_t position;
    pokerSize_t size;
    CPokerSharedPointer<RIraviObject> lobby = m_ModulesHolder.Get(EPM_LOBBY_WIDGET, 0, -1);
    if (lobby && !IsDialogAtPrimaryScreenCenter(dialog->GetDialogId())) {
        CPokerSharedPointer<CPokerReadModuleGeometry> geometry(CPokerReadModuleGeometry::Construct(EPM_UNKNOWN, 0));
        lobby->ReadData(geometry);
        position = geometry->GetPosition();
        size = geometry->GetSize();
    } else {
        // Without a primary screen the parent stays at zero position and size.
        std::vector<pokerRect_t> screens;
        const int primary = getDesktopInformation(screens);
        if (primary >= 0 && primary < int(screens.size())) {
            const pokerRect_t& area = screens[size_t(primary)];
            position = {area.left, area.top};
            size = {area.right - area.left, area.bottom - area.top};
        }
    }
    dialog->SetParentPosition(position);
    dialog->SetParentSize(size);
}

// ---- closing ----------------------------------------------------------------

void CCommonHandler::CloseModule(EPokerModules type, long long code)
{
    const char* name = "CloseModule";
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: eType = %d, iCode = %lld\n", name, int(type), code);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Map Modules type [%d] code[%lld] Deleting\n", name, int(type), code);
    CPokerSharedPointer<RIraviObject> module = m_ModulesHolder.Delete(type, code);
    if (!module)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Map Modules type [%d] code[%lld] Deleted\n", name, int(type), code);

    if (type == EPM_TOURNAMENT_LOBBY) {
        bool windowLeft = false;
        for (const TModuleKey& key : GetModuleKeys())
            windowLeft = windowLeft || IsTableWindow(key.first) || key.first == EPM_TOURNAMENT_LOBBY;
        if (!windowLeft)
            Notify(CPokerSharedPointer<RIraviShareCommunication>(
                       CMainLobbyFocusNotification::Construct(EPN_MAIN_LOBBY_FOCUS, EPM_UNKNOWN, 0)),
                   false);
    }
    if (type == EPM_FAST_FOLD_TABLE) {
        // The server drops the waiting-list entry before anything else happens.
        CPokerSharedPointer<CSendRemoveWLEntryRequestNotification> remove(
            CSendRemoveWLEntryRequestNotification::Construct(EPM_UNKNOWN, 0));
        remove->SetEntryId(code);
        SendData(remove);
        SaveGeometryAndFreeTablePlace(module, code);
        GetDataHolder()->RemoveWaitingTable(code);
    }
    if (type == EPM_CASH_TABLE) {
        UpdateTicketBalanceInPlay(module);
        {
            CPDataHolder holder = GetDataHolder();
            if (CPokerSharedPointer<CCashTable> table = holder->GetTable(code)) {
                if (!table->IsSeated()) {
                    // Only watched: its hand history is not kept.
                    m_pHandHistoryManager->RemoveHistoryFile(code);
                    m_pHandHistoryManager->DeleteTableHistory(code);
                    CPokerSharedPointer<CTableRemovedHHNotification> removed(
                        CTableRemovedHHNotification::Construct(EPN_TABLE_REMOVED_HH, EPM_UNKNOWN,
                                                               static_cast<unsigned long long>(code)));
                    removed->SetTableCode(code);
                    removed->SetTournamentCode(table->GetTournamentCode());
                    Notify(removed, false);
                }
                table->SetSeated(false);
                // The table's row in a cash-table view is redrawn.
                CPokerSharedPointer<CViewObjectData> view = holder->GetSelectedViewObj();
                if (view && view->IsCashTableContainersView()) {
                    CPokerSharedPointer<CPokerGamesTabUpdateData> update(
                        CPokerGamesTabUpdateData::Construct(EPN_GAMES_TAB_UPDATE_DATA, EPM_UNKNOWN, 0));
                    update->SetViewId(view->GetViewObjectId());
                    update->AddGame(code);
                    Notify(update, false);
                }
            }
            holder->RemoveClosedTable(code);
            UpdateTourneyGamesReopenButton(code, false);
            UpdateTotalTableMoneyInPlay();
            UpdateLobbyBalanceInfo();
            ProcessMissionsTableUnsubscribeData(code);
        }
        SaveGeometryAndFreeTablePlace(module, code);
    }
    if (type == EPM_HH_REPLAYER_MODULE) {
        std::lock_guard<std::mutex> lock(m_replayerMutex);
        if (m_pHHReplayerHandler) {
            CPokerSharedPointer<CPokerReadModuleGeometry> geometry(
                CPokerReadModuleGeometry::Construct(EPM_UNKNOWN, 0));
            module->ReadData(geometry);
            m_TablePositioner.SaveReplayerTableGeometry(geometry->GetPosition(), geometry->GetSize());
            m_pHHReplayerHandler.reset();
        }
    }

    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Add to destroy timeout: type [%d] code[%lld] \n", name, int(type),
        code);
    CPokerSharedPointer<CHideModuleNotification> hide(
        CHideModuleNotification::Construct(EPN_HIDE_MODULE, EPM_UNKNOWN, 0));
    hide->SetBeforeDestroy(true);
    NotifyModule(hide, module, false);
    PrepareDestroyBaseModule(type, code, module.get());
    StartDestroyModuleTimeOut(module);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Added to destroy timeout: type [%d] code[%lld] \n", name, int(type),
        code);
}

void CCommonHandler::SaveGeometryAndFreeTablePlace(const CPokerSharedPointer<RIraviObject>& module, long long code)
{
    // The module is still alive and answers with its window geometry.
    CPokerSharedPointer<CPokerReadModuleGeometry> geometry(CPokerReadModuleGeometry::Construct(EPM_UNKNOWN, 0));
    module->ReadData(geometry);
    m_TablePositioner.SaveTableGeometry(geometry->GetPosition(), geometry->GetSize(), true);
    m_TablePositioner.RemoveTable(code);
    RefreshTablesCounts();
}

long long CCommonHandler::GetDestroyModuleId()
{
    return ++m_llDestroyCounter;
}

void CCommonHandler::StartDestroyModuleTimeOut(CPokerSharedPointer<RIraviObject> module)
{
    SOnTimerObjectParams params;
    params.m_eType = EOTOT_DESTROY_MODULE;
    params.m_iIdentity = GetDestroyModuleId();
    params.m_iInterval = m_llDestroyModuleIntervalMs.load();
    params.m_pObject = std::move(module);
    GetTimerWorker().AddProcessor(params);
}

bool CCommonHandler::RemoveDestroyModuleTimeOut(long long identity)
{
    return GetTimerWorker().RemoveProcessor(EOTOT_DESTROY_MODULE, identity);
}

bool CCommonHandler::IsModuleReadyToDestroy(CPokerSharedPointer<RIraviObject> module)
{
    if (!module)
        return false;
    CPokerSharedPointer<CPokerReadReadyToDestroy> ready(CPokerReadReadyToDestroy::Construct(EPM_UNKNOWN, 0));
    module->ReadData(ready);
    return ready->GetReady();
}

void CCommonHandler::NotifyModuleDestroyed(CPokerSharedPointer<RIraviObject> module)
{
    NotifyModule(CPokerSharedPointer<RIraviShareCommunication>(
                     CDestroyModuleNotification::Construct(EPN_DESTROY_MODULE, EPM_UNKNOWN, 0)),
                 module, false);
}

void CCommonHandler::DestroyBaseModule(CPokerSharedPointer<RIraviObject> module)
{
    if (m_fnModuleDestroyer)
        m_fnModuleDestroyer(module.get());
    else
        ::DestroyBaseModule(module.get());
}

void CCommonHandler::SetModuleFactoryForTests(TModuleFactory factory, TModuleDestroyer destroyer)
{
    m_fnModuleFactory = std::move(factory);
    m_fnModuleDestroyer = std::move(destroyer);
}
