#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// A new state of the game-server socket (3: connected).
class CSocketStateNotification : public CPokerSharedNotification
{
public:
    static CSocketStateNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CSocketStateNotification(id, type, code);
    }
    static void Destruct(CSocketStateNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CSocketStateNotification"; }

    int GetSocketState() const { return m_iSocketState; }
    void SetSocketState(int value) { m_iSocketState = value; }

protected:
    CSocketStateNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    int m_iSocketState = 0;
};
