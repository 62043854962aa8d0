#pragma once

#include "PokerCommon/Core/RIraviObject.h"

// Entry of the library for the module loader.
namespace PokerShareWidgetDialogs
{
// A new dialog manager module, owned by the caller; always code 0.
RIraviObject* getBaseModule(RIraviObject* parent, unsigned long long code);
void destroyBaseModule(RIraviObject* module);
} // namespace PokerShareWidgetDialogs
