#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "notifications/ConnectionTracking/EClientConnectionTracking.h"

// One connection milestone for the main lobby's header.
class CClientConnectionTrackingNotification : public CPokerSharedNotification
{
public:
    static CClientConnectionTrackingNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                            unsigned long long code)
    {
        return new CClientConnectionTrackingNotification(id, type, code);
    }
    static void Destruct(CClientConnectionTrackingNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CClientConnectionTrackingNotification"; }

    EClientConnectionTracking GetClientConnectionTracking() const { return m_eTracking; }
    void SetClientConnectionTracking(EClientConnectionTracking value) { m_eTracking = value; }

protected:
    CClientConnectionTrackingNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    EClientConnectionTracking m_eTracking = ECCT_UNKNOWN;
};
