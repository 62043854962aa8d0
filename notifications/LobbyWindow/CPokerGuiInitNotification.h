#pragma once

#include <string>
#include <vector>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// The lobby window is built (id 114): the lobby module starts its thread and
// asks for the URL ids the window needs.
class CPokerGuiInitNotification : public CPokerSharedNotification
{
public:
    static CPokerGuiInitNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerGuiInitNotification(id, type, code);
    }
    static void Destruct(CPokerGuiInitNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerGuiInitNotification"; }

    void AddUrlId(const std::string& urlId) { m_vecUrlIds.push_back(urlId); }
    const std::vector<std::string>& GetUrlIds() const { return m_vecUrlIds; }

protected:
    CPokerGuiInitNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::vector<std::string> m_vecUrlIds;
};
