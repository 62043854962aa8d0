#pragma once

#include "PokerCommon/CommandHandlers/CPokerBaseCommandHandler.h"

// The server's alive ping (60005). The server thread answers the ping itself
// before any lookup; this entry answers the same way if it is ever reached.
class CPokerAliveTimeOutPingHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};
