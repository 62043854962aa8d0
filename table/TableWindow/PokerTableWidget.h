#pragma once

#include "PokerCommon/Core/RIraviObject.h"

// Entry of the library for the module loader.
namespace PokerTableWidget
{
// A new table window module for the table code, owned by the caller.
RIraviObject* getBaseModule(RIraviObject* parent, unsigned long long code);
void destroyBaseModule(RIraviObject* module);
} // namespace PokerTableWidget
