#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"

// Carries one notification through the central handler's client queue to one
// top-level module (id -2). It names the module by type and code, so the
// registry is asked again at delivery and a module closed meanwhile gets
// nothing.
class CPokerCommonHandlerWrapperNotification : public CPokerSharedNotification
{
public:
    static CPokerCommonHandlerWrapperNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                             unsigned long long code)
    {
        return new CPokerCommonHandlerWrapperNotification(id, type, code);
    }
    static void Destruct(CPokerCommonHandlerWrapperNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerCommonHandlerWrapperNotification"; }

    const SModuleIdentity& GetDirectionIdentity() const { return m_sDirection; }
    void SetDirectionIdentity(EPokerModules type, unsigned long long code) { m_sDirection = {type, code}; }
    const CPokerSharedPointer<RIraviShareCommunication>& GetNotification() const { return m_pNotification; }
    void SetNotification(const CPokerSharedPointer<RIraviShareCommunication>& p) { m_pNotification = p; }

protected:
    CPokerCommonHandlerWrapperNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    SModuleIdentity m_sDirection;
    CPokerSharedPointer<RIraviShareCommunication> m_pNotification;
};
