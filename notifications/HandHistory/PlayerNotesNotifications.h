#pragma once

// New player notes and note labels are in the store.

#include "notifications/TableMessages/CTableMessageFamily.h"

namespace PlayerNotesIds {
constexpr EPokerNotifications NewNotes = EPokerNotifications(522);
constexpr EPokerNotifications NewLabels = EPokerNotifications(525);
constexpr EPokerNotifications ImportFinished = EPokerNotifications(526);
} // namespace PlayerNotesIds

POKER_TABLE_CLASS(CUpdatePlayerNotesNewDataNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(bool, ClearOldPlayerNotes, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CUpdatePlayerNotesLabelsNewDataNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(bool, ClearOldLabels, false)
    POKER_TABLE_FIELD(long long, EditedLabelId, 0)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CImportPlayerNotesFinishedNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()
