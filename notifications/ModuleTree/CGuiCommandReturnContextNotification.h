#pragma once

#include "notifications/ModuleTree/CGuiCommandContextNotification.h"

// Carries a GUI command back down its recorded route to the issuing module.
class CGuiCommandReturnContextNotification : public CGuiCommandContextNotification
{
public:
    static CGuiCommandReturnContextNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                           unsigned long long code)
    {
        return new CGuiCommandReturnContextNotification(id, type, code);
    }
    static void Destruct(CGuiCommandReturnContextNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CGuiCommandReturnContextNotification"; }

    // Removes and returns the top of the route; EPM_UNKNOWN when it is empty.
    virtual EPokerModules PopModuleRoute()
    {
        if (m_route.empty())
            return EPM_UNKNOWN;
        const EPokerModules top = m_route.top();
        m_route.pop();
        return top;
    }

protected:
    CGuiCommandReturnContextNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CGuiCommandContextNotification(id, type, code)
    {
    }
};
