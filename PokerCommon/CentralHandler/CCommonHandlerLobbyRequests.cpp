// Builders over plain values for tournament registration, the satellites
// grid, favourite games and quick join.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/RequestBuilder.h"

#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/Logging/Log.h"
#include "lobby/Styles/CPokerStyles.h"
#include "notifications/LobbyContainers/EContainerType.h"
#include "tournament/Model/CTournamentGridInfo.h"

#include "channel/add_player_game_request.pb.h"
#include "channel/remove_player_game_request.pb.h"
#include "channel/subscribe_satellites_grid_request.pb.h"
#include "channel/tournament_register_request.pb.h"
#include "publisher/table_quick_join_request.pb.h"

#include <algorithm>

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

// The protocol's kind of a favourite game by the lobby's container kind.
generated::PlayerGameType FavouriteGameType(int containerType)
{
    static constexpr generated::PlayerGameType kTypes[] = {
        generated::CASH_TABLE_GROUP, generated::CASH_TABLE_GROUP, generated::TOURNAMENT_GROUP,
        generated::TOURNAMENT_GROUP, generated::TOURNAMENT_GROUP, generated::CASH_TABLE_GROUP,
        generated::F_TOURNAMENT,     generated::TOURNAMENT_GROUP,
    };
    if (containerType < 0 || containerType >= int(std::size(kTypes)))
        return generated::F_TOURNAMENT;
    return kTypes[containerType];
}

} // namespace

bool CCommonHandler::SendTournamentRegisterRequest(long long tournamentCode, const std::vector<int>& methods,
                                                   long long tokenCode, const std::string& password,
                                                   long long trackingEventId)
{
    return BuildServerRequest<generated::TournamentRegisterRequest>(GetServerConnection(), 20003, [&](auto& message) {
        message.set_container_code(tournamentCode);
        message.set_client_tracking_event_id(trackingEventId);
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: [TRACKING TOURNAMENT REGISTER: %lld]\n",
            "SendTournamentRegisterRequest", trackingEventId);
        for (int method : methods) {
            generated::RegistrationEntry* entry = message.add_registrations();
            if (method == -1)
                continue;
            if (!generated::RegistrationMethod_IsValid(method))
                return false; // a value outside the schema is refused, not sent
            entry->set_registration_method(generated::RegistrationMethod(method));
        }
        if (!password.empty())
            message.set_password(password);
        if (tokenCode != 0)
            message.set_token_code(tokenCode);
        return true;
    });
}

bool CCommonHandler::SendSubscribeSatellitesGridRequest(long long tournamentCode)
{
    return BuildServerRequest<generated::SubscribeSatellitesGridRequest>(
        GetServerConnection(), 50071, [&](auto& message) { message.set_container_code(tournamentCode); });
}

long long CCommonHandler::GetGameCommonGroup(long long gameCode, EContainerType containerType)
{
    CPDataHolder holder = GetDataHolder();
    if (containerType == 7) {
        const CTournamentGridInfo* grid = GetTournamentGridInfoFromDataHolder(-1, gameCode);
        return grid ? grid->GetCommonGroup() : -1;
    }
    if (containerType == 5) {
        const CPokerSharedPointer<CCashTable> table = holder->GetCashTable(gameCode);
        const CCashTableGridInfo* grid = table ? table->GetCashTableGridInfo() : nullptr;
        return grid ? grid->GetCommonGroup() : -1;
    }
    return -1;
}

namespace {

// The two favourites requests differ only in their message.
template <class TMessage>
bool SendFavouriteGameRequest(CCommonHandler& handler, int classId, long long gameCode, EContainerType containerType)
{
    const long long group = handler.GetGameCommonGroup(gameCode, containerType);
    if (group < 0)
        return false;
    // Held until the request is queued, so that its answer finds the record.
    CPDataHolder holder = handler.GetDataHolder();
    return BuildServerRequest<TMessage>(handler.GetServerConnection(), classId, [&](auto& message) {
        const std::string requestId = handler.GetNextRequestId();
        holder->GetFavoritesData().AddRemoveFavouritesRequestId(requestId, gameCode, group, containerType);
        message.set_request_id(requestId);
        generated::PlayerGame* game = message.mutable_player_game();
        game->set_game_id(std::to_string(group));
        game->set_game_type(FavouriteGameType(containerType));
    });
}

} // namespace

bool CCommonHandler::SendAddFavoritesGameRequest(long long gameCode, EContainerType containerType)
{
    return SendFavouriteGameRequest<generated::AddPlayerGameRequest>(*this, 60166, gameCode, containerType);
}

bool CCommonHandler::SendRemoveFavoritesGameRequest(long long gameCode, EContainerType containerType)
{
    return SendFavouriteGameRequest<generated::RemovePlayerGameRequest>(*this, 60168, gameCode, containerType);
}

bool CCommonHandler::SendTableQuickJoinRequest(const SQuickJoinRequestData& data, int subContainerType,
                                               bool includeBalance)
{
    std::vector<std::string> premium;
    if (const CPokerStyles* styles = getPokerStylesFunction())
        premium = styles->premiumTablesFilter;
    for (const std::string& name : premium)
        if (!name.empty() && !PublisherMessages::IsPlainFilterText(name))
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s: premium table name [%s] left out of the order: not plain text\n",
                "SendTableQuickJoinRequest", name.c_str());
    CPDataHolder holder = GetDataHolder();
    long long balance = 0;
    if (includeBalance) {
        const SPlayerBalanceInfo& info = holder->GetPlayerBalanceInfo();
        balance = std::max(data.bFun ? info.m_llFunBalance : info.m_llRealBalance, holder->GetMaxTicketsBalance());
    }
    const std::string currency = holder->GetWalletCurrency();
    return BuildServerRequest<generated::TableQuickJoinRequest>(GetServerConnection(), 50054, [&](auto& message) {
        PublisherMessages::FillTableQuickJoinRequest(message, data, subContainerType, premium, includeBalance, balance,
                                                     currency);
    });
}
