#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// Asks a module whether it may be closed now (id 10); the module answers in place.
class CPokerCheckModulIfReadyToCloseNotification : public CPokerSharedNotification
{
public:
    static CPokerCheckModulIfReadyToCloseNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                                 unsigned long long code)
    {
        return new CPokerCheckModulIfReadyToCloseNotification(id, type, code);
    }
    static void Destruct(CPokerCheckModulIfReadyToCloseNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerCheckModulIfReadyToCloseNotification"; }

    bool GetIfReadyToClose() const { return m_bReadyToClose; }
    void SetIfReadyToClose(bool value) { m_bReadyToClose = value; }

protected:
    CPokerCheckModulIfReadyToCloseNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    bool m_bReadyToClose = false;
};
