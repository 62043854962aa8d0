// Subscriptions of top-level modules to notification ids, the root's Notify
// and the delivery to subscribers; the server subscriptions held open.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Helpers/EnumTexts.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"

void CCommonHandler::SubscribeForNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
{
    std::lock_guard<std::recursive_mutex> lock(m_subscriptionsMutex);
    const long long signedCode = static_cast<long long>(code);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s CheckIfModulExist Notification [%d] Module [%d] Code [%lld] [SUBSCRIPTIONS]\n",
        "SubscribeForNotification", int(id), int(type), signedCode);
    if (!m_ModulesHolder.Get(type, signedCode, -1))
        return;
    const TModuleKey key{type, signedCode};
    auto subscribed = m_mapSubscriptions.find(id);
    if (subscribed != m_mapSubscriptions.end() && subscribed->second.count(key)) {
        // A subscribe after an unsubscribe not applied yet cancels the unsubscribe.
        auto pending = m_mapPendingUnsubscriptions.find(id);
        if (pending != m_mapPendingUnsubscriptions.end() && pending->second.erase(key) && pending->second.empty())
            m_mapPendingUnsubscriptions.erase(pending);
        return;
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s INSERT Notification [%d] Module [%d] Code [%lld] [SUBSCRIPTIONS]\n",
        "SubscribeForNotification", int(id), int(type), signedCode);
    m_mapSubscriptions[id].insert(key);
}

void CCommonHandler::UnsubscribeForNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
{
    std::lock_guard<std::recursive_mutex> lock(m_subscriptionsMutex);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s Notification [%d] Module [%d] Code [%lld] [SUBSCRIPTIONS]\n",
        "UnsubscribeForNotification", int(id), int(type), static_cast<long long>(code));
    m_mapPendingUnsubscriptions[id].insert({type, static_cast<long long>(code)});
}

bool CCommonHandler::CheckSubscribed(EPokerNotifications id, EPokerModules type, long long code)
{
    std::lock_guard<std::recursive_mutex> lock(m_subscriptionsMutex);
    const auto it = m_mapSubscriptions.find(id);
    return it != m_mapSubscriptions.end() && it->second.count({type, code}) > 0;
}

void CCommonHandler::UnsubscribeModule(EPokerNotifications id, EPokerModules type, unsigned long long code)
{
    std::lock_guard<std::recursive_mutex> lock(m_subscriptionsMutex);
    const auto it = m_mapSubscriptions.find(id);
    if (it == m_mapSubscriptions.end())
        return;
    it->second.erase({type, static_cast<long long>(code)});
    if (it->second.empty()) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s Notification [%d] [SUBSCRIPTIONS]\n", "UnsubscribeModule", int(id));
        m_mapSubscriptions.erase(it);
    }
}

void CCommonHandler::HandleUnsubscribers()
{
    std::lock_guard<std::recursive_mutex> lock(m_subscriptionsMutex);
    for (auto& [id, keys] : m_mapPendingUnsubscriptions) {
        for (const TModuleKey& key : keys)
            UnsubscribeModule(id, key.first, static_cast<unsigned long long>(key.second));
        keys.clear();
    }
}

bool CCommonHandler::HandleNotificationSynchonized(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (!p) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: NULL pointer! \n", "HandleNotificationSynchonized");
        return true;
    }
    if (dynamic_cast<RIraviNotification*>(p.get()))
        LogNotification(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "HandleNotificationSynchonized",
                        PokerStaticCast<RIraviNotification>(p), "");
    if (PokerNotificationId(p) == EPN_FORCE_DUMMY)
        HandleUnsubscribers();
    return false;
}

void CCommonHandler::Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    if (HandleNotificationSynchonized(p))
        return;
    m_ClientQueue.PushBack(p);
}

void CCommonHandler::SendNotificationToSubscribers(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (!p)
        return;
    std::set<TModuleKey> subscribers;
    {
        std::lock_guard<std::recursive_mutex> lock(m_subscriptionsMutex);
        const auto it = m_mapSubscriptions.find(PokerNotificationId(p));
        if (it != m_mapSubscriptions.end())
            subscribers = it->second;
    }
    // Not under the lock: a module may subscribe or unsubscribe from its Notify.
    for (const TModuleKey& key : subscribers)
        NotifyModule(p, key.first, key.second, false);
    HandleUnsubscribers();
}

std::map<EPokerNotifications, std::set<CCommonHandler::TModuleKey>> CCommonHandler::GetSubscriptions(bool pending)
{
    std::lock_guard<std::recursive_mutex> lock(m_subscriptionsMutex);
    return pending ? m_mapPendingUnsubscriptions : m_mapSubscriptions;
}

// ---- server subscriptions held open -----------------------------------------

void CCommonHandler::UnsubscribeActiveSubscribtionRequest(const std::string& requestId)
{
    CPDataHolder holder = GetDataHolder();
    SActiveSubscription subscription;
    if (!holder->GetActiveSubscriptions().GetActiveSubscription(requestId, subscription))
        return;
    RIraviServerConnection* connection = GetServerConnection();
    if (connection && connection->Send(subscription.m_pUnsubscribeRequest)) {
        holder->GetActiveSubscriptions().RemoveActiveSubscription(requestId);
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s --> [SENT_UNSUBSCRIBE] Unsubscribed subscription with ID: [%s] \n",
            "UnsubscribeActiveSubscribtionRequest", requestId.c_str());
        return;
    }
    // The entry stays, so a later refresh or unsubscribe sends it again.
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s --> [SENT_UNSUBSCRIBE] Failed sending unsubscribe for ReqID: [%s] \n",
        "UnsubscribeActiveSubscribtionRequest", requestId.c_str());
}

void CCommonHandler::LogPendingActiveSubscriptions()
{
    std::string text = "Pending active subscriptions: [ --> ";
    std::string requestId;
    bool first = true;
    for (;;) {
        // The lock is taken for each step of the walk, not for the whole walk.
        SActiveSubscription subscription;
        {
            CPDataHolder holder = GetDataHolder();
            std::string next;
            if (!holder->GetActiveSubscriptions().GetNextRequestId(requestId, first, next))
                break;
            requestId = next;
            first = false;
            holder->GetActiveSubscriptions().GetActiveSubscription(requestId, subscription);
        }
        if (subscription.m_pSubscribeRequest)
            text += subscription.m_pSubscribeRequest->DebugString();
    }
    text += " <-- ]\n";
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s --> %s \n", "LogPendingActiveSubscriptions", text.c_str());
}
