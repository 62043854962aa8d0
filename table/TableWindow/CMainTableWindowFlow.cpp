// The worker's own handling, the GUI commands, the leave and close flows, the
// read/write/send data and the subscriptions of a table window.
#include "table/TableWindow/CMainTableWindow.h"

#include "PokerCommon/Helpers/EnumTexts.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/DataObjects/ReadDataClasses.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/LobbyContainers/CPokerSubscribeForContainer.h"
#include "notifications/LobbyContainers/CPokerUnsubscribeForContainer.h"
#include "notifications/ModuleTree/CCloseModuleNotification.h"
#include "notifications/ModuleTree/CPokerReadModuleGeometry.h"
#include "notifications/ModuleTree/CPokerReadModuleRoot.h"
#include "notifications/ModuleTree/CPokerReadReadyToDestroy.h"
#include "notifications/Table/CPokerReadActiveFocusTableData.h"
#include "notifications/Table/CPokerReadDataFromTable.h"
#include "notifications/Table/CPokerReadTableCanShowPlayerMessage.h"
#include "notifications/Table/CPokerTableBalanceReadData.h"
#include "notifications/Table/TableSideNotifications.h"
#include "notifications/Table/TableWindowNotifications.h"
#include "notifications/Urls/CPokerReceivedUrlsNotification.h"
#include "table/TableWindow/CMainTableGUI.h"
#include "table/TableWindow/TableWindowHelpers.h"

namespace {

const char* LeaveReasonText(int reason)
{
    switch (reason) {
    case 0: return "txt_leave_table_reason_normal";
    case 1: return "txt_leave_table_reason_watcher_kickout";
    case 2: return "txt_leave_table_reason_disconnected";
    case 3: return "txt_leave_table_reason_respoinsible_gaming";
    case 4: return "txt_leave_table_reason_gameplay_stopped";
    case 5: return "txt_leave_table_reason_hugging_timeout";
    case 6: return "error_operation_cannot_be_executed";
    default: return "txt_leave_table_dialog_text";
    }
}

} // namespace

// ---- the worker's own handling ---------------------------------------------------

bool CMainTableWindow::HandleFrameQueueNotification(TCommPtr p)
{
    const SModuleIdentity* identity = GetModuleIdentity();
    switch (int(PokerNotificationId(p))) {
    case TableWindowIds::HideModule:
        PreDestroy(p);
        CommandGui(p);
        m_bReadyToDestroy = true;
        return true;
    case TableWindowIds::ReceivedUrls: {
        auto* urls = dynamic_cast<CPokerReceivedUrlsNotification*>(p.get());
        if (!urls || urls->GetModuleId() != identity->m_eModuleType ||
            urls->GetModuleCode() != static_cast<long long>(identity->m_ullModuleCode))
            return false;
        HandleRecievedUrls(p);
        return true;
    }
    case TableWindowIds::SetWaitingTable:
    case TableWindowIds::TableHeaderString:
        CommandGui(p);
        return true;
    case TableWindowIds::FinishEventCommand:
    case TableWindowIds::InputEvent:
        CommandGui(p);
        return false;
    case TableWindowIds::CloseModule:
        NotifyParent(p);
        return true;
    case TableWindowIds::CloseButtonClicked:
        HandleCloseButtonClicked();
        return true;
    case TableSideIds::LeaveTableEvent:
        HandleLeaveTableEvent(p);
        return true;
    case TableWindowIds::TableActiveChanged:
        if (auto* active = dynamic_cast<CTableActiveChangedNotification*>(p.get()))
            m_DataHolder.SetActiveTable(active->GetActive());
        return true;
    default:
        return false;
    }
}

bool CMainTableWindow::HandleToDialogNotification(TCommPtr p)
{
    // Dialog requests of the areas go to the table's own dialog manager.
    if (PokerNotificationId(p) != TableSideIds::CreateDialog || !p->GetModuleIdentity() ||
        p->GetModuleIdentity()->m_eModuleType == EPM_DIALOG_MANAGER)
        return false;
    NotifyDialogManager(p);
    return true;
}

// ---- leaving and closing ------------------------------------------------------------

void CMainTableWindow::CloseTable()
{
    // One close order per window: the central handler closes it once.
    if (m_bCloseSent.exchange(true))
        return;
    const SModuleIdentity* identity = GetModuleIdentity();
    NotifyParent(TCommPtr(
        CCloseModuleNotification::Construct(TableWindowIds::CloseModule, identity->m_eModuleType, identity->m_ullModuleCode)));
}

