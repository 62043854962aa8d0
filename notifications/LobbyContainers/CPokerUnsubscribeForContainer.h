#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "notifications/LobbyContainers/EContainerType.h"

// Ends a module's subscription to lobby containers.
class CPokerUnsubscribeForContainer : public CPokerSharedNotification
{
public:
    static CPokerUnsubscribeForContainer* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerUnsubscribeForContainer(id, type, code);
    }
    static void Destruct(CPokerUnsubscribeForContainer* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerUnsubscribeForContainer"; }

    virtual EContainerType GetContainerType() const { return m_eContainerType; }
    virtual void SetContainerType(EContainerType type) { m_eContainerType = type; }
    virtual std::string GetRequestId() const { return m_sRequestId; }
    virtual void SetRequestId(const std::string& id) { m_sRequestId = id; }

protected:
    CPokerUnsubscribeForContainer(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    EContainerType m_eContainerType = ECT_LOBBY_CONTAINERS;
    std::string m_sRequestId;
};
