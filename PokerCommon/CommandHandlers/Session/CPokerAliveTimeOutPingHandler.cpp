#include "PokerCommon/CommandHandlers/Session/CPokerAliveTimeOutPingHandler.h"

#include "PokerCommon/CentralHandler/CCommonHandler.h"

void CPokerAliveTimeOutPingHandler::Handle(CPokerSharedPointer<CProtoLayerCommon>)
{
    if (CCommonHandler::HasInstance())
        CCommonHandler::GetInstance()->SendAliveTimeoutPong();
}
