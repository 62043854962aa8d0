#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// Asks the central handler to close the top-level module that sent it (id 6).
class CCloseModuleNotification : public CPokerSharedNotification
{
public:
    static CCloseModuleNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CCloseModuleNotification(id, type, code);
    }
    static void Destruct(CCloseModuleNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CCloseModuleNotification"; }

protected:
    CCloseModuleNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }
};
