// Container subscriptions the central handler opens itself.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"
#include "notifications/LobbyContainers/EContainerType.h"
#include "publisher/subscribe_container_request.pb.h"
#include "publisher/unsubscribe_container_request.pb.h"

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

// On the wire table kinds (cash, fast-fold, table groups) are 0, the rest 1.
int WireContainerType(EContainerType type)
{
    const int kind = static_cast<int>(type);
    return (kind == 0 || kind == 1 || kind == 5 || kind == 6) ? 0 : 1;
}

} // namespace

bool CCommonHandler::SendSubscribeContainerRequest(const std::set<long long>& codes, int subscriptionType,
                                                   EContainerType type, const std::string& requestId,
                                                   EActiveSubscriptionType activeType)
{
    static const char* const kFunction = "SendSubscribeContainerRequest";
    CPDataHolder holder = GetDataHolder();
    bool sent = false;
    SActiveSubscription existing;
    if (holder->GetActiveSubscriptions().GetActiveSubscription(requestId, existing))
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s Subscription with RequestID [%s] IS NOT handled properly!\n",
            kFunction, requestId.c_str());

    CPokerSharedPointer<CProtoLayerCommon> subscribe(CProtoLayerCommon::CreateForClassId(50013));
    auto* message = subscribe ? dynamic_cast<generated::SubscribeContainerRequest*>(subscribe->GetCommonMsg()) : nullptr;
    RIraviServerConnection* connection = GetServerConnection();
    if (message) {
        for (long long code : codes)
            message->add_container_ids_list(code);
        message->set_subscription_type(subscriptionType);
        message->set_container_type(WireContainerType(type));
        message->set_request_id(requestId);
        sent = connection && connection->Send(subscribe);
    }
    if (sent) {
        SActiveSubscription subscription;
        subscription.m_pSubscribeRequest = subscribe;
        subscription.m_pUnsubscribeRequest = CPokerSharedPointer<CProtoLayerCommon>(CProtoLayerCommon::CreateForClassId(50015));
        if (auto* unsubscribe = subscription.m_pUnsubscribeRequest
                                    ? dynamic_cast<generated::UnsubscribeContainerRequest*>(
                                          subscription.m_pUnsubscribeRequest->GetCommonMsg())
                                    : nullptr) {
            for (long long code : codes)
                unsubscribe->add_container_ids_list(code);
            unsubscribe->set_container_type(WireContainerType(type));
            unsubscribe->set_request_id(requestId);
        }
        subscription.m_eType = activeType;
        holder->GetActiveSubscriptions().AddActiveSubscription(requestId, subscription);
        // Bit 8 asks for the tournament players, whose lists the answer replaces.
        if (subscriptionType & 8) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s [CLEAR TOURNAMENT PLAYERS]++ Mark request id [%s] to clear players\n",
                kFunction, requestId.c_str());
            holder->AddRequestIdToClearTourPlayers(requestId);
        }
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "SendSubscribeContainerRequest Node Id [%s]\n", requestId.c_str());
    return sent;
}
