#pragma once

// What the action panel sends up to its table window.

#include "notifications/TableMessages/CTableMessageFamily.h"

#include <string>

namespace ActionPanelIds {
constexpr EPokerNotifications SendDebugString = EPokerNotifications(88);
constexpr EPokerNotifications UseTimebankRequest = EPokerNotifications(442);
constexpr EPokerNotifications ActionButton = EPokerNotifications(650);
} // namespace ActionPanelIds

// The player's choice for the server's request to act.
POKER_TABLE_CLASS(CTableActionButtonNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, ButtonAction, -1)
    POKER_TABLE_FIELD(int, ActionSequence, -1)
    POKER_TABLE_FIELD(long long, ActionAmount, 0)
POKER_TABLE_CLASS_END()

// The player pressed the time bank button.
POKER_TABLE_CLASS(CUseTimebankRequestNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

// A line for the server's client-side trace.
POKER_TABLE_CLASS(CPokerSendDebugStringToServer, CPokerSharedNotification)
    POKER_TABLE_FIELD(std::string, DebugString, {})
POKER_TABLE_CLASS_END()

namespace ActionPanelIds {
constexpr EPokerNotifications PreAction = EPokerNotifications(652);
} // namespace ActionPanelIds

// A pre-action ticked (or cleared) before the player's turn.
POKER_TABLE_CLASS(CTablePSOBNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(bool, Checked, false)
    POKER_TABLE_FIELD(int, ButtonAction, -1)
    POKER_TABLE_FIELD(long long, ActionAmount, 0)
POKER_TABLE_CLASS_END()

namespace ActionPanelIds {
constexpr EPokerNotifications CommonButtonAction = EPokerNotifications(654);
} // namespace ActionPanelIds

// The wait-for-big-blind option toggled (action 52).
POKER_TABLE_CLASS(CTableCommonButtonActionNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(bool, Checked, false)
    POKER_TABLE_FIELD(int, Action, -1)
POKER_TABLE_CLASS_END()
