#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// The body of an answered HTTP request, with its request id.
class CReceiveHttpResponseNotification : public CPokerSharedNotification
{
public:
    static CReceiveHttpResponseNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CReceiveHttpResponseNotification(id, type, code);
    }
    static void Destruct(CReceiveHttpResponseNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CReceiveHttpResponseNotification"; }

    const std::string& GetRequestId() const { return m_sRequestId; }
    void SetRequestId(const std::string& value) { m_sRequestId = value; }
    const std::string& GetReceivedData() const { return m_sReceivedData; }
    void SetReceivedData(const std::string& value) { m_sReceivedData = value; }

protected:
    CReceiveHttpResponseNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::string m_sRequestId;
    std::string m_sReceivedData;
};
