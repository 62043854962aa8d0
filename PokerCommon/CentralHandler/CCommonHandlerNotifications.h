#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/RIraviObject.h"

#include <string>

// A notification without fields of its own, named by its class text.
class CPokerPlainNotification : public CPokerSharedNotification
{
public:
    CPokerPlainNotification(EPokerNotifications id, EPokerModules type, unsigned long long code, std::string name)
        : CPokerSharedNotification(id, type, code), m_sName(std::move(name))
    {
    }
    std::string GetNotificationIDStr() const override { return m_sName; }

private:
    std::string m_sName;
};

// The central handler's wrapper (id -2) that carries one notification through
// its client queue to one top-level module.
class CNotifyModuleWrapperNotification : public CPokerSharedNotification
{
public:
    CNotifyModuleWrapperNotification(CPokerSharedPointer<RIraviShareCommunication> notification,
                                     CPokerSharedPointer<RIraviObject> module)
        : CPokerSharedNotification(EPN_NOTIFY_MODULE_WRAPPER, EPM_UNKNOWN, 0),
          m_pNotification(std::move(notification)), m_pModule(std::move(module))
    {
    }
    std::string GetNotificationIDStr() const override { return "CNotifyModuleWrapperNotification"; }

    const CPokerSharedPointer<RIraviShareCommunication>& GetNotification() const { return m_pNotification; }
    const CPokerSharedPointer<RIraviObject>& GetModule() const { return m_pModule; }

private:
    CPokerSharedPointer<RIraviShareCommunication> m_pNotification;
    CPokerSharedPointer<RIraviObject> m_pModule;
};
