#pragma once
// The update checker child of the login module (type 2009). The update check
// itself is not built yet: on its create order the checker lets the login go
// on at once, as a finished check that found nothing to install does.
#include "notifications/ModuleTree/CPokerModule.h"

class CAppUpdateChecker : public CPokerModule
{
public:
    CAppUpdateChecker(RIraviObject* parent, EPokerModules type);

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
};
