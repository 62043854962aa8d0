#pragma once

#include "notifications/ModuleTree/CPokerTableModule.h"

// A table window module: cash (300), fast-fold (325) or the hand replayer's
// table (126). It starts as type 300; the central handler sets the real one.
class CMainTableWindow : public CPokerTableModule
{
public:
    CMainTableWindow(RIraviObject* parent, unsigned long long code);

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
    void SetSubscribers() override;
};
