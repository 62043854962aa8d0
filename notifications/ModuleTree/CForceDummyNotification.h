#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// No fields: sent with id 0 to make every module apply its pending unsubscriptions.
class CForceDummyNotification : public CPokerSharedNotification
{
public:
    static CForceDummyNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CForceDummyNotification(id, type, code);
    }
    static void Destruct(CForceDummyNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CForceDummyNotification"; }

protected:
    CForceDummyNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }
};
