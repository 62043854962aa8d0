#pragma once

#include "notifications/LobbyContainers/CPokerContainerSubscriptionNotification.h"

// Ends a module's subscription to lobby containers.
class CPokerUnsubscribeForContainer : public CPokerContainerSubscriptionNotification
{
public:
    static CPokerUnsubscribeForContainer* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerUnsubscribeForContainer(id, type, code);
    }
    static void Destruct(CPokerUnsubscribeForContainer* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerUnsubscribeForContainer"; }

protected:
    CPokerUnsubscribeForContainer(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerContainerSubscriptionNotification(id, type, code)
    {
    }
};
