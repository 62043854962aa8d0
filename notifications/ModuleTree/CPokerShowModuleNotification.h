#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// Asks a top-level module to show its window (id 11).
class CPokerShowModuleNotification : public CPokerSharedNotification
{
public:
    static CPokerShowModuleNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerShowModuleNotification(id, type, code);
    }
    static void Destruct(CPokerShowModuleNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerShowModuleNotification"; }

protected:
    CPokerShowModuleNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }
};
