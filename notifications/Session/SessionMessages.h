#pragma once

// The session's message classes, made from the table SessionMessages.def.

#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/MessageClass/PokerMessageClass.h"
#include "notifications/Session/SessionRecords.h"

#include "notifications/Session/SessionMessages.def"
