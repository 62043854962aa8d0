#pragma once

// The server's action request for a press the panel sent up (650).

#include "notifications/DataObjects/SendDataClasses.h"
#include "table/Actions/ActionPanelNotifications.h"

// Null for the codes the table window answers itself: sit in (9), show or
// muck (33, 34), the on-check folds that ask first (58 to 60), deal me in
// (70) and the next fast-fold hand (73).
CSendActionRequestNotification* MakeActionRequest(const CTableActionButtonNotification& press, EPokerModules type,
                                                  long long tableCode, int handSequence);

// The server's pre-selection request for a ticked pre-action, or the request
// that clears the pre-selection when it was unticked.
CPokerSharedSendData* MakePreActionRequest(const CTablePSOBNotification& choice, EPokerModules type, long long tableCode,
                                           int handSequence);
