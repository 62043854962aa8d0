#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// One HTTP GET for the GUI companion's request thread; the request id is a compact JSON object with an integer "type".
class CSendHttpRequestNotification : public CPokerSharedNotification
{
public:
    static CSendHttpRequestNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CSendHttpRequestNotification(id, type, code);
    }
    static void Destruct(CSendHttpRequestNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CSendHttpRequestNotification"; }

    const std::string& GetUrl() const { return m_sUrl; }
    void SetUrl(const std::string& value) { m_sUrl = value; }
    const std::string& GetRequestId() const { return m_sRequestId; }
    void SetRequestId(const std::string& value) { m_sRequestId = value; }
    const std::string& GetRawHeaderType() const { return m_sRawHeaderType; }
    void SetRawHeaderType(const std::string& value) { m_sRawHeaderType = value; }
    const std::string& GetRawHeaderValue() const { return m_sRawHeaderValue; }
    void SetRawHeaderValue(const std::string& value) { m_sRawHeaderValue = value; }

protected:
    CSendHttpRequestNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::string m_sUrl;
    std::string m_sRequestId;
    std::string m_sRawHeaderType;
    std::string m_sRawHeaderValue;
};