void CMainTableWindow::HandleCloseButtonClicked()
{
    const bool seated = IsPlayerSitting();
    const bool tournament = m_DataHolder.GetTournamentCode() > 0;
    std::string text;
    if (m_DataHolder.GetHHReplayerFlag() || m_DataHolder.GetWaitingTableFlag() || !seated) {
        // A watcher, a replayer or a placeholder: nothing to lose, close at once.
        CloseTable();
        return;
    }
    if (tournament) {
        text = "txt_poker_confirm_leave_tour_table";
    } else if (m_DataHolder.GetIsFunTable()) {
        text = m_DataHolder.IsSpeedMode() ? "txt_poker_leave_speed_table" : "txt_poker_leave_table";
    } else {
        const bool inHand =
            m_DataHolder.GetIsGamePlayRunning() && m_DataHolder.GetSitDownPlayers() >= 2 && IsPlayerPlaying();
        text = "txt_poker_confirm_leave";
        if (inHand && !m_DataHolder.GetIsFolded())
            text += "_ingame";
        if (m_DataHolder.IsSpeedMode())
            text += "_speed";
    }
    const SModuleIdentity* identity = GetModuleIdentity();
    CPokerSharedPointer<CCreatePokerDialogNotification> dialog(TableWindowHelpers::NewTableDialog(identity));
    dialog->SetShowOnTop(true);
    dialog->SetDialogId(EPokerModules(2085));
    dialog->SetCreateUnique(true);
    dialog->SetCallToActionButton(8);
    dialog->SetDialogText(text);
    dialog->SetModality(2);
    dialog->SetButtonMask(9);
    // Without a dialog manager the confirmation cannot be shown; the player
    // asked to leave, so the table closes instead of ignoring the request.
    if (!NotifyDialogManager(dialog))
        CloseTable();
}

void CMainTableWindow::HandleLeaveTableEvent(const TCommPtr& p)
{
    auto* leave = dynamic_cast<CPokerLeaveTableEventNotification*>(p.get());
    if (!leave)
        return;
    const SModuleIdentity* identity = GetModuleIdentity();
    if (leave->GetDelay() <= 0) {
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: Module ID = %d, code = %s\n", "OpenLeaveTableDialog",
            int(identity->m_eModuleType), std::to_string(identity->m_ullModuleCode).c_str());
        CloseTable();
        return;
    }
    auto* dialog = TableWindowHelpers::NewTableDialog(identity);
    dialog->SetDialogId(EPokerModules(2082));
    dialog->SetDialogText(LeaveReasonText(leave->GetReason()));
    dialog->AddTag("leave_extra_data", leave->GetExtraData());
    dialog->SetTimeout(leave->GetDelay());
    dialog->AddDialogParam("reason", std::to_string(leave->GetReason()));
    // The server has taken the seat: without a dialog to count down the
    // window closes now rather than staying open for ever.
    if (!NotifyDialogManager(TCommPtr(dialog)))
        CloseTable();
}

// ---- read, write and send data ------------------------------------------------------

void CMainTableWindow::ReadData(TCommPtr p)
{
    if (!p) {
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_ERR, "CMainTableWindow::ReadData NULL pointer! \n");
        return;
    }
    if (auto* table = dynamic_cast<CPokerReadDataFromTable*>(p.get())) {
        const STableDataSnapshot snapshot = m_DataHolder.Snapshot();
        table->SetSpeedRoomCode(snapshot.fields.m_SpeedRoomCode);
        table->SetSessionCode(snapshot.fields.m_SessionCode);
        table->SetTournamentCode(snapshot.fields.m_TournamentCode);
        return;
    }
    if (auto* ready = dynamic_cast<CPokerReadReadyToDestroy*>(p.get())) {
        ready->SetReady(m_bReadyToDestroy.load());
        return;
    }
    if (auto* balance = dynamic_cast<CPokerTableBalanceReadData*>(p.get())) {
        // One copy of the store, so the answer never mixes two moments.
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
    if (auto* focus = dynamic_cast<CPokerReadActiveFocusTableData*>(p.get())) {
        focus->SetActiveFocus(m_DataHolder.IsActiveTable());
        return;
    }
    if (auto* message = dynamic_cast<CPokerReadTableCanShowPlayerMessage*>(p.get())) {
        // The store keeps no animation-shown state yet: a drop-out alone hides it.
        message->SetCanShow(!m_DataHolder.GetDropOut());
        return;
    }
    if (dynamic_cast<CPokerReadModuleGeometry*>(p.get())) {
        ReadModuleGeometry(p);
        return;
    }
    if (dynamic_cast<CPokerReadModuleRoot*>(p.get())) {
        ReadModuleRoot(p);
        return;
    }
    if (RIraviObject* parent = GetParent())
        parent->ReadData(std::move(p));
}

