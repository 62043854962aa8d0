#pragma once

#include "PokerCommon/Core/RIraviObject.h"

// Entry of the library for the module loader.
namespace HelpWindowWidget
{
// A new help window module, owned by the caller.
RIraviObject* getBaseModule(RIraviObject* parent, long long code);
void destroyBaseModule(RIraviObject* module);
} // namespace HelpWindowWidget
