#include "PokerCommon/CommandHandlers/ServerHandlerRegistry.h"

#include "PokerCommon/CommandHandlers/CPendingCommandHandler.h"
#include "PokerCommon/CommandHandlers/ServerHandlerMessages.h"
#include "PokerCommon/CommandHandlers/Session/CPokerAliveTimeOutPingHandler.h"
#include "PokerCommon/CommandHandlers/Session/CPokerRegisterClientResponseHandler.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Table/CPlayerNotesHandlers.h"
#include "PokerCommon/CommandHandlers/Table/CTableFeatureHandlers.h"
#include "PokerCommon/CommandHandlers/Table/CTableSeatHandlers.h"
#include "PokerCommon/CommandHandlers/Tournament/CTournamentBreakWaitingForTablesEventHandler.h"

#include <algorithm>

namespace {

namespace gen = ::com::corvalde::poker::protocols::generated;

constexpr bool Built = true;
constexpr bool Pending = false;
constexpr EServerHandlerRoute Plain = EServerHandlerRoute::Plain;
constexpr EServerHandlerRoute TableWrapper = EServerHandlerRoute::TableWrapper;
constexpr EServerHandlerRoute FromWrapper = EServerHandlerRoute::FromWrapper;
constexpr EServerHandlerRoute Own = EServerHandlerRoute::Own;

constexpr SServerHandlerRow s_aRows[] = {
#define POKER_SERVER_HANDLER(id, message, handler, route, owner, state) \
    {id, #message, #handler, route, #owner, state},
#include "PokerCommon/CommandHandlers/ServerHandlerRegistry.inc"
#undef POKER_SERVER_HANDLER
};

constexpr bool RowsAscending()
{
    for (size_t i = 1; i < std::size(s_aRows); ++i)
        if (s_aRows[i - 1].iClassId >= s_aRows[i].iClassId)
            return false;
    return true;
}
static_assert(RowsAscending(), "registry rows must be unique and in class-id order");

// One maker per (route, state); a Pending row gets a placeholder.
#define POKER_MAKE_Plain_Built(message, handler, row) new handler()
#define POKER_MAKE_Own_Built(message, handler, row) new handler()
#define POKER_MAKE_FromWrapper_Built(message, handler, row) new handler()
#define POKER_MAKE_TableWrapper_Built(message, handler, row) new CPokerBaseCommandHandlerToTable<gen::message>()
#define POKER_MAKE_Plain_Pending(message, handler, row) new CPendingCommandHandler(row)
#define POKER_MAKE_Own_Pending(message, handler, row) new CPendingCommandHandler(row)
#define POKER_MAKE_FromWrapper_Pending(message, handler, row) new CPendingToTableHandler<gen::message>(row)

} // namespace

namespace ServerHandlerRegistry {

std::span<const SServerHandlerRow> Rows()
{
    return s_aRows;
}

const SServerHandlerRow* Find(int classId)
{
    const auto* end = std::end(s_aRows);
    const auto* it = std::lower_bound(std::begin(s_aRows), end, classId,
                                      [](const SServerHandlerRow& row, int id) { return row.iClassId < id; });
    return it != end && it->iClassId == classId ? it : nullptr;
}

void Fill(TServerHandlerMap& registry)
{
    size_t index = 0;
#define POKER_SERVER_HANDLER(id, message, handler, route, owner, state)                                   \
    {                                                                                                      \
        const SServerHandlerRow& row = s_aRows[index++];                                                   \
        registry[id] = CPokerSharedPointer<CPokerBaseCommandHandler>(POKER_MAKE_##route##_##state(message, \
                                                                                                  handler, \
                                                                                                  row));   \
    }
#include "PokerCommon/CommandHandlers/ServerHandlerRegistry.inc"
#undef POKER_SERVER_HANDLER
}

} // namespace ServerHandlerRegistry
