#pragma once

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"

#include <map>
#include <string>

// Kinds of server subscriptions the client holds open.
enum EActiveSubscriptionType : int
{
    EAST_RECOMMENDED_GAMES = 0,
    EAST_FROM_EARLIER_LOGIN = 1,
    EAST_OTHER = 2, // as a selector: every entry
};

// One server subscription: the message that opened it and the one that closes it.
struct SActiveSubscription
{
    CPokerSharedPointer<CProtoLayerCommon> m_pSubscribeRequest;
    CPokerSharedPointer<CProtoLayerCommon> m_pUnsubscribeRequest;
    EActiveSubscriptionType m_eType = EAST_OTHER;
};

// The server subscriptions by request id. Lives in the data store and is
// used under its lock.
class CActiveSubscriptions
{
public:
    using TMap = std::map<std::string, SActiveSubscription>;

    // An existing request id is overwritten.
    void AddActiveSubscription(const std::string& requestId, const SActiveSubscription& subscription)
    {
        m_map[requestId] = subscription;
    }
    bool RemoveActiveSubscription(const std::string& requestId) { return m_map.erase(requestId) > 0; }
    bool GetActiveSubscription(const std::string& requestId, SActiveSubscription& subscription) const
    {
        const auto it = m_map.find(requestId);
        if (it == m_map.end())
            return false;
        subscription = it->second;
        return true;
    }
    // The request id after `requestId` in order ("" starts); false at the end.
    bool GetNextRequestId(const std::string& requestId, bool first, std::string& next) const
    {
        const auto it = first ? m_map.begin() : m_map.upper_bound(requestId);
        if (it == m_map.end())
            return false;
        next = it->first;
        return true;
    }
    void MarkAllActiveSubsciptions(EActiveSubscriptionType type = EAST_FROM_EARLIER_LOGIN)
    {
        for (auto& entry : m_map)
            entry.second.m_eType = type;
    }
    bool IsSubscriptionExists(const std::string& requestId) const { return m_map.count(requestId) > 0; }
    // Forgets every subscription opened by a message of that class id (the
    // server closed them); returns how many.
    int RemoveSubscriptionsByProtoType(int classId);
    void ClearAllSubscriptions() { m_map.clear(); }
    const TMap& GetActiveSubscription() const { return m_map; }
    size_t Size() const { return m_map.size(); }

private:
    TMap m_map;
};

inline int CActiveSubscriptions::RemoveSubscriptionsByProtoType(int classId)
{
    int removed = 0;
    for (auto it = m_map.begin(); it != m_map.end();) {
        const CProtoLayerCommon* request = it->second.m_pSubscribeRequest.get();
        if (request && request->GetClassId() == classId) {
            it = m_map.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}
