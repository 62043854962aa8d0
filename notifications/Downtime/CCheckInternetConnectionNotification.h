#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// Asks the GUI companion to check the device's internet access.
class CCheckInternetConnectionNotification : public CPokerSharedNotification
{
public:
    static CCheckInternetConnectionNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CCheckInternetConnectionNotification(id, type, code);
    }
    static void Destruct(CCheckInternetConnectionNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CCheckInternetConnectionNotification"; }

protected:
    CCheckInternetConnectionNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }
};
