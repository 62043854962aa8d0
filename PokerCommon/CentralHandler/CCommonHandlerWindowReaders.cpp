// Readers of the lobby's frame: the lobby window's rectangle, the web
// components' swipe subscription, the cashier's start parameters and the
// module and views the lobby opens with.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/DataHandlerTables.h"

#include "PokerCommon/Helpers/LocaleHelpers.h"
#include "PokerCommon/Records/EGamesTabs.h"
#include "notifications/DataObjects/ReadDataClasses.h"
#include "notifications/ModuleTree/CPokerReadModuleGeometry.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <string>

void CCommonHandler::ReadDataTopWindowRect(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* read = DataObjectOf<CPokerReadTopWindowRect>(p);
    if (!read)
        return;
    pokerPoint_t position;
    pokerSize_t size;
    if (CPokerSharedPointer<RIraviObject> lobby = GetModule(EPM_LOBBY_WIDGET, 0)) {
        CPokerSharedPointer<CPokerReadModuleGeometry> geometry(
            CPokerReadModuleGeometry::Construct(EPM_UNKNOWN, 0));
        lobby->ReadData(geometry);
        position = geometry->GetPosition();
        size = geometry->GetSize();
    } else {
        std::vector<pokerRect_t> screens;
        const int primary = getDesktopInformation(screens);
        if (primary >= 0 && size_t(primary) < screens.size()) {
            // The screen rectangles hold their last pixel: both edges count.
            const pokerRect_t& area = screens[size_t(primary)];
            position = {area.left, area.top};
            size = {area.right - area.left + 1, area.bottom - area.top + 1};
        }
    }
    read->SetTopPos(position);
    read->SetTopSize(size);
}

void CCommonHandler::ReadDataWebComponentSwipeSubscribe(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (auto* read = DataObjectOf<CPokerReadWebComponentSwipeSubsribe>(p))
        read->SetJsonData(QJsonDocument(QJsonObject{{"classId", 109}}).toJson(QJsonDocument::Compact).toStdString());
}

void CCommonHandler::ReadDataCashierInit(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* read = DataObjectOf<CPokerCashierReadInitData>(p);
    if (!read)
        return;
    const std::string pointsSymbol = GetLumtsShortName();
    CPDataHolder holder = GetDataHolder();
    read->AddCashierParam("cashier_currency_total_real",
                          std::to_string(holder->GetRealBalance() + holder->GetTotalMoneyInPlay()));
    read->AddCashierParam("cashier_balance_real", std::to_string(holder->GetRealBalance()));
    read->AddCashierParam("cashier_balance_real_in_play", std::to_string(holder->GetTableRealMoneyInPlay()));
    read->AddCashierParam("cashier_balance_fun_in_play", std::to_string(holder->GetFunMoneyInPlay()));
    read->AddCashierParam("cashier_balance_fun", std::to_string(holder->GetFunBalance()));
    read->AddCashierParam("cashier_player_currency", holder->GetWalletCurrency());
    read->AddCashierParam("cashier_aw_points", std::to_string(holder->GetBalancePointsTotal(EBalancePointsType(0))));
    read->AddCashierParam("cashier_aw_points_symbol", pointsSymbol);
    read->AddCashierParam("cashier_nickname", holder->GetNickname());
}

void CCommonHandler::ReadDataRememberModuleLastState(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* read = DataObjectOf<CPokerRememberModuleLastStateReadData>(p);
    if (!read)
        return;
    EPokerModules main = EPM_UNKNOWN;
    int sub = 0;
    int inside = 0;
    bool gameMode = false;
    m_RememberModuleLastState.GetDefaultModule(main, sub, inside, gameMode);
    auto serviceEnabled = [this](EPokerServices service) {
        CPDataHolder holder = GetDataHolder();
        return holder->IsServiceEnabled(service);
    };
    auto goHome = [&] {
        sub = EGT_HOME_TAB;
        inside = EGT_HOME_VIEW;
    };
    bool checkGamesView = true;
    if (sub == EGT_SNG && serviceEnabled(EPS_HIDE_SNG_TAB)) {
        goHome();
    } else if ((sub == EGT_SPEED_TABLE || sub == EGT_VALLORIN) && !serviceEnabled(EPS_SPEED_TYPE)) {
        goHome();
    } else if (sub == EGT_VALLORIN && GetSpeedPokerTypeFromConfiguration() == 1) {
        sub = EGT_SPEED_TABLE;
        inside = EGTV_SPEED_TABLE_ADV_VIEW;
    } else if (sub == EGT_SPEED_TABLE && GetSpeedPokerTypeFromConfiguration() == 0) {
        sub = EGT_VALLORIN;
        inside = EGTV_VALLORIN_ADV_VIEW;
    } else if (main == EPM_MY_POKER && sub == EPM_MISSIONS) {
        main = EPM_MISSIONS;
        sub = 0;
        checkGamesView = false;
    }
    if (checkGamesView && main == EPM_GAMES && !CheckViewObjectExists(EGamesTabsView(inside)))
        goHome();
    read->SetMainModule(main);
    read->SetSubModule(sub);
    read->SetInsideModule(inside);
    read->SetGameMode(gameMode);
    read->SetDebugString(m_RememberModuleLastState.GetDebugString(main, sub, inside, gameMode));
}

void CCommonHandler::ReadDataLoadRememberedViewsLastState(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* read = DataObjectOf<CPokerReadRemeberedViewsLastState>(p);
    if (!read)
        return;
    CBaseModuleState::TSubModules modules;
    m_RememberModuleLastState.GetAllSubModules(read->GetPokerModule(), modules);
    if (read->GetPokerModule() == EPM_GAMES) {
        modules.erase(std::remove_if(modules.begin(), modules.end(),
                                     [this](const auto& entry) {
                                         return !CheckViewObjectExists(EGamesTabsView(entry.second.first));
                                     }),
                      modules.end());
    }
    read->SetModules(modules);
}
