// The logged-in player's account: the login response, personal details and
// the play-money balance.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"
#include "PokerCommon/Helpers/CurrencyHelpers.h"
#include "PokerCommon/Helpers/DateTimeFormat.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "PokerCommon/Protocol/QtTimers/CQtConnectedTimer.h"

#include "channel/fun_balance_update_event.pb.h"
#include "channel/player_personal_details_event.pb.h"
#include "channel/poker_login_response.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

namespace {

constexpr int kInactivityDisconnectedDialog = 2055;

void RequestLoginCurrencyRates(CCommonHandler& central, CPokerDataHolder& store, const std::string& playerCurrency)
{
    central.GetCurrencyRate(store.GetNetworkCurrency());
    for (const char* currency : {"EUR", "USD", "GBP"})
        central.GetCurrencyRate(currency);
    const std::string properties = store.GetServiceConfigurationProperty(EPS_ENABLE_MULTI_CURRENCY);
    if (properties.empty()) {
        SetRegulationCurrencyCode(std::string());
        return;
    }
    const QJsonObject object = ParseProperties(properties);
    if (object.isEmpty())
        return;
    if (object.contains(QLatin1String("currencyCode"))) {
        const std::string regulation = object.value(QLatin1String("currencyCode")).toString().toStdString();
        if (!store.GetNetworkCurrency().empty() && !regulation.empty() && !playerCurrency.empty() &&
            (!Config().GetValueAsBool("show.client.amounts.in.player.currency", false) ||
             regulation != playerCurrency)) {
            SetRegulationCurrencyCode(regulation);
            central.GetCurrencyRate(regulation);
        }
    }
    if (object.contains(QLatin1String("playerBalanceInNetworkCurrency")))
        SetPlayerBalanceInNetworkCurrency(JsonFlag(object.value(QLatin1String("playerBalanceInNetworkCurrency"))));
}

bool LastLoginPopupWanted(int regulation)
{
    return regulation == 1 || regulation == 3 || regulation == 5 ||
           Config().GetValueAsBool("show.last.login.popup", false);
}

} // namespace

void CPokerLoginResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_INF, "%s Received PokerLoginResponse \n", "Handle");
    const gen::PokerLoginResponse* body = BodyAs<gen::PokerLoginResponse>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    POKER_SESSION_FLOW(RemoveCloseLoginModuleOnTimer);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    auto login = Make<CPokerLoginNotification>(EPN_HANDLE_POKER_LOGIN);
    switch (body->error_code()) {
    case 0:
        break;
    case 9501:
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HandlePokerLoginResponse:: Player not found! \n");
        break;
    case 2027:
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HandlePokerLoginResponse:: System error! \n");
        break;
    default:
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HandlePokerLoginResponse:: Unsupported error recieved! \n");
        break;
    }
    if (body->error_code() != 0) {
        login->SetErrorCode(body->error_code());
        Notify(login);
        return;
    }
    {
        SAccountInfo account;
        CPDataHolder store = central->GetDataHolder();
        central->SaveCasinoNameToDefaultConfig();
        login->SetInboxTextVisible(Config().GetValue("inboxIconURLID").empty());
        if (body->has_username()) {
            account.m_sUserName = body->username();
            login->SetPlayerUsername(body->username());
            central->SaveUserNameToDefaultConfig(body->username());
        }
        if (body->has_nickname()) {
            account.m_sNickname = body->nickname();
            login->SetPlayerNickname(body->nickname());
        }
        if (body->has_token())
            account.m_sLoginToken = body->token();
        if (body->has_real_mode()) {
            account.m_bRealMode = body->real_mode();
            login->SetIsRealPlayer(body->real_mode());
        }
        if (body->has_currency_code()) {
            account.m_sCurrencyCode = body->currency_code();
            SetPlayerCurrencyCode(body->currency_code());
        }
        if (body->has_is_beginner()) {
            account.m_bBeginner = body->is_beginner();
            login->SetIsBeginnerPlayer(body->is_beginner());
        }
        login->SetLoggedIn(true);
        if (CQtConnectedTimer* timer = central->GetLoginTimer())
            login->SetQtLoginTimer(static_cast<void*>(timer->GetTimer()));
        store->SetAccountInfo(account);
        store->SetLoggedIn(true);
        central->SetLoggedIn(true);
        if (!account.m_sCurrencyCode.empty())
            RequestLoginCurrencyRates(*central, *store, account.m_sCurrencyCode);
        POKER_SESSION_FLOW(OnLoginComplete);
        POKER_SESSION_FLOW(SendVideoCardInfoToServer);
        if (LastLoginPopupWanted(store->GetRegulationData().m_iRegulationType) && body->has_last_login_date()) {
            const long long offset = store->IsServerTimeShown()
                                         ? store->GetServerTime().m_llTimeDiff + store->GetServerTime().m_llTimeAdjust
                                         : CalcTimezoneDiff();
            POKER_SESSION_FLOW(CreateLastLoginSessionDialog, body->last_login_date() / 1000 + offset);
        }
        CPokerSharedPointer<CForceCloseDialogNotification> close(
            CForceCloseDialogNotification::Construct(EPokerNotifications(178), EPokerModules(0), 0));
        close->SetDialogIDs({kInactivityDisconnectedDialog});
        NotifyMainLobby(close);
    }
    Notify(login);
}

void CPokerPersonalDetailsEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::PlayerPersonalDetailsEvent* body = BodyAs<gen::PlayerPersonalDetailsEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    CPDataHolder store = central->GetDataHolder();
    const bool promo = body->has_promo_avatar() && body->promo_avatar().has_key();
    const std::string promoKey = promo ? body->promo_avatar().key() : std::string();
    const int promoStage = promo && body->promo_avatar().has_stage() ? int(body->promo_avatar().stage()) : -1;
    if (store->GetRegulationData().m_iRegulationType == 1) {
        if (body->has_external_id())
            store->SetNCF(body->external_id());
        if (body->has_external_licensee_id())
            store->SetCF(body->external_licensee_id());
        auto codes = Make<CPokerItalianRegulationUpdateDataNotification>(17);
        codes->SetNCG(store->GetRegulationData().m_sNCF);
        codes->SetCF(store->GetRegulationData().m_sCF);
        Notify(codes);
    }
    store->ChangePromoAvatar(promoKey);
    store->ChangePromoAvatarStage(promoStage);
    store->UpdateAccountDetails(body->display_region(), body->country_name(), body->country_code(), body->city(),
                                body->vip_level(), body->avatar_id() < 0 ? 0 : body->avatar_id(), std::string(),
                                body->nickname_change_allowed());
    POKER_SESSION_FLOW(UpdateLobbyContentVipLevel);
    const SAccountInfo& account = store->GetAccountInfo();
    auto details = Make<CPlayerDetailsNotification>(106);
    details->SetDisplayRegion(account.m_sDisplayRegion);
    details->SetCountryName(account.m_sCountryName);
    details->SetCountryCode(account.m_sCountryCode);
    details->SetCity(account.m_sCity);
    details->SetVIPLevel(account.m_iVipLevel);
    details->SetAvatarID(account.m_iAvatarId);
    details->SetAvatarURL(account.m_sAvatarUrl);
    details->SetChangeNicknameEnabled(account.m_bChangeNicknameAllowed);
    details->SetPromoAvatarKey(account.m_sPromoAvatarId);
    details->SetPromoAvatarStage(account.m_ePromoAvatarStage);
    Notify(details);
}

void CPokerFunBalanceUpdateHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::FunBalanceUpdateEvent* body = BodyAs<gen::FunBalanceUpdateEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central || !body->has_balance())
        return;
    CPDataHolder store = central->GetDataHolder();
    store->SetFunBalance(store->GetFunBalance() + CProtoLayerFactory::BigDecToI64(body->balance(), 2));
    central->UpdateLobbyBalanceInfo();
}
