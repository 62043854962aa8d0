// Money in play on tables and in tournaments, the tickets that pay for seats,
// and the balance notifications that carry all of it to the lobby.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Helpers/CurrencyHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "lobby/GamesTab/CViewObjectData.h"
#include "notifications/Balances/COpenBalancePopupNotification.h"
#include "notifications/Balances/CPlayerBalanceNotification.h"
#include "notifications/Balances/CPokerTicketsUpdateNotification.h"
#include "notifications/Balances/STicketsShowData.h"
#include "notifications/GamesTab/CPokerGamesTabRequestQSSideInfo.h"
#include "notifications/GamesTab/CPokerGamesTabSideInfoReceive.h"
#include "notifications/Table/CPokerReadDataFromTable.h"
#include "notifications/Table/CPokerTableBalanceReadData.h"
#include "tournament/Model/CTournament.h"
#include "tournament/Model/CTournamentGridInfo.h"

#include <cmath>

namespace {

constexpr int kTicketStatusActive = 1;

// A missing or broken rate leaves the amount as it is rather than dividing by zero.
double UsableRate(double rate)
{
    return (rate > 0.0 && std::isfinite(rate)) ? rate : 1.0;
}

} // namespace

void CCommonHandler::UpdateTotalMoneyInPlay()
{
    UpdateTotalTableMoneyInPlay();
    UpdateTotalTournamentMoneyInPlay();
}

void CCommonHandler::UpdateTotalTableMoneyInPlay()
{
    CPDataHolder holder = GetDataHolder();
    long long real = 0;
    long long play = 0;
    for (const TModuleKey& key : GetModuleKeys()) {
        if (key.first != EPM_CASH_TABLE)
            continue;
        CPokerSharedPointer<RIraviObject> module = m_ModulesHolder.Get(key.first, key.second, -1);
        if (!module)
            continue;
        CPokerSharedPointer<CPokerTableBalanceReadData> balance(CPokerTableBalanceReadData::Construct(EPM_UNKNOWN, 0));
        module->ReadData(balance);
        if (balance->IsTournamentTable())
            continue;
        if (balance->IsFunTable()) {
            play += balance->GetCurrentChips();
            continue;
        }
        const long long chips =
            RoundAlwaysUp(static_cast<double>(balance->GetCurrentChips()) / UsableRate(balance->GetCurrencyRate()));
        if (balance->GetTicketId() > 0)
            UpdateTicketAmountInPlayOnTable(balance->GetTicketId(), balance->GetSessionCode(), chips);
        else
            real += chips;
    }
    holder->SetTableFunMoneyInPlay(play > 0 ? play : 0);
    holder->SetTableRealMoneyInPlay(real > 0 ? real : 0);
}

void CCommonHandler::UpdateTicketAmountInPlayOnTable(long long ticketId, long long sessionCode, long long amount)
{
    const char* name = "UpdateTicketAmountInPlayOnTable";
    CPDataHolder holder = GetDataHolder();
    CPokerSharedPointer<STicketData> ticket = holder->GetTicketByCode(ticketId);
    if (!ticket)
        return;
    if (amount < 1) {
        ticket->m_mapInPlaySessions.erase(sessionCode);
        if (!ticket->m_mapInPlaySessions.empty())
            return;
        ticket->m_bInPlay = false;
        UpdateTickets();
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR,
            "TicketsTracking function  %s - Ticket State Changed UnUsed | TicketId : %lld | TicketName : %s\n", name,
            ticketId, ticket->m_sName.c_str());
        return;
    }
    ticket->m_mapInPlaySessions[sessionCode] = amount;
    ticket->m_bInPlay = true;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR,
        "TicketsTracking function  %s - Ticket State Changed InUse | TicketId : %lld | TicketName : %s\n", name,
        ticketId, ticket->m_sName.c_str());
    UpdateTickets();
}

