#pragma once

#include "notifications/ModuleTree/CPokerModule.h"

// The help window module (type 2000).
class CHelpWindow : public CPokerModule
{
public:
    CHelpWindow(RIraviObject* parent, unsigned long long code);

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
};
