#pragma once

#include "PokerCommon/CommandHandlers/CPokerBaseCommandHandler.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"

#include <map>
#include <span>

enum class EServerHandlerRoute { Plain, TableWrapper, FromWrapper, Own };

// One row of ServerHandlerRegistry.inc.
struct SServerHandlerRow
{
    int iClassId;
    const char* szMessage;
    const char* szHandler;
    EServerHandlerRoute eRoute;
    const char* szOwner;  // area of the handler class
    bool bBuilt;   // false: a placeholder stands in the registry
};

using TServerHandlerMap = std::map<int, CPokerSharedPointer<CPokerBaseCommandHandler>>;

namespace ServerHandlerRegistry {

// Every row, in class-id order.
std::span<const SServerHandlerRow> Rows();
// The row of a class id, or null.
const SServerHandlerRow* Find(int classId);
// Fills the map with one new handler per row (an entry already there is
// replaced); the map then holds the only reference to each handler.
void Fill(TServerHandlerMap& registry);

} // namespace ServerHandlerRegistry
