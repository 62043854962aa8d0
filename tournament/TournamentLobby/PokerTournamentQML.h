#pragma once

#include "PokerCommon/Core/RIraviObject.h"

// Entry of the library for the module loader.
namespace PokerTournamentQML
{
// A new tournament lobby module for the tournament code, owned by the caller.
RIraviObject* getBaseModule(RIraviObject* parent, unsigned long long code);
void destroyBaseModule(RIraviObject* module);
} // namespace PokerTournamentQML
