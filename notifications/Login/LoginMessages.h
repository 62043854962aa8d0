#pragma once

// The login window's message classes, made from the table LoginMessages.def.

#include "notifications/MessageClass/PokerMessageClass.h"
// The GUI controller is built and waits for its show order (114): the class
// every window controller reports with.
#include "notifications/LobbyWindow/CPokerGuiInitNotification.h"

#include "notifications/Login/LoginMessages.def"
