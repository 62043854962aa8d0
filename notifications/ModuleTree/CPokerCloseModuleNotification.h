#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// Asks the central handler to close the top-level module that sent it (id 7).
class CPokerCloseModuleNotification : public CPokerSharedNotification
{
public:
    static CPokerCloseModuleNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerCloseModuleNotification(id, type, code);
    }
    static void Destruct(CPokerCloseModuleNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerCloseModuleNotification"; }

protected:
    CPokerCloseModuleNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }
};