void CCommonHandler::UpdateTicketBalanceInPlay(CPokerSharedPointer<RIraviObject> tableModule)
{
    if (!tableModule)
        return;
    CPokerSharedPointer<CPokerReadDataFromTable> data(CPokerReadDataFromTable::Construct(EPM_UNKNOWN, 0));
    tableModule->ReadData(data);
    const long long session = data->GetSessionCode();
    if (session == -1)
        return;
    CPDataHolder holder = GetDataHolder();
    for (auto& [id, ticket] : holder->GetTicketsMap()) {
        if (!ticket || !ticket->m_mapInPlaySessions.erase(session))
            continue;
        if (ticket->m_mapInPlaySessions.empty())
            ticket->m_bInPlay = false;
    }
}

void CCommonHandler::UpdateTickets()
{
    CPokerSharedPointer<CPokerTicketsUpdateNotification> update(
        CPokerTicketsUpdateNotification::Construct(EPN_TICKETS_UPDATE, EPM_UNKNOWN, 0));
    {
        CPDataHolder holder = GetDataHolder();
        update->SetTableTicketCount(holder->GetTicketsCount());
        update->SetTourneyTicketCount(holder->GetTokensCount());
    }
    update->SetTicketsData(GenerateTicketsShowData());
    Notify(update, false);
}

void CCommonHandler::UpdateTotalTournamentMoneyInPlay()
{
    CPDataHolder holder = GetDataHolder();
    long long real = 0;
    long long play = 0;
    const CTournamentPlayerRegistrations& registrations = holder->GetTournamentSelfRegistrationsData();
    for (const auto& [code, entries] : registrations.GetAllCashRegisteredTournamentsCodes()) {
        CPokerSharedPointer<CTournament> tournament = holder->GetTournament(code);
        const CTournamentGridInfo* grid = tournament ? tournament->GetTournamentGridInfo() : nullptr;
        if (!grid)
            continue;
        // Only buy-ins still locked in a tournament that has not started count.
        const int state = grid->GetTournamentState();
        const bool notStarted = state == 1 || state == 0 || state == 7 ||
                                (grid->GetSrjType() > 0 && !grid->IsRunning() && !grid->IsFinished());
        if (!notStarted)
            continue;
        const long long cost = grid->GetBuyIn() + grid->GetKnockOutFee() + grid->GetBuyInFee() + grid->GetJackPotFee();
        long long sum = 0;
        if (grid->GetCurrency() == holder->GetWalletCurrency()) {
            sum = cost;
        } else {
            for (long long entryCode : entries) {
                if (const ITournamentSelfEntry* entry = registrations.GetTournamentSelfEntry(code, entryCode))
                    sum += static_cast<long long>(std::ceil(static_cast<double>(cost) / UsableRate(entry->GetCurrencyRate())));
            }
        }
        (grid->GetMode() ? real : play) += sum;
    }
    holder->SetTournamentRealMoneyInPlay(real < 1 ? 0 : real);
    holder->SetTournFunMoneyInPlay(play < 1 ? 0 : play);
}

