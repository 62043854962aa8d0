// The read-data and send-data id tables of the central handler, and the
// members of their rows that are not built yet.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/DataHandlerTables.h"

#include "PokerCommon/Core/CPokerSharedReadData.h"
#include "PokerCommon/Core/CPokerSharedSendData.h"
#include "PokerCommon/Logging/Log.h"

namespace {

template <class TData>
void LogPendingRow(const char* member, const CPokerSharedPointer<RIraviShareCommunication>& p, const char* what)
{
    auto* data = dynamic_cast<TData*>(p.get());
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: %s [%s] not handled here yet\n", member, what,
        data ? data->GetNotificationIDStr().c_str() : "NULL");
}

} // namespace

const std::vector<SDataHandlerRow>& GetReadDataHandlerRows()
{
    static const std::vector<SDataHandlerRow> rows = {
#define POKER_READ_DATA_HANDLER(id, member, owner) {id, #member, owner, false},
#define POKER_READ_DATA_PENDING(id, member, owner) {id, #member, owner, true},
#include "PokerCommon/CentralHandler/ReadDataHandlerRows.def"
#undef POKER_READ_DATA_HANDLER
#undef POKER_READ_DATA_PENDING
    };
    return rows;
}

const std::vector<SDataHandlerRow>& GetSendDataHandlerRows()
{
    static const std::vector<SDataHandlerRow> rows = {
#define POKER_SEND_DATA_HANDLER(id, member, owner) {id, #member, owner, false},
#define POKER_SEND_DATA_PENDING(id, member, owner) {id, #member, owner, true},
#include "PokerCommon/CentralHandler/SendDataHandlerRows.def"
#undef POKER_SEND_DATA_HANDLER
#undef POKER_SEND_DATA_PENDING
    };
    return rows;
}

void CCommonHandler::InitReadDataHandlers()
{
    // Filled once, before the worker threads exist; read without change afterwards.
#define POKER_READ_DATA_ROW(id, member)                                                                        \
    RegisterReadDataHandler(EPokerReadData(id),                                                                \
                            [this](const CPokerSharedPointer<RIraviShareCommunication>& p) { member(p); });
#define POKER_READ_DATA_HANDLER(id, member, owner) POKER_READ_DATA_ROW(id, member)
#define POKER_READ_DATA_PENDING(id, member, owner) POKER_READ_DATA_ROW(id, member)
#include "PokerCommon/CentralHandler/ReadDataHandlerRows.def"
#undef POKER_READ_DATA_HANDLER
#undef POKER_READ_DATA_PENDING
#undef POKER_READ_DATA_ROW
}

void CCommonHandler::InitSendDataHandlers()
{
#define POKER_SEND_DATA_ROW(id, member)                                                                        \
    RegisterSendDataHandler(EPokerSendData(id),                                                                \
                            [this](const CPokerSharedPointer<RIraviShareCommunication>& p) { member(p); });
#define POKER_SEND_DATA_HANDLER(id, member, owner) POKER_SEND_DATA_ROW(id, member)
#define POKER_SEND_DATA_PENDING(id, member, owner) POKER_SEND_DATA_ROW(id, member)
#include "PokerCommon/CentralHandler/SendDataHandlerRows.def"
#undef POKER_SEND_DATA_HANDLER
#undef POKER_SEND_DATA_PENDING
#undef POKER_SEND_DATA_ROW
}

// Members of rows whose flows are not built yet.
#define POKER_READ_DATA_HANDLER(id, member, owner)
#define POKER_READ_DATA_PENDING(id, member, owner)                                                             \
    void CCommonHandler::member(CPokerSharedPointer<RIraviShareCommunication> p)                              \
    {                                                                                                          \
        LogPendingRow<CPokerSharedReadData>(#member, p, "read");                                               \
    }
#include "PokerCommon/CentralHandler/ReadDataHandlerRows.def"
#undef POKER_READ_DATA_HANDLER
#undef POKER_READ_DATA_PENDING

#define POKER_SEND_DATA_HANDLER(id, member, owner)
#define POKER_SEND_DATA_PENDING(id, member, owner)                                                             \
    void CCommonHandler::member(CPokerSharedPointer<RIraviShareCommunication> p)                              \
    {                                                                                                          \
        LogPendingRow<CPokerSharedSendData>(#member, p, "send");                                               \
    }
#include "PokerCommon/CentralHandler/SendDataHandlerRows.def"
#undef POKER_SEND_DATA_HANDLER
#undef POKER_SEND_DATA_PENDING
