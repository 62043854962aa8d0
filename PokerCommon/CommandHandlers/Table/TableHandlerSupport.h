#pragma once

// What the table message handlers of the central handler share.

#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/Logging/Log.h"

namespace TableHandlerSupport {

using TMessage = CPokerSharedPointer<CProtoLayerCommon>;
using TShared = CPokerSharedPointer<RIraviShareCommunication>;

// The central handler, or null once it is gone.
inline CCommonHandler* Central()
{
    return CCommonHandler::HasInstance() ? CCommonHandler::GetInstance() : nullptr;
}

inline void LogEnter(const char* name = "Handle")
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", name);
}

} // namespace TableHandlerSupport
