#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// A failed HTTP request: the network error code (-1: empty body) and text.
class CReceiveHttpErrorResponseNotification : public CPokerSharedNotification
{
public:
    static CReceiveHttpErrorResponseNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CReceiveHttpErrorResponseNotification(id, type, code);
    }
    static void Destruct(CReceiveHttpErrorResponseNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CReceiveHttpErrorResponseNotification"; }

    const std::string& GetRequestId() const { return m_sRequestId; }
    void SetRequestId(const std::string& value) { m_sRequestId = value; }
    int GetErrorId() const { return m_iErrorId; }
    void SetErrorId(int value) { m_iErrorId = value; }
    const std::string& GetErrorString() const { return m_sErrorString; }
    void SetErrorString(const std::string& value) { m_sErrorString = value; }

protected:
    CReceiveHttpErrorResponseNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::string m_sRequestId;
    int m_iErrorId = 0;
    std::string m_sErrorString;
};
