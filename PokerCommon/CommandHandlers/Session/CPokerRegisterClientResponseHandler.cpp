#include "PokerCommon/CommandHandlers/Session/CPokerRegisterClientResponseHandler.h"

#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"
#include "PokerCommon/Helpers/CurrencyHelpers.h"

#include "publisher/register_client_response.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

namespace {
constexpr int kRegisterClientRequestClassId = 50001;
}

void CPokerRegisterClientResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    CCommonHandler* handler = Central();
    if (!message || !handler)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    const gen::RegisterClientResponse* body = BodyAs<gen::RegisterClientResponse>(message);
    if (!body || body->error_code() != 0)
        return;
    handler->SendClientConnectionTrackingNotification(ECCT_REGISTER_CLIENT_ACCEPTED);
    handler->RemoveMessageSendOnTimer(kRegisterClientRequestClassId);
    POKER_SESSION_FLOW(SendServerTimeRequest);

    CPDataHolder store = handler->GetDataHolder();
    store->GetSessionState().SetSessionID(body->session_id());
    const std::string currency = body->has_network_currency() ? body->network_currency() : std::string();
    store->SetNetworkCurrency(currency);
    SetNetworkCurrency(currency);
    SetTournamentMoneyCurrency(body->has_tournament_money_short_name()
                                   ? body->tournament_money_short_name()
                                   : "T" + getCurrencySymbolByCode(currency).toStdString());
    SetTournamentMoneyName(body->has_tournament_money_long_name() ? body->tournament_money_long_name()
                                                                  : std::string("tournament_money_common_txt"));
    if (store->IsLoggedIn()) {
        // Registered again while the player stays logged in (the lobby data
        // service came back): the logged-in registration goes first.
        POKER_SESSION_FLOW(SendPublisherDebugInfo);
        POKER_SESSION_FLOW(SendRegisterLoggedInClientRequest, store->GetAccountInfo().m_sNickname,
                           store->GetAccountInfo().m_bBeginner);
    }
    POKER_SESSION_FLOW(OnPublisherConnect);
    POKER_SESSION_FLOW(SendPendingRecommendedGamesSubscription);
    // The flag first: a table message arriving meanwhile goes straight to the
    // server queue instead of behind the held ones.
    handler->SetClientRegistered(true);
    handler->LoadWaitingTableMsgInQueue();
    POKER_SESSION_FLOW(StartTournamentTimingUpdate);
    POKER_SESSION_FLOW(LoadUrlsHandlerCommonTags);

    auto urls = Make<CPokerRequestUrlsNotification>(18, EPokerModules(-1), 0);
    urls->InsertUrlId("URLID_river_jackpot_icon", false, 0);
    urls->InsertUrlId("URLID_casino_minigame", false, 0);
    urls->SetModuleId(EPokerModules(-1));
    urls->SetModuleCode(0);
    POKER_SESSION_FLOW(ProcessRequestUrlsNotification, Up(urls));
    POKER_SESSION_FLOW(RequestUrlIds);
    if (Config().GetValueAsBool("lobby.redesign", false))
        POKER_SESSION_FLOW(SendLobbyRedesignSubscriptions);
}
