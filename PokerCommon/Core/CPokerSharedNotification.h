#pragma once

#include "PokerCommon/Core/EPokerNotifications.h"
#include "PokerCommon/Core/RIraviShareCommunication.h"

class RIraviNotification : public RIraviShareCommunication
{
public:
    virtual EPokerNotifications GetNotificationID() const = 0;
    virtual void UpdateModuleIdentity(EPokerModules type, unsigned long long code) = 0;
};

class CPokerSharedNotification : public RIraviNotification
{
public:
    CPokerSharedNotification() = default;
    CPokerSharedNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : m_eId(id), m_sIdentity{type, code}
    {
    }

    const SModuleIdentity* GetModuleIdentity() const override { return &m_sIdentity; }
    EPokerNotifications GetNotificationID() const override { return m_eId; }
    void UpdateModuleIdentity(EPokerModules type, unsigned long long code) override
    {
        m_sIdentity.m_eModuleType = type;
        m_sIdentity.m_ullModuleCode = code;
    }

private:
    EPokerNotifications m_eId = EPN_UNDEFINED;
    SModuleIdentity m_sIdentity;
};
