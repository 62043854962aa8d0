#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// The player's choice of server or local time and the server's offsets.
class CServerTimeNotification : public CPokerSharedNotification
{
public:
    static CServerTimeNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CServerTimeNotification(id, type, code);
    }
    static void Destruct(CServerTimeNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CServerTimeNotification"; }

    bool IsServerTimeShown() const { return m_bShowServerTime; }
    void SetServerTimeShown(bool value) { m_bShowServerTime = value; }
    int GetTimeDiff() const { return m_iTimeDiff; }
    void SetTimeDiff(int value) { m_iTimeDiff = value; }
    int GetTimeAdjust() const { return m_iTimeAdjust; }
    void SetTimeAdjust(int value) { m_iTimeAdjust = value; }
    const std::string& GetTimeZoneAbbreviation() const { return m_sTimeZoneAbbreviation; }
    void SetTimeZoneAbbreviation(const std::string& value) { m_sTimeZoneAbbreviation = value; }
    const std::string& GetTimeZoneName() const { return m_sTimeZoneName; }
    void SetTimeZoneName(const std::string& value) { m_sTimeZoneName = value; }

protected:
    CServerTimeNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    bool m_bShowServerTime = false;
    int m_iTimeDiff = 0;
    int m_iTimeAdjust = 0;
    std::string m_sTimeZoneAbbreviation;
    std::string m_sTimeZoneName;
};
