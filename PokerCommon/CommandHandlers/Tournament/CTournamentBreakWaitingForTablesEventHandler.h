#pragma once

#include "PokerCommon/CommandHandlers/CPokerBaseCommandHandler.h"

// TournamentBreakWaitingForTablesEvent (20032): the break waits for the
// tournament's other tables. The one message names several tables, so the
// handler hands it to each open one itself.
class CTournamentBreakWaitingForTablesEventHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon>) override {}
    // kDeliveredByHandler once the tournament is known, else -1.
    long long HandleToTable(CPokerSharedPointer<CProtoLayerCommon> message) override;
};
