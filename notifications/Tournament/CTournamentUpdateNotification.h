#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

#include <string>
#include <vector>

// Tournaments whose rows the lists of the player's tournaments redraw (id 101).
class CTournamentUpdateNotification : public CPokerSharedNotification
{
public:
    static CTournamentUpdateNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CTournamentUpdateNotification(id, type, code);
    }
    static void Destruct(CTournamentUpdateNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CTournamentUpdateNotification"; }

    const std::string& GetRequestId() const { return m_sRequestId; }
    void SetRequestId(const std::string& id) { m_sRequestId = id; }
    const std::vector<long long>& GetContainers() const { return m_vecContainers; }
    void AddContainer(long long code) { m_vecContainers.push_back(code); }

protected:
    CTournamentUpdateNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::string m_sRequestId;
    std::vector<long long> m_vecContainers;
};
