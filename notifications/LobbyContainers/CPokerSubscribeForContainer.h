#pragma once

#include "notifications/LobbyContainers/CPokerContainerSubscriptionNotification.h"

// A module's request to subscribe to lobby containers.
class CPokerSubscribeForContainer : public CPokerContainerSubscriptionNotification
{
public:
    static CPokerSubscribeForContainer* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerSubscribeForContainer(id, type, code);
    }
    static void Destruct(CPokerSubscribeForContainer* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerSubscribeForContainer"; }

protected:
    CPokerSubscribeForContainer(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerContainerSubscriptionNotification(id, type, code)
    {
    }
};
