#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

#include <string>

// A server message handed to the web components of the modules that
// subscribed to it, as JSON. Its notification id is the negated class id.
class CForwardServerCommand : public CPokerSharedNotification
{
public:
    static CForwardServerCommand* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CForwardServerCommand(id, type, code);
    }
    std::string GetNotificationIDStr() const override { return "CForwardServerCommand"; }

    void SetClassId(int classId) { m_iClassId = classId; }
    int GetClassId() const { return m_iClassId; }
    void SetJsonMsg(const std::string& json) { m_sJson = json; }
    const std::string& GetJsonMsg() const { return m_sJson; }

private:
    using CPokerSharedNotification::CPokerSharedNotification;
    int m_iClassId = 0;
    std::string m_sJson;
};
