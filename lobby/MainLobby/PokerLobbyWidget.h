#pragma once

#include "PokerCommon/Core/RIraviObject.h"

// Entry of the lobby library: the one main lobby of the run.
namespace PokerLobbyWidget
{
// The main lobby, made with parent and code on the first call; the same
// module afterwards. The library keeps a reference to it.
RIraviObject* getBaseModule(RIraviObject* parent, unsigned long long code);
// The same module with its ownership shared with the library's reference.
CPokerSharedPointer<RIraviObject> getSharedBaseModule(RIraviObject* parent, unsigned long long code);
// Drops the library's reference, so the module ends with its last holder.
void destroyBaseModule(RIraviObject* module);
} // namespace PokerLobbyWidget
