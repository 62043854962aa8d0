#pragma once

#include "notifications/ModuleTree/CGuiCommandContextNotification.h"

// Carries a GUI command up to the module that owns its thread context.
class CGuiCommandChangeContextNotification : public CGuiCommandContextNotification
{
public:
    static CGuiCommandChangeContextNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                           unsigned long long code)
    {
        return new CGuiCommandChangeContextNotification(id, type, code);
    }
    static void Destruct(CGuiCommandChangeContextNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CGuiCommandChangeContextNotification"; }

    virtual void PushModuleRoute(EPokerModules type) { m_route.push(type); }

protected:
    CGuiCommandChangeContextNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CGuiCommandContextNotification(id, type, code)
    {
    }
};
