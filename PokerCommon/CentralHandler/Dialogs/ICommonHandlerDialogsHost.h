#pragma once
// What the central handler's dialog operations need of the central handler.
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/EPokerModules.h"
#include "PokerCommon/Core/RIraviShareCommunication.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"

class ICommonHandlerDialogsHost
{
public:
    virtual ~ICommonHandlerDialogsHost() = default;

    // Places a dialog request relative to the main lobby.
    virtual void CalculateDialogPosition(CPokerSharedPointer<RIraviShareCommunication> dialog) = 0;
    // Delivers to the module registered under (type, code); false when none.
    virtual bool NotifyModule(CPokerSharedPointer<RIraviShareCommunication> p, EPokerModules type, long long code,
                              bool queued) = 0;
    // The data store, locked while the guard lives.
    virtual CPDataHolder GetDataHolder() = 0;
};
