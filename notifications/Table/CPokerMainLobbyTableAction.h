#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

#include <string>

// A lobby screen's action on a table row (44): take a seat (8), watch (9),
// take a seat at (17) or watch (19) the best table of the row's group.
class CPokerMainLobbyTableAction : public CPokerSharedNotification
{
public:
    CPokerMainLobbyTableAction(EPokerModules sender, unsigned long long code)
        : CPokerSharedNotification(EPokerNotifications(44), sender, code)
    {
    }
    std::string GetNotificationIDStr() const override { return "CPokerMainLobbyTableAction"; }

    long long GetTableCode() const { return m_llTableCode; }
    void SetTableCode(long long code) { m_llTableCode = code; }
    int GetActionType() const { return m_iActionType; }
    void SetActionType(int type) { m_iActionType = type; }
    const std::string& GetClientTrackingID() const { return m_sClientTrackingId; }
    void SetClientTrackingID(const std::string& id) { m_sClientTrackingId = id; }

private:
    long long m_llTableCode = 0;
    int m_iActionType = 0;
    std::string m_sClientTrackingId;
};
