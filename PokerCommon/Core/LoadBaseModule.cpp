#include "PokerCommon/Core/LoadBaseModule.h"

#include "dialogs/DialogManager/PokerShareWidgetDialogs.h"
#include "help/HelpWindow/HelpWindowWidget.h"
#include "lobby/MainLobby/PokerLobbyWidget.h"
#include "table/TableWindow/PokerTableWidget.h"
#include "tournament/TournamentLobby/PokerTournamentQML.h"

void LoadBaseModule(EPokerModules type, long long code, RIraviObject* parent, CPokerSharedPointer<RIraviObject>& module)
{
    module = CPokerSharedPointer<RIraviObject>();
    const unsigned long long ucode = static_cast<unsigned long long>(code);
    switch (type)
    {
    case EPM_LOBBY_WIDGET:
        // The lobby factory keeps its one main lobby; share its ownership
        // instead of wrapping the same object a second time.
        module = PokerLobbyWidget::getSharedBaseModule(parent, ucode);
        break;
    case EPM_HH_REPLAYER_MODULE:
    case EPM_CASH_TABLE:
    case EPM_FAST_FOLD_TABLE:
        module = CPokerSharedPointer<RIraviObject>(PokerTableWidget::getBaseModule(parent, ucode));
        break;
    case EPM_TOURNAMENT_LOBBY:
        module = CPokerSharedPointer<RIraviObject>(PokerTournamentQML::getBaseModule(parent, ucode));
        break;
    case EPM_HELP_WINDOW:
        module = CPokerSharedPointer<RIraviObject>(HelpWindowWidget::getBaseModule(parent, code));
        break;
    case EPM_DIALOG_MANAGER:
        module = CPokerSharedPointer<RIraviObject>(PokerShareWidgetDialogs::getBaseModule(parent, ucode));
        break;
    default:
        break;
    }
}

void DestroyBaseModule(RIraviObject* module)
{
    if (!module)
        return;
    auto* asModule = dynamic_cast<RIraviModule*>(module);
    if (!asModule)
        return;
    switch (asModule->GetModuleIdentity()->m_eModuleType)
    {
    case EPM_LOBBY_WIDGET:
        PokerLobbyWidget::destroyBaseModule(module);
        break;
    case EPM_HH_REPLAYER_MODULE:
    case EPM_CASH_TABLE:
    case EPM_FAST_FOLD_TABLE:
        PokerTableWidget::destroyBaseModule(module);
        break;
    case EPM_TOURNAMENT_LOBBY:
        PokerTournamentQML::destroyBaseModule(module);
        break;
    case EPM_HELP_WINDOW:
        HelpWindowWidget::destroyBaseModule(module);
        break;
    case EPM_DIALOG_MANAGER:
        PokerShareWidgetDialogs::destroyBaseModule(module);
        break;
    default:
        break;
    }
}

void PrepareDestroyBaseModule(EPokerModules, long long, RIraviObject*) {}

void LoadModule(EPokerModules) {}

void UnloadModule(EPokerModules) {}
