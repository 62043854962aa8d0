#pragma once

// The table's visual extras: promotional avatar animations, a tournament's
// animated moments and throwables.

#include "notifications/TableMessages/CTableMessageFamily.h"

#include <map>
#include <string>

namespace TableAnimationIds {
constexpr EPokerNotifications PlayThrowable = EPokerNotifications(530);
constexpr EPokerNotifications AnimatedMoments = EPokerNotifications(540);
constexpr EPokerNotifications PromoAvatarTableAnimation = EPokerNotifications(551);
} // namespace TableAnimationIds

// Seat to EPromoAvatarTableAnimationType: 1 win, 2 lose.
using TSeatsTableAnimation = std::map<int, int>;

POKER_TABLE_CLASS(CPromoAvatarTableAnimationNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(TSeatsTableAnimation, SeatsTableAnimation, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableAnimatedMomentsEventNotification, CPokerSharedNotification)
    // AnimatedMomentsType: 1/2 in the money stop/start, 3/4 bubble stop/start; -1 none sent.
    POKER_TABLE_FIELD(int, AnimatedMomentType, -1)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CPlayThrowablesEventNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(std::string, ResourceKey, {})
    POKER_TABLE_FIELD(int, SourceSeatIndex, 0)
    POKER_TABLE_FIELD(int, DestinationSeatIndex, 0)
    POKER_TABLE_FIELD(bool, SelfThrowable, false)
POKER_TABLE_CLASS_END()
