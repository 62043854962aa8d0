// Free-text alerts of the server, shown in the lobby or on the cash tables.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "notifications/ModuleTree/CMainLobbyFocusNotification.h"

#include "channel/general_client_alert.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

namespace {

bool IsCashTable(CCommonHandler& central, long long code)
{
    CPDataHolder store = central.GetDataHolder();
    const auto table = store->GetTable(code);
    return table && table->GetTournamentCode() <= 0;
}

// The focused-table alert: to the focused cash table, else to the lobby.
// Runs on the client thread (the tables are asked synchronously).
void DeliverToFocusedCashTable(CPokerSharedPointer<CCreatePokerDialogNotification> dialog)
{
    CCommonHandler* central = Central();
    if (!central)
        return;
    for (const auto& [code, table] : TableWindows()) {
        if (HasActiveFocus(table) && IsCashTable(*central, code)) {
            central->NotifyModule(Up(dialog), table, true);
            return;
        }
    }
    central->NotifyMainLobby(Up(dialog));
}

} // namespace

CPokerSharedPointer<RIraviShareCommunication> CGeneralClientAlertHandler::CreateCashTablesSessionLimitDialog(
    const std::string& text, const std::string& dialogId)
{
    auto dialog = MakeDialog(2132);
    dialog->SetModality(2);
    dialog->SetShowOnCreate(true);
    dialog->SetIcon(1);
    dialog->SetButtonMask(1);
    dialog->AddDialogParam("m_iDialogViewType", "188");
    dialog->SetDialogText(text);
    dialog->SetOldTranslate(false);
    dialog->AddDialogParam("dialog_id", dialogId);
    return Up(dialog);
}

void CGeneralClientAlertHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::GeneralClientAlertEvent* body = BodyAs<gen::GeneralClientAlertEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central || !body->has_message())
        return;
    const long long container = body->has_container_code() ? body->container_code() : -1;
    const int kind = body->has_message_id() ? body->message_id() : 0;
    if (kind == 3) {
        auto dialog = MakeDialog(2131);
        dialog->SetModality(0);
        dialog->SetShowOnCreate(true);
        dialog->SetIcon(1);
        dialog->SetButtonMask(1);
        dialog->SetDialogText(body->message());
        dialog->SetOldTranslate(false);
        RunOnClientThread([dialog] { DeliverToFocusedCashTable(dialog); });
        return;
    }
    if (kind == 4) {
        bool delivered = false;
        for (const auto& [code, table] : TableWindows()) {
            if (!IsCashTable(*central, code))
                continue;
            central->NotifyModule(CreateCashTablesSessionLimitDialog(body->message(), body->dialog_id()), table, true);
            delivered = true;
        }
        if (!delivered) {
            central->NotifyMainLobby(CreateCashTablesSessionLimitDialog(body->message(), body->dialog_id()));
            NotifyMainLobby(CPokerSharedPointer<CMainLobbyFocusNotification>(
                CMainLobbyFocusNotification::Construct(EPokerNotifications(190), EPokerModules(-2), 0)));
        }
        return;
    }
    auto dialog = Make<CPokerShowLobbyDialog>(42);
    dialog->SetDialogType(EPokerModules(2052));
    dialog->SetIconType(1);
    dialog->SetDialogText(body->message());
    POKER_SESSION_FLOW(FillRegulationDialogParams, Up(dialog), container);
    Notify(dialog);
}
