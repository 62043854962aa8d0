#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// Tells the GUI companion that the login module exists.
class CPokerCreateLoginNotification : public CPokerSharedNotification
{
public:
    static CPokerCreateLoginNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerCreateLoginNotification(id, type, code);
    }
    static void Destruct(CPokerCreateLoginNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerCreateLoginNotification"; }

protected:
    CPokerCreateLoginNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }
};
