#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "notifications/LobbyContainers/EContainerType.h"

// What a subscription to lobby containers and its end both carry.
class CPokerContainerSubscriptionNotification : public CPokerSharedNotification
{
public:
    virtual EContainerType GetContainerType() const { return m_eContainerType; }
    virtual void SetContainerType(EContainerType type) { m_eContainerType = type; }
    virtual std::string GetRequestId() const { return m_sRequestId; }
    virtual void SetRequestId(const std::string& id) { m_sRequestId = id; }

protected:
    CPokerContainerSubscriptionNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    EContainerType m_eContainerType = ECT_LOBBY_CONTAINERS;
    std::string m_sRequestId;
};
