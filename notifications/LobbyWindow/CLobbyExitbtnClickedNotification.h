#pragma once

#include <map>
#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// The player asked to leave from the lobby window (id 53); "LogOutOnly" =
// "true" asks for a log-out without closing the client.
class CLobbyExitbtnClickedNotification : public CPokerSharedNotification
{
public:
    static CLobbyExitbtnClickedNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                       unsigned long long code)
    {
        return new CLobbyExitbtnClickedNotification(id, type, code);
    }
    static void Destruct(CLobbyExitbtnClickedNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CLobbyExitbtnClickedNotification"; }

    void AddParam(const std::string& key, const std::string& value) { m_mapParams[key] = value; }
    const std::map<std::string, std::string>& GetParams() const { return m_mapParams; }

protected:
    CLobbyExitbtnClickedNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::map<std::string, std::string> m_mapParams;
};
