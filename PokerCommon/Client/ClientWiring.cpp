#include "PokerCommon/Client/ClientWiring.h"

#include "PokerCommon/Application/PokerAssert.h"
#include "PokerCommon/Client/ClientFeatures.h"
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/Core/LoadBaseModule.h"
#include "PokerCommon/Helpers/CardImages.h"
#include "PokerCommon/Helpers/DateTimeFormat.h"
#include "PokerCommon/Helpers/MoneyFormat.h"
#include "dialogs/DialogManager/CPokerDialogManager.h"
#include "dialogs/DialogManager/PokerShareWidgetDialogs.h"
#include "help/HelpWindow/HelpWindowWidget.h"
#include "lobby/Login/CLoginWindowGUI.h"
#include "lobby/MainLobby/PokerLobbyWidget.h"
#include "lobby/Styles/CCardsStaticData.h"
#include "lobby/Styles/CPokerStyles.h"
#include "lobby/Translation/CPokerTranslator.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "table/TableWindow/CMainTableWindow.h"
#include "table/TableWindow/PokerTableWidget.h"
#include "table/TableWindow/TableLinkPolicy.h"
#include "PokerCommon/CommandHandlers/Session/OperatorHosts.h"
#include "tournament/TournamentLobby/PokerTournamentQML.h"

namespace {

CPokerSharedPointer<RIraviObject> Own(RIraviObject* module)
{
    return CPokerSharedPointer<RIraviObject>(module);
}

void RegisterModuleLibraries()
{
    // The lobby factory keeps its one main lobby; share its ownership
    // instead of wrapping the same object a second time.
    RegisterBaseModuleFactory(EPM_LOBBY_WIDGET,
                              {[](RIraviObject* parent, long long code) {
                                   return PokerLobbyWidget::getSharedBaseModule(
                                       parent, static_cast<unsigned long long>(code));
                               },
                               &PokerLobbyWidget::destroyBaseModule});
    const SBaseModuleFactory table{[](RIraviObject* parent, long long code) {
                                       return Own(PokerTableWidget::getBaseModule(
                                           parent, static_cast<unsigned long long>(code)));
                                   },
                                   &PokerTableWidget::destroyBaseModule};
    for (EPokerModules type : {EPM_HH_REPLAYER_MODULE, EPM_CASH_TABLE, EPM_FAST_FOLD_TABLE})
        RegisterBaseModuleFactory(type, table);
    // Every table window has a dialog manager of its own.
    CMainTableWindow::RegisterChildModuleFactory(EPM_DIALOG_MANAGER, [](CMainTableWindow& window) {
        return CPokerSharedPointer<RIraviModule>(new CPokerDialogManager(
            &window, window.GetModuleIdentity()->m_ullModuleCode, window.GetDataHolder().IsTourTable()));
    });
    RegisterBaseModuleFactory(EPM_TOURNAMENT_LOBBY,
                              {[](RIraviObject* parent, long long code) {
                                   return Own(PokerTournamentQML::getBaseModule(
                                       parent, static_cast<unsigned long long>(code)));
                               },
                               &PokerTournamentQML::destroyBaseModule});
    RegisterBaseModuleFactory(EPM_HELP_WINDOW,
                              {[](RIraviObject* parent, long long code) {
                                   return Own(HelpWindowWidget::getBaseModule(parent, code));
                               },
                               &HelpWindowWidget::destroyBaseModule});
    RegisterBaseModuleFactory(EPM_DIALOG_MANAGER,
                              {[](RIraviObject* parent, long long code) {
                                   return Own(PokerShareWidgetDialogs::getBaseModule(
                                       parent, static_cast<unsigned long long>(code)));
                               },
                               &PokerShareWidgetDialogs::destroyBaseModule});
}

bool TranslatorLanguage(QString& language)
{
    const CPokerTranslator* translator = CPokerTranslator::Instance();
    if (!translator)
        return false;
    language = translator->GetCurrentLanguage();
    return true;
}

QUrl StyledCardUrl(const QString& key)
{
    return CCardsStaticData::GetInstance().GetCardURL(key);
}

void ShowAssertPopup(const std::string& title, const std::string& text)
{
    // A report after the handler's end makes no new handler.
    if (!CCommonHandler::HasInstance())
        return;
    CCreatePokerDialogNotification* dialog =
        CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPM_UNKNOWN, 0);
    dialog->SetDialogId(EPM_DIALOG_ONE_BUTTON_MESSAGE);
    dialog->SetDialogTitle(title);
    dialog->SetDialogText(text);
    dialog->SetIcon(0);
    dialog->SetButtonMask(1);
    CPokerSharedPointer<RIraviShareCommunication> p(dialog);
    CCommonHandler* handler = CCommonHandler::GetInstance();
    handler->CalculateDialogPosition(p);
    handler->NotifyDialogManager(p);
}

} // namespace

void WireClientLayers()
{
    RegisterModuleLibraries();
    SetMoneyFormatSettingsSource(&getPokerStylesFunction()->moneyFormat);
    SetCardUrlLookup(&StyledCardUrl);
    SetCurrentLanguageSource(&TranslatorLanguage);
    SetPokerAssertPopup(&ShowAssertPopup);
    // The login's geolocation data is kept with the client's features.
    SetLoginGeoComplyDataSink([](const SGeoComplyData& data) {
        SGeoComplyData copy = data;
        SetGeoComplyData(copy);
    });
    TableLinkPolicy::SetOperatorHostCheck(&IsOperatorHost);
}
