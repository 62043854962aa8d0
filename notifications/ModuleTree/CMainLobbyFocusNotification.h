#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// Brings the main lobby window to the front (id 190).
class CMainLobbyFocusNotification : public CPokerSharedNotification
{
public:
    static CMainLobbyFocusNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CMainLobbyFocusNotification(id, type, code);
    }
    static void Destruct(CMainLobbyFocusNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CMainLobbyFocusNotification"; }

protected:
    CMainLobbyFocusNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }
};
