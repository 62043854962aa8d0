#pragma once

// The player's free blinds at a table: the counts the seats show and the
// confirmation of the free blinds just used.

#include "PokerCommon/Records/SBalanceUpdateData.h"
#include "notifications/TableMessages/CTableMessageFamily.h"

#include <string>

namespace FreeBlindsTableIds {
constexpr EPokerNotifications UpdateFreeBlinds = EPokerNotifications(534);
constexpr EPokerNotifications FreeBlindsBalanceUpdate = EPokerNotifications(535);
} // namespace FreeBlindsTableIds

POKER_TABLE_CLASS(CTableUpdateFreeBlindsNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, CountFreeSmallBlinds, 0)
    POKER_TABLE_FIELD(int, CountFreeBigBlinds, 0)
    POKER_TABLE_FIELD(int, CountNewFreeSmallBlinds, 0)
    POKER_TABLE_FIELD(int, CountNewFreeBigBlinds, 0)
    POKER_TABLE_FIELD(int, SelfPlayerIndex, 0)
    POKER_TABLE_FIELD(bool, Initialising, false)
    POKER_TABLE_FIELD(bool, SmallBlindsChanged, false)
    POKER_TABLE_FIELD(bool, BigBlindsChanged, false)
    POKER_TABLE_FIELD(bool, InUseSBAvailable, false)
    POKER_TABLE_FIELD(bool, InUseBBAvailable, false)
    POKER_TABLE_FIELD(int, MinPlayers, 0)
    POKER_TABLE_FIELD(bool, ResetOtherSeats, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableFreeBlindsBalanceUpdateNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(SBalanceUpdateData, BalanceUpdateData, {})
    POKER_TABLE_FIELD(std::string, BigFreeBlind, {})
    POKER_TABLE_FIELD(std::string, SmallFreeBlind, {})
POKER_TABLE_CLASS_END()
