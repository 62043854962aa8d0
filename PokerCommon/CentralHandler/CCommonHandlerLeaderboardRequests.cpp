// Send-data handlers of the leaderboard service: list, opt in, a table's
// leaderboard, and the live subscriptions the store counts per listener.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/RequestBuilder.h"

#include "PokerCommon/Logging/Log.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/Leaderboards/CSendUnsubscribeLeaderboardsRequest.h"
#include "channel/leaderboards/get_leaderboards_request.pb.h"
#include "channel/leaderboards/get_table_leaderboard_request.pb.h"
#include "channel/leaderboards/optin_leaderboard_request.pb.h"
#include "channel/leaderboards/subscribe_leaderboards_request.pb.h"
#include "channel/leaderboards/unsubscribe_leaderboards_request.pb.h"

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

// The store's side of one direction: `change` answers true when the server
// must be told, `undo` restores the count when it could not be told.
struct SLeaderboardDirection
{
    const char* name;
    const char* verb;
    bool (CPokerDataHolder::*change)(long long, const SLeaderboardSubscriptionInfo&);
    bool (CPokerDataHolder::*undo)(long long, const SLeaderboardSubscriptionInfo&);
};

template <class TMessage>
bool SendLeaderboardSubscriptions(CCommonHandler& handler, int classId, const TLeaderboardSubscriptions* entries,
                                  const SLeaderboardDirection& direction)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s ENTER\n", direction.name);
    CPDataHolder holder = handler.GetDataHolder();
    std::vector<std::pair<long long, SLeaderboardSubscriptionInfo>> told;
    const bool sent = BuildServerRequest<TMessage>(handler.GetServerConnection(), classId, [&](auto& message) {
        if (!entries)
            return false;
        for (const auto& [code, info] : *entries) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s ENTER %s for leaderboard code: [%lld] start\n",
                direction.name, direction.verb, code);
            if (!((*holder).*direction.change)(code, info))
                continue;
            generated::LBSubscription* subscription = message.add_subscriptions();
            subscription->set_leaderboard_code(code);
            subscription->set_subscription_type(generated::LBST_TAB);
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s ENTER %s for leaderboard code: [%lld] added\n",
                direction.name, direction.verb, code);
            told.emplace_back(code, info);
        }
        return !told.empty();
    });
    // The store never counts a change the server was not told of.
    if (!sent)
        for (const auto& [code, info] : told)
            ((*holder).*direction.undo)(code, info);
    return sent;
}

} // namespace

bool CCommonHandler::SendSubscribeLeaderboardsRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CSendSubscribeLeaderboardsRequest*>(p.get());
    static const SLeaderboardDirection kSubscribe{"SendSubscribeLeaderboardsRequest", "subscribe",
                                                  &CPokerDataHolder::AddLeaderboardSubscription,
                                                  &CPokerDataHolder::RemoveLeaderboardSubscription};
    const TLeaderboardSubscriptions entries = data ? data->GetLeaderboardsSubscriptions() : TLeaderboardSubscriptions();
    return SendLeaderboardSubscriptions<generated::SubscribeLeaderboardsRequest>(*this, 60703, data ? &entries : nullptr,
                                                                                 kSubscribe);
}

bool CCommonHandler::SendUnsubscribeLeaderboardsRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = dynamic_cast<const CSendUnsubscribeLeaderboardsRequest*>(p.get());
    static const SLeaderboardDirection kUnsubscribe{"SendUnsubscribeLeaderboardsRequest", "unsubscribe",
                                                    &CPokerDataHolder::RemoveLeaderboardSubscription,
                                                    &CPokerDataHolder::AddLeaderboardSubscription};
    return SendLeaderboardSubscriptions<generated::UnsubscribeLeaderboardsRequest>(
        *this, 60708, data ? &data->GetLeaderboardsUnsubscriptions() : nullptr, kUnsubscribe);
}

bool CCommonHandler::SendGetLeaderboardsRequest(CPokerSharedPointer<RIraviShareCommunication>)
{
    return BuildServerRequest<generated::GetLeaderboardsRequest>(GetServerConnection(), 60701, [](auto&) {});
}

bool CCommonHandler::SendOptInLeaderboardRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CSendOptInLeaderboardRequest*>(p.get());
    return BuildServerRequest<generated::OptInLeaderboardRequest>(GetServerConnection(), 60705, [&](auto& message) {
        if (!data)
            return false;
        message.set_leaderboard_id(data->GetLeaderboardCode());
        return true;
    });
}

bool CCommonHandler::SendGetTableLeaderboardRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CSendGetTableLeaderboardRequest*>(p.get());
    return BuildServerRequest<generated::GetTableLeaderboardRequest>(GetServerConnection(), 60710, [&](auto& message) {
        if (!data || !generated::LeaderboardContainerType_IsValid(data->GetLeaderboardContainerType()))
            return false;
        message.set_container_code(data->GetContainerCode());
        message.set_container_type(generated::LeaderboardContainerType(data->GetLeaderboardContainerType()));
        return true;
    });
}
