#pragma once

#include "notifications/ModuleTree/CPokerModule.h"

// The dialog manager module (type 2035, code 0).
class CPokerDialogManager : public CPokerModule
{
public:
    CPokerDialogManager(RIraviObject* parent, unsigned long long code);

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
};