void CMainTableWindow::ReadModuleGeometry(TCommPtr p)
{
    auto* read = dynamic_cast<CPokerReadModuleGeometry*>(p.get());
    const SModuleIdentity* identity = GetModuleIdentity();
    CPokerSharedPointer<CPokerGetGeometryNotification> geometry(CPokerGetGeometryNotification::Construct(
        TableWindowIds::GetGeometry, identity->m_eModuleType, identity->m_ullModuleCode));
    if (GetGui()) {
        CommandGui(geometry);
        NotifyChildModule(EPM_DIALOG_MANAGER, geometry);
    }
    read->SetSize({geometry->GetWidth(), geometry->GetHeight()});
    read->SetPosition({geometry->GetLeft(), geometry->GetTop()});
}

void CMainTableWindow::ReadModuleRoot(TCommPtr p)
{
    auto* read = dynamic_cast<CPokerReadModuleRoot*>(p.get());
    const SModuleIdentity* identity = GetModuleIdentity();
    CPokerSharedPointer<CPokerRequestRootNotification> root(CPokerRequestRootNotification::Construct(
        TableWindowIds::RequestRoot, identity->m_eModuleType, identity->m_ullModuleCode));
    CommandGui(root);
    read->SetRoot(root->GetRoot());
}

void CMainTableWindow::WriteData(TCommPtr p)
{
    if (!p)
        return;
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s: notificationID = %s\n", "WriteData",
        p->GetNotificationIDStr().c_str());
    if (RIraviObject* parent = GetParent())
        parent->WriteData(std::move(p));
}

void CMainTableWindow::SendData(TCommPtr p)
{
    if (!p)
        return;
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s: notificationID = %s\n", "SendData",
        p->GetNotificationIDStr().c_str());
    if (dynamic_cast<CSendSitDownRequestNotification*>(p.get())) {
        HandleSendSitDownRequestNotification(std::move(p));
        return;
    }
    if (auto* leaderboard = dynamic_cast<CSendGetTableLeaderboardRequest*>(p.get())) {
        // The server's leaderboard container: 2 tournament, 1 speed room, 0 cash table.
        const long long tournament = m_DataHolder.GetTournamentCode();
        if (tournament > 0) {
            leaderboard->SetContainerCode(tournament);
            leaderboard->SetLeaderboardContainerType(2);
        } else if (m_DataHolder.IsSpeedMode()) {
            leaderboard->SetContainerCode(m_DataHolder.GetSpeedRoomCode());
            leaderboard->SetLeaderboardContainerType(1);
        } else {
            leaderboard->SetContainerCode(static_cast<long long>(GetModuleIdentity()->m_ullModuleCode));
            leaderboard->SetLeaderboardContainerType(0);
        }
    }
    SendToParent(std::move(p));
}

void CMainTableWindow::HandleSendSitDownRequestNotification(TCommPtr p)
{
    auto* sit = dynamic_cast<CSendSitDownRequestNotification*>(p.get());
    // A seat is asked for only by a player who is not seated yet.
    if (!sit || IsPlayerSitting())
        return;
    if (sit->GetTableCode() == 0)
        sit->SetTableCode(static_cast<long long>(GetModuleIdentity()->m_ullModuleCode));
    SendToParent(std::move(p));
}

void CMainTableWindow::SendSelectorChangeRequest(int actionCode, bool checked)
{
    const SModuleIdentity* identity = GetModuleIdentity();
    CPokerSharedPointer<CSendSelectorChangeRequest> request(
        CSendSelectorChangeRequest::Construct(identity->m_eModuleType, identity->m_ullModuleCode));
    request->SetTableCode(static_cast<long long>(identity->m_ullModuleCode));
    int selector = -1;
    switch (actionCode) {
    case 52: selector = 2; break;
    case 48:
    case 50:
    case 68: selector = 3; break;
    case 71: selector = 4; break;
    case 72: selector = 5; break;
    default: break;
    }
    request->SetSelector(selector);
    request->SetChecked(checked);
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_ERR, "%s: TEMP_LOG_SITOUT_PROBLEM Sending to server action [%d] \n",
        "SendSelectorChangeRequest", actionCode);
    SendData(request);
}

// ---- container request id ---------------------------------------------------

void CMainTableWindow::CreateRequestIdForSunscription()
{
    CPokerSharedPointer<CPokerReadRequestId> read(CPokerReadRequestId::Construct(EPM_UNKNOWN, 0));
    if (RIraviObject* parent = GetParent())
        parent->ReadData(read);
    m_sContainerRequestId = read->GetRequestId();
}

