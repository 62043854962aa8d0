#include "PokerCommon/CommandHandlers/Session/CPokerRegisterClientResponseHandler.h"

#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/Logging/Log.h"

namespace {
constexpr int kRegisterClientRequestClassId = 50001;
}

void CPokerRegisterClientResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    if (!message || !CCommonHandler::HasInstance())
        return;
    CCommonHandler* handler = CCommonHandler::GetInstance();
    handler->RemoveMessageSendOnTimer(kRegisterClientRequestClassId);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: client registered\n", "CPokerRegisterClientResponseHandler");
    // The flag first: a table message arriving meanwhile goes straight to the
    // server queue instead of behind the held ones.
    handler->SetClientRegistered(true);
    handler->LoadWaitingTableMsgInQueue();
}
