#pragma once

#include "PokerCommon/CommandHandlers/CPokerBaseCommandHandler.h"

// The publisher's answer to the client registration (50003): stops the
// repeated registration request and releases the table messages held until
// the client is registered.
class CPokerRegisterClientResponseHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};
