#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// Asks a module to hide its window (id 13); before-destroy marks a module being closed.
class CHideModuleNotification : public CPokerSharedNotification
{
public:
    static CHideModuleNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CHideModuleNotification(id, type, code);
    }
    static void Destruct(CHideModuleNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CHideModuleNotification"; }

    bool GetBeforeDestroy() const { return m_bBeforeDestroy; }
    void SetBeforeDestroy(bool value) { m_bBeforeDestroy = value; }

protected:
    CHideModuleNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    bool m_bBeforeDestroy = false;
};
