#pragma once

#include "notifications/ModuleTree/CPokerModule.h"

// The main lobby window module (type 2), thread context of its subtree's
// GUI commands.
class CMainLobby : public CPokerModule
{
public:
    CMainLobby(RIraviObject* parent, unsigned long long code);

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
};
