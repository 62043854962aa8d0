#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

#include <string>

// Asks an open table window to sit the player down at a seat (410).
class CSitDownRequestDataNotification : public CPokerSharedNotification
{
public:
    CSitDownRequestDataNotification() : CPokerSharedNotification(EPokerNotifications(410), EPokerModules(-1), 0) {}
    std::string GetNotificationIDStr() const override { return "CSitDownRequestDataNotification"; }
    int GetSeatIndex() const { return m_iSeatIndex; }
    void SetSeatIndex(int seat) { m_iSeatIndex = seat; }

private:
    int m_iSeatIndex = 0;
};

// How a table window was joined (417); the window asks for the six-plus
// confirmation when the flag is set and the table plays that game.
class CJoinTableTypeNotification : public CPokerSharedNotification
{
public:
    CJoinTableTypeNotification() : CPokerSharedNotification(EPokerNotifications(417), EPokerModules(-1), 0) {}
    std::string GetNotificationIDStr() const override { return "CJoinTableTypeNotification"; }
    int GetJoinTableType() const { return m_iJoinType; }
    void SetJoinTableType(int type) { m_iJoinType = type; }
    bool GetCheckSixPlus() const { return m_bCheckSixPlus; }
    void SetCheckSixPlus(bool check) { m_bCheckSixPlus = check; }

private:
    int m_iJoinType = -1;
    bool m_bCheckSixPlus = false;
};
