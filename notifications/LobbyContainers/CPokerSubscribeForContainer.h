#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "notifications/LobbyContainers/EContainerType.h"

// A module's request to subscribe to lobby containers.
class CPokerSubscribeForContainer : public CPokerSharedNotification
{
public:
    static CPokerSubscribeForContainer* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerSubscribeForContainer(id, type, code);
    }
    static void Destruct(CPokerSubscribeForContainer* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerSubscribeForContainer"; }

    virtual EContainerType GetContainerType() const { return m_eContainerType; }
    virtual void SetContainerType(EContainerType type) { m_eContainerType = type; }
    virtual std::string GetRequestId() const { return m_sRequestId; }
    virtual void SetRequestId(const std::string& id) { m_sRequestId = id; }

protected:
    CPokerSubscribeForContainer(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    EContainerType m_eContainerType = ECT_LOBBY_CONTAINERS;
    std::string m_sRequestId;
};
