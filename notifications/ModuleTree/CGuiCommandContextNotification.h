#pragma once

#include <stack>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"

// Route of a GUI command through the module tree, the top being the module
// nearest to where the command currently is.
using TModuleRoute = std::stack<EPokerModules>;

// Fields shared by the change-context (up) and return-context (down)
// notifications: the wrapped command and its route.
class CGuiCommandContextNotification : public CPokerSharedNotification
{
public:
    virtual CPokerSharedPointer<RIraviShareCommunication> GetNotification() const { return m_pNotification; }
    virtual void SetNotification(CPokerSharedPointer<RIraviShareCommunication> p) { m_pNotification = p; }
    virtual const TModuleRoute& GetModuleRoute() const { return m_route; }
    virtual void SetModuleRoute(const TModuleRoute& route) { m_route = route; }

protected:
    CGuiCommandContextNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code), m_pNotification(nullptr)
    {
    }

    CPokerSharedPointer<RIraviShareCommunication> m_pNotification;
    TModuleRoute m_route;
};
