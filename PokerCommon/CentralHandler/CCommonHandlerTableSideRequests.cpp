// Send-data handlers of requests a table window or tournament lobby makes
// beside its betting actions: river board, action time-out, jackpot
// mini-game, deal-me-in, card choices, in-game messages and deal answers.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/DataHandlerTables.h"
#include "PokerCommon/CentralHandler/RequestBuilder.h"

#include "PokerCommon/Logging/Log.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "channel/action_time_out_request.pb.h"
#include "channel/deals/confirm_deal_choice_request.pb.h"
#include "channel/draw5cards/select_discard_cards_request.pb.h"
#include "channel/external_jackpot_mini_game_ready_request.pb.h"
#include "channel/ingame_message_request.pb.h"
#include "channel/player_deal_me_in_request.pb.h"
#include "channel/riverjackpot/reset_river_board_request.pb.h"
#include "channel/select_show_or_muck_cards_request.pb.h"

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

// Suit, rank, community flag 0 and the selection flag; false for a card the
// wire cannot name.
bool FillCard(generated::GameCard* card, const SGameCard& from)
{
    if (!generated::Suit_IsValid(from.m_iSuit) || !generated::Rank_IsValid(from.m_iRank))
        return false;
    card->set_suit(generated::Suit(from.m_iSuit));
    card->set_rank(generated::Rank(from.m_iRank));
    card->set_community_card(0);
    return true;
}

} // namespace

bool CCommonHandler::SendResetRiverBoardRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendRiverBoardRequest>(p);
    return BuildServerRequest<generated::ResetRiverBoardRequest>(GetServerConnection(), 60222, [&](auto& message) {
        const SModuleIdentity* identity = data ? data->GetModuleIdentity() : nullptr;
        if (!identity)
            return false;
        message.set_container_code(static_cast<long long>(identity->m_ullModuleCode));
        return true;
    });
}

bool CCommonHandler::SendActionTimeOutRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CPokerSendActionTimeOutRequest>(p);
    return BuildServerRequest<generated::ActionTimeOutRequest>(GetServerConnection(), 10025, [&](auto& message) {
        if (!data)
            return false;
        message.set_container_code(data->GetContainerCode());
        message.set_action_sequence(data->GetActionSequence());
        return true;
    });
}

bool CCommonHandler::SendExternalJackpotReadyRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendExternalJackpotMinigameReadyNotification>(p);
    return BuildServerRequest<generated::ExternalJackpotMiniGameReadyRequest>(
        GetServerConnection(), 60301, [&](auto& message) {
            if (!data)
                return false;
            message.set_container_code(data->GetTournamentCode());
            message.set_table_code(data->GetTableCode());
            if (GetServerConnection())
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: Send ExternalJackpotMinigameReadyReqeust \n",
                    "SendExternalJackpotReadyRequest");
            return true;
        });
}

bool CCommonHandler::SendPlayerDealMeInRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendPlayerDealMeInRequestNotification>(p);
    return BuildServerRequest<generated::PlayerDealMeInRequest>(GetServerConnection(), 10079, [&](auto& message) {
        if (!data || !generated::DealMeInOrigin_IsValid(data->GetDealMeInRequestOrigin()))
            return false;
        message.set_container_code(data->GetTableCode());
        message.set_session_code(data->GetSessionCode());
        message.set_origin(generated::DealMeInOrigin(data->GetDealMeInRequestOrigin()));
        message.set_request_id(GetNextRequestId());
        return true;
    });
}

bool CCommonHandler::SendSelectShowOrMuckCardRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendSelectShowOrMuckCardRequestNotification>(p);
    return BuildServerRequest<generated::SelectShowOrMuckCardsRequest>(GetServerConnection(), 60713, [&](auto& message) {
        if (!data || !FillCard(message.mutable_card(), data->GetGameCard()))
            return false;
        message.set_container_code(data->GetTableCode());
        message.mutable_card()->set_is_show(data->GetGameCard().m_bShown);
        return true;
    });
}

bool CCommonHandler::SendSelectDiscardCardRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CSendSelectDiscardCardRequestNotification>(p);
    return BuildServerRequest<generated::SelectDiscardCardsRequest>(GetServerConnection(), 10094, [&](auto& message) {
        if (!data || !FillCard(message.mutable_card(), data->GetGameCard()))
            return false;
        message.set_container_code(data->GetTableCode());
        message.mutable_card()->set_is_discard(data->GetGameCard().m_bShown);
        return true;
    });
}

bool CCommonHandler::SendInGameMessageRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = DataObjectOf<CPokerSendInGameMessageRequest>(p);
    return BuildServerRequest<generated::IngameMessageRequest>(GetServerConnection(), 60606, [&](auto& message) {
        if (!data)
            return false;
        message.set_action_id(data->GetServerActionID());
        message.set_button_id(data->GetServerButtonID());
        return true;
    });
}

bool CCommonHandler::SendConfirmDealChoiceRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s ENTER\n", "SendConfirmDealChoiceRequest");
    const auto* data = DataObjectOf<CSendConfirmDealChoiceRequest>(p);
    return BuildServerRequest<generated::ConfirmDealChoiceRequest>(GetServerConnection(), 97004, [&](auto& message) {
        if (!data || !generated::DealConfirmChoiceType_IsValid(data->GetDealConfirmChoiceType()))
            return false;
        message.set_container_code(data->GetTournamentCode());
        message.set_table_code(data->GetTableCode());
        message.set_deal_confirm_choice_type(generated::DealConfirmChoiceType(data->GetDealConfirmChoiceType()));
        return true;
    });
}
