#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// Last notification a closed module receives, just before its library destroys it (id 5).
class CDestroyModuleNotification : public CPokerSharedNotification
{
public:
    static CDestroyModuleNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CDestroyModuleNotification(id, type, code);
    }
    static void Destruct(CDestroyModuleNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CDestroyModuleNotification"; }

protected:
    CDestroyModuleNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }
};
