#include "PokerCommon/CommandHandlers/CPendingCommandHandler.h"

#include "PokerCommon/CommandHandlers/ServerHandlerRegistry.h"
#include "PokerCommon/Logging/Log.h"

void CPendingCommandHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    LogUnhandled(m_row, message.get());
}

void CPendingCommandHandler::LogUnhandled(const SServerHandlerRow& row, const CProtoLayerCommon* message)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s : classId %d (%s) not handled: %s (%s) is not built yet\n",
        "CPendingCommandHandler", message ? message->GetClassId() : row.iClassId, row.szMessage, row.szHandler,
        row.szOwner);
}
