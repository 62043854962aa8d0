#pragma once

#include "notifications/ModuleTree/CPokerModule.h"

// A tournament lobby window module (type 1000) for one tournament code.
class CTournamentLobbyWindow : public CPokerModule
{
public:
    CTournamentLobbyWindow(RIraviObject* parent, unsigned long long code);

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
};