void CCommonHandler::UpdateLobbyBalanceInfo()
{
    CPDataHolder holder = GetDataHolder();
    CPokerSharedPointer<CPlayerBalanceNotification> balance(
        CPlayerBalanceNotification::Construct(EPN_PLAYER_BALANCE, EPM_UNKNOWN, 0));
    balance->SetRealBalance(holder->GetRealBalance());
    balance->SetTournamentMoneyBalance(holder->GetTournamentMoneyBalance());
    balance->SetFunBalance(holder->GetFunBalance());
    // The points balance is the total of the loyalty points (type 0), the
    // coins that of type 2.
    balance->SetPointsBalance(holder->GetBalancePointsTotal(EBPT_AWARD_POINTS));
    balance->SetTableRealMoneyInPlay(holder->GetTableRealMoneyInPlay());
    balance->SetFunMoneyInPlay(holder->GetFunMoneyInPlay());
    balance->SetTournamentRealMoneyInPlay(holder->GetTournamentRealMoneyInPlay());
    balance->SetWalletCurrency(holder->GetWalletCurrency());
    balance->SetCoinsBalance(holder->GetBalancePointsTotal(EBPT_COINS));
    balance->SetCurrencyRate(holder->GetCurrencyRate());
    SPointsLevelNames coins;
    if (holder->GetPointsTypeData().GetPointsTypeElem(EBPT_COINS, coins)) {
        balance->SetCoinsShortName(coins.m_sShortName);
        balance->SetCionsLongName(coins.m_sLongName);
    }

    long long available = 0;
    long long inPlay = 0;
    for (const auto& [id, ticket] : holder->GetTicketsMap()) {
        if (!ticket || ticket->m_iStatus != kTicketStatusActive)
            continue;
        available += ticket->m_llCurrentAmount;
        inPlay += ticket->GetAmountInPlay();
    }
    balance->SetTicketsAvailableBalance(available);
    balance->SetTicketsInPlayBalance(inPlay);

    CPokerSharedPointer<COpenBalancePopupNotification> popup(
        COpenBalancePopupNotification::Construct(EPN_OPEN_BALANCE_POPUP, EPM_UNKNOWN, 0));
    popup->SetShouldOpenPopUp(false);
    UpdatebalancePopupData(popup, false);

    Notify(balance, false);

    CPokerSharedPointer<CViewObjectData> view = holder->GetSelectedViewObj();
    if (!view)
        return;
    SSelectedItem item;
    view->GetSelectedItem(item);
    if (item.m_llCode <= 0)
        return;
    if (view->GetViewObjectId() == EGTV_CASH_TABLE_QS_VIEW) {
        CPokerSharedPointer<CPokerGamesTabRequestQSSideInfo> request(
            CPokerGamesTabRequestQSSideInfo::Construct(EPN_GAMES_TAB_REQUEST_QS_SIDE_INFO, EPM_UNKNOWN, 0));
        request->SetGroupId(item.m_llCode);
        Notify(request, false);
    } else {
        CPokerSharedPointer<CPokerGamesTabSideInfoReceive> side(
            CPokerGamesTabSideInfoReceive::Construct(EPN_GAMES_TAB_SIDE_INFO_RECEIVE, EPM_UNKNOWN, 0));
        side->SetContainerType(view->GetServerFilter().m_eContainerType);
        side->SetGameValue(item.m_llCode);
        Notify(side, false);
    }
}

void CCommonHandler::UpdatebalancePopupData(CPokerSharedPointer<RIraviShareCommunication> popup, bool shouldOpen)
{
    auto* data = dynamic_cast<COpenBalancePopupNotification*>(popup.get());
    if (!data)
        return;
    CPDataHolder holder = GetDataHolder();
    if (holder->IsServiceEnabled(EPS_ALLOW_CASH_TICKET_BUYIN)) {
        std::vector<STicketsData> rows;
        for (const auto& [id, ticket] : holder->GetTicketsMap()) {
            if (!ticket || ticket->m_iStatus != kTicketStatusActive)
                continue;
            rows.push_back({ticket->m_llTicketId, ticket->m_sName, ticket->m_sCurrency, ticket->m_llCurrentAmount,
                            ticket->GetAmountInPlay()});
        }
        data->SetTickets(rows);
    }
    data->SetAvailableRealMoney(holder->GetRealBalance());
    data->SetRealMoneyInPlay(holder->GetTableRealMoneyInPlay());
    data->SetTournamentRealMoneyInPlay(holder->GetTournamentRealMoneyInPlay());
    data->SetAvailablePlayMoney(holder->GetFunBalance());
    data->SetPlayMoneyInPlay(holder->GetFunMoneyInPlay());
    data->SetWalletCurrency(holder->GetWalletCurrency());
    data->SetShouldOpenPopUp(shouldOpen);
    data->SetTournamentMoneyBalance(holder->GetTournamentMoneyBalance());
    NotifyMainLobby(popup);
}
