// The server subscriptions the client holds open: closed from one login to
// the next, reopened when the lobby publisher connects.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"

void CCommonHandler::UnsubscribeActiveSubscriptions(EActiveSubscriptionType type)
{
    CPDataHolder holder = GetDataHolder();
    CActiveSubscriptions& subscriptions = holder->GetActiveSubscriptions();
    RIraviServerConnection* connection = GetServerConnection();
    std::string requestId;
    for (bool first = true; subscriptions.GetNextRequestId(requestId, first, requestId); first = false) {
        SActiveSubscription entry;
        if (!subscriptions.GetActiveSubscription(requestId, entry))
            continue;
        if (type != EAST_OTHER && entry.m_eType != type)
            continue;
        // An entry stays until its closing request went out, so a later
        // refresh or login still closes it.
        const bool sent = connection && entry.m_pUnsubscribeRequest && connection->Send(entry.m_pUnsubscribeRequest);
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s --> Subscription with ID [%s] has %s unsubscribed \n",
            "UnsubscribeActiveSubscriptions", requestId.c_str(), sent ? "SUCCESSFUL" : "UNSUCCESSFUL");
        if (sent || !entry.m_pUnsubscribeRequest)
            subscriptions.RemoveActiveSubscription(requestId);
    }
}

void CCommonHandler::RefreshAllActiveSubscriptions()
{
    CPDataHolder holder = GetDataHolder();
    RIraviServerConnection* connection = GetServerConnection();
    if (!connection)
        return;
    CActiveSubscriptions& subscriptions = holder->GetActiveSubscriptions();
    std::string requestId;
    for (bool first = true; subscriptions.GetNextRequestId(requestId, first, requestId); first = false) {
        SActiveSubscription entry;
        if (!subscriptions.GetActiveSubscription(requestId, entry))
            continue;
        if (entry.m_pUnsubscribeRequest)
            connection->Send(entry.m_pUnsubscribeRequest);
        if (entry.m_pSubscribeRequest)
            connection->Send(entry.m_pSubscribeRequest);
    }
}
