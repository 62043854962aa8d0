// Send-data handlers of the account, lobby and promotion screens.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/CentralHandler/RequestBuilder.h"
#include "PokerCommon/CentralHandler/TableRequests.h"
#include "notifications/DataObjects/SendDataClasses.h"

#include "channel/freeblinds/subscribe_free_blinds_request.pb.h"
#include "channel/freeblinds/unsubscribe_free_blinds_request.pb.h"
#include "channel/player_game_list_request.pb.h"

namespace generated = com::corvalde::poker::protocols::generated;

void CCommonHandler::SendDataUrlIds(CPokerSharedPointer<RIraviShareCommunication>)
{
    // No module sends URL ids this way; they go as notification 18.
}

void CCommonHandler::SendDataTempToken(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CSendTempTokenRequest*>(p.get());
    if (data)
        SendTempTokenRequest(data->GetServiceType(), data->GetSystemId(), std::string(), std::string(), std::string());
}

void CCommonHandler::SendDataVip(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (const auto* data = static_cast<const CSendVipDataNotification*>(p.get()))
        SendPromoLevelMessagesRequest(data->GetReason(), false);
}

void CCommonHandler::SendDataBonus(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CSendBonusDataNotification*>(p.get());
    if (!data)
        return;
    SendBonusListRequest(data->GetHistoryOnly(), false);
    bool alsoHistory = false;
    {
        CPDataHolder holder = GetDataHolder();
        alsoHistory = holder->GetShowMoreButtonPressed() && !data->GetHistoryOnly();
    }
    // The list is shown with its history open: that part is asked for too.
    if (alsoHistory)
        SendBonusListRequest(true, false);
}

void CCommonHandler::SendDataClientAskRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CPokerSendClientAckRequest*>(p.get());
    TableRequests::SendClientAcknowledgeRequest(*this, data->GetAckCode(), data->GetGameCode());
}

void CCommonHandler::SendDataActiveBonusRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CPokerSendActivateBonusRequest*>(p.get());
    SendReorderBonusRequest(data->GetBonusCode(), data->GetBonusIssueDate(), data->GetBonusPriority());
}

void CCommonHandler::SendDataInactiveTokenRequest(CPokerSharedPointer<RIraviShareCommunication>)
{
    SendInactiveTokenRequest();
    UpdateTickets();
}

void CCommonHandler::SendSubscribeFreeBlindsRequest(CPokerSharedPointer<RIraviShareCommunication>)
{
    BuildServerRequest<generated::SubscribeFreeBlindsRequest>(GetServerConnection(), 93000, [](auto&) {});
}

void CCommonHandler::SendUnsubscribeFreeBlindsRequest(CPokerSharedPointer<RIraviShareCommunication>)
{
    {
        CPDataHolder holder = GetDataHolder();
        holder->ClearFreeBlinds();
    }
    BuildServerRequest<generated::UnsubscribeFreeBlindsRequest>(GetServerConnection(), 93002, [](auto&) {});
}

void CCommonHandler::SendFavoritesGameListRequest(CPokerSharedPointer<RIraviShareCommunication>)
{
    BuildServerRequest<generated::PlayerGameListRequest>(GetServerConnection(), 60170, [](auto&) {});
}

void CCommonHandler::SendDataAddFavorites(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CPokerAddFavouritesReq*>(p.get());
    if (!data)
        return;
    const SModuleIdentity* sender = data->GetModuleIdentity();
    if (sender && sender->m_eModuleType == EPokerModules(1000)) {
        bool loggedIn = false;
        {
            CPDataHolder holder = GetDataHolder();
            loggedIn = holder->IsLoggedIn();
        }
        if (!loggedIn) {
            // Sent by the postponed action once the player has logged in.
            ForceLogin(EPA_ADD_FAVORITE, {{"game", std::to_string(data->GetGame())},
                                          {"gameType", std::to_string(int(data->GetGameType()))}});
            return;
        }
    }
    SendAddFavoritesGameRequest(data->GetGame(), data->GetGameType());
}

void CCommonHandler::SendDataRemoveFavorites(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CPokerRemoveFavouritesReq*>(p.get());
    SendRemoveFavoritesGameRequest(data->GetGame(), data->GetGameType());
}

void CCommonHandler::SendNotificationsSeenRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (const auto* data = static_cast<const CSendNotificationsSeenRequest*>(p.get()))
        for (const SSeenNotificationsData& seen : data->GetSeenNotifications())
            HandleSendNotificationsSeenRequest(seen);
}

void CCommonHandler::SendDataErrorCodeDebugInfo(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (const auto* data = static_cast<const CPokerSendErrorCodeDebugInfoData*>(p.get()))
        TableRequests::SendErrorCodeDebugInfo(*this, data->GetClassId(), data->GetErrorCode(), data->IsHandledError());
}

void CCommonHandler::SendDataLoginDebugInfo(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (const auto* data = static_cast<const CSendLoginDebugInfoToServer*>(p.get()))
        SendLoginDebugInfo(data->GetDebugComponent(), data->GetDebugMessage());
}

void CCommonHandler::SendDataClientActionRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (const auto* data = static_cast<const CPokerSendClientActionRequest*>(p.get()))
        SendClientActionRequest(data->GetClientActionType());
}

void CCommonHandler::SendDataConfirmPendingDeposit(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (const auto* data = static_cast<const CPokerConfirmPendingDepositSendData*>(p.get()))
        SendRgConfirmPendingDepositLimitsRequest(data->GetAction());
}
