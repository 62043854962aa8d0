#pragma once

#include <string>
#include <vector>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// A window controller is built (id 114): the lobby module starts its thread
// and asks for the URL ids its window needs; a table's layout collects these
// from its areas.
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
    // A window built without some of its named objects still reports, marked
    // failed with their names, so nobody waits for it for ever.
    bool GetFailed() const { return m_bFailed; }
    void SetFailed(bool failed) { m_bFailed = failed; }
    const std::string& GetMissingObjects() const { return m_sMissingObjects; }
    void SetMissingObjects(const std::string& names) { m_sMissingObjects = names; }

protected:
    CPokerGuiInitNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::vector<std::string> m_vecUrlIds;
    bool m_bFailed = false;
    std::string m_sMissingObjects;
};
