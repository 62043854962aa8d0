// The player's money: balances by kind, the play-money reset, currency rates.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"
#include "PokerCommon/Helpers/CurrencyHelpers.h"
#include "PokerCommon/Helpers/MoneyFormat.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "lobby/Styles/CPokerStyles.h"

#include "channel/cgt/dynamic_balances_update_event.pb.h"
#include "channel/fun_balance_reset_response.pb.h"
#include "channel/get_currency_rate_response.pb.h"
#include "channel/notify_client_balance_changed_event.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

void CDynamicBalancesUpdateEventHnadler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::DynamicBalancesUpdateEvent* body = BodyAs<gen::DynamicBalancesUpdateEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    CPDataHolder store = central->GetDataHolder();
    if (body->has_fb_ticket_count()) {
        store->GetSessionState().SetUnusedFreeBlindsCount(body->fb_ticket_count());
        central->UpdateTickets();
    }
    if (body->balances_size() == 0)
        return;
    std::string casinoRealCurrency;
    std::string casinoBonusCurrency;
    long long ringfenced = 0;
    long long winnings = 0;
    long long bonus = 0;
    bool casinoKindSeen = false;
    int freeBlinds = 0;
    const auto amountOf = [](const gen::DynamicBalance& entry) {
        return CProtoLayerFactory::BigDecToI64(entry.amount(), 2);
    };
    for (const gen::DynamicBalance& entry : body->balances()) {
        if (!entry.has_type())
            continue;
        const std::string& type = entry.type();
        if (type == "TOURNAMENT_MONEY") {
            SetTournamentMoneyEnabled(true);
            if (entry.has_amount()) {
                store->SetTournamentMoneyBalance(amountOf(entry));
                const QJsonObject properties =
                    ParseProperties(store->GetServiceConfigurationProperty(EPS_ENABLE_MULTI_CURRENCY));
                if (store->IsServiceEnabled(EPS_ENABLE_MULTI_CURRENCY) &&
                    properties.contains(QLatin1String("tournamentMoneyBalance"))) {
                    const QJsonValue value = properties.value(QLatin1String("tournamentMoneyBalance"));
                    const double number = value.toDouble();
                    store->SetTournamentMoneyBalance(value.isDouble() && number == double((long long)number)
                                                         ? (long long)number
                                                         : 0);
                }
                central->UpdateLobbyBalanceInfo();
            }
        } else if (type == "POKER_GAMING_BALANCE") {
            if (entry.has_amount())
                store->SetRealBalance(amountOf(entry));
            if (entry.has_currency_code()) {
                store->SetWalletCurrency(entry.currency_code());
                central->GetCurrencyRate(store->GetNetworkCurrency());
            }
            central->UpdateTotalMoneyInPlay();
            central->UpdateTotalTournamentMoneyInPlay();
            central->UpdateLobbyBalanceInfo();
            POKER_SESSION_FLOW(CheckQuickDeposit);
            POKER_SESSION_FLOW(ExecutePostponedActionsAfterLoginBalanceUpdate);
        } else if (type == "RINGFENCED_REAL_BALANCE" || type == "REAL_WINNINGS_BALANCE") {
            casinoKindSeen = true;
            if (entry.has_amount())
                (type == "RINGFENCED_REAL_BALANCE" ? ringfenced : winnings) = amountOf(entry);
            if (entry.has_currency_code())
                casinoRealCurrency = entry.currency_code();
        } else if (type == "TOTAL_BONUS_BALANCE") {
            casinoKindSeen = true;
            if (entry.has_amount())
                bonus = amountOf(entry);
            if (entry.has_currency_code())
                casinoBonusCurrency = entry.currency_code();
        } else if (type == "FREE_BLIND") {
            ++freeBlinds;
            if (entry.has_amount()) {
                SDynamicBalanceData data;
                data.amount = amountOf(entry);
                data.inPlay = entry.has_in_play() ? CProtoLayerFactory::BigDecToI64(entry.in_play(), 2) : 0;
                data.currency = entry.currency_code();
                store->GetDynamicBalances().UpdateBalance(EDBT_FREE_BLINDS, data);
            }
        }
    }
    if (freeBlinds == body->balances_size()) {
        std::vector<SDynamicBalanceFormattedData> list;
        if (store->GetDynamicBalances().FormatBalances(EDBT_FREE_BLINDS, list))
            POKER_SESSION_FLOW(UpdateDynamicBalances, list);
    } else if (casinoKindSeen) {
        // A message without any casino kind says nothing about the casino
        // balance: it stays as shown.
        POKER_SESSION_FLOW(UpdateCasinoBalance, casinoRealCurrency, ringfenced + winnings, casinoBonusCurrency, bonus);
    }
}

void CFunBalanceResetResponse::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::FunBalanceResetResponse* body = BodyAs<gen::FunBalanceResetResponse>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    if (body->has_error_code() && body->error_code() != 0) {
        CPokerSharedPointer<CPokerOpenErrorDialogNotification> error(
            CPokerOpenErrorDialogNotification::Construct(EPokerNotifications(321), EPM_UNKNOWN, 0));
        error->SetErrorMessage("txt_fun_balance_reset_error_text");
        Notify(error);
        return;
    }
    if (!body->has_balance())
        return;
    auto dialog = Make<CPokerShowLobbyDialog>(42);
    CPDataHolder store = central->GetDataHolder();
    const long long balance = CProtoLayerFactory::BigDecToI64(body->balance(), 2);
    const SMoneyFormatSettings& style = getPokerStylesFunction()->moneyFormat;
    dialog->SetDialogText("txt_fun_balance_reset_text");
    dialog->AddDialogTag("1", MoneyFormat(balance, style.mainFormat, std::string(), style.useThousandsSeparator, true,
                                          false, false));
    Notify(dialog);
    store->SetFunBalance(balance);
    central->UpdateLobbyBalanceInfo();
}

void CGetCurrencyRateResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::GetCurrencyRateResponse* body = BodyAs<gen::GetCurrencyRateResponse>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    if (!body->has_currency_code() || !body->has_currency_rate())
        return;
    const double rate = CProtoLayerFactory::BigDecToDouble(body->currency_rate(), 0);
    const std::string& currency = body->currency_code();
    {
        CPDataHolder store = central->GetDataHolder();
        SetCurrencyRate(currency, rate);
        if (currency == store->GetNetworkCurrency())
            store->SetCurrencyRate(rate);
        store->SetCurrencyRate(currency, rate);
        POKER_SESSION_FLOW(UpdateTicketCurrency);
        central->UpdateLobbyBalanceInfo();
    }
    if (Config().GetValueAsBool("show.client.amounts.in.player.currency", false))
        POKER_SESSION_FLOW(RedrawGamesTabAmounts);
    auto update = Make<CPokerCurrencyRateUpdate>(47);
    update->SetCurrency(currency);
    update->SetCurrencyRate(rate);
    Notify(update);
}

void CNotifyClientBalanceChangedEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    if (BodyAs<gen::NotifyClientBalanceChangedEvent>(message))
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
}
