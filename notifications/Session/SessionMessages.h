#pragma once

// The session's message classes, made from the table SessionMessages.def.

#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CPokerDialogCloseNotification.h"
#include "notifications/Dialogs/CPokerOpenErrorDialogNotification.h"
#include "notifications/DataObjects/ReadDataClasses.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/MessageClass/PokerMessageClass.h"
#include "notifications/Session/SessionRecords.h"
#include "PokerCommon/Records/CLoginSupportedCasino.h"

namespace SessionMessages {
inline CLoginSupportedCasino WithoutCredentials(const CLoginSupportedCasino& casino)
{
    return casino.WithoutCredentials();
}
} // namespace SessionMessages

#include "notifications/Session/SessionMessages.def"
