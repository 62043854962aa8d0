// Send-data handlers of the player's tournament requests: unregistration,
// token lookout, satellites and flights grids, rematch, deal choice and the
// completed tournaments.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/RequestBuilder.h"

#include "notifications/DataObjects/SendDataClasses.h"

#include "channel/completed_tournaments_request.pb.h"
#include "channel/deals/deal_choice_request.pb.h"
#include "channel/rematch/tournament_rematch_request.pb.h"
#include "channel/subscribe_flights_grid_request.pb.h"
#include "channel/tournament_unregister_request.pb.h"
#include "publisher/tokens/tokens_tournament_lookout_request.pb.h"

namespace generated = com::corvalde::poker::protocols::generated;

void CCommonHandler::SendCompletedTournamentsRequest(CPokerSharedPointer<RIraviShareCommunication>)
{
    BuildServerRequest<generated::CompletedTournamentsRequest>(GetServerConnection(), 60159, [](auto&) {});
}

void CCommonHandler::SendTokensAllTournamentLookoutRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CSendTokensTournamentLookoutRequest*>(p.get());
    if (!data)
        return;
    BuildServerRequest<generated::TokensTournamentLookoutRequest>(GetServerConnection(), 50046, [&](auto& message) {
        message.set_request_id("lobbyTokensId");
        message.set_all_tournaments(true);
        message.add_tokens_list(data->GetTokenCode());
    });
}

void CCommonHandler::SendTournamentUnregisterRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CPokerTournamentUnregisterRequestSendData*>(p.get());
    if (!data)
        return;
    BuildServerRequest<generated::TournamentUnregisterRequest>(GetServerConnection(), 20011, [&](auto& message) {
        message.set_container_code(data->GetTournamentCode());
        for (int method : data->GetRegistrationsList()) {
            generated::RegistrationEntry* entry = message.add_registrations();
            if (method == -1)
                continue;
            if (!generated::RegistrationMethod_IsValid(method))
                return false;
            entry->set_registration_method(generated::RegistrationMethod(method));
        }
        return true;
    });
}

void CCommonHandler::SendTournamentRematchRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CSendTourRematchRequestNotification*>(p.get());
    if (!data || data->GetActionType() == -1 || data->GetTournamentCode() <= 0)
        return;
    BuildServerRequest<generated::TournamentRematchRequest>(GetServerConnection(), 60128, [&](auto& message) {
        if (!generated::RematchRequestPlayerAction_IsValid(data->GetActionType()))
            return false;
        message.set_container_code(data->GetTournamentCode());
        message.set_player_action(generated::RematchRequestPlayerAction(data->GetActionType()));
        if (data->GetActionType() == 0) {
            if (!generated::RegistrationMethod_IsValid(data->GetRegistrationMethod()))
                return false;
            message.set_buyin_type(generated::RegistrationMethod(data->GetRegistrationMethod()));
        }
        if (data->GetRegisterTokenCode() >= 0)
            message.set_token_code(data->GetRegisterTokenCode());
        return true;
    });
}

void CCommonHandler::SendDealChoiceRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CSendDealChoiceRequestNotification*>(p.get());
    if (!data)
        return;
    BuildServerRequest<generated::DealChoiceRequest>(GetServerConnection(), 97002, [&](auto& message) {
        message.set_container_code(data->GetTournamentCode());
        message.set_table_code(data->GetTableCode());
        message.set_deal_choice(data->GetDealChecked());
    });
}

void CCommonHandler::SendDataSubscribeSatellitesGridReguest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (const auto* data = static_cast<const CPokerSubscribeSatellitesGridRequest*>(p.get()))
        SendSubscribeSatellitesGridRequest(data->GetTournamentCode());
}

void CCommonHandler::SendSubscribeFlightsGridRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CPokerSubscribeFlightsGridRequest*>(p.get());
    if (!data)
        return;
    BuildServerRequest<generated::SubscribeFlightsGridRequest>(
        GetServerConnection(), 50076, [&](auto& message) { message.set_container_code(data->GetTournamentCode()); });
}
