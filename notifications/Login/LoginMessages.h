#pragma once

// The login window's message classes, made from the table LoginMessages.def.

#include "notifications/MessageClass/PokerMessageClass.h"

#include "notifications/Login/LoginMessages.def"
