#pragma once

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/RIraviShareCommunication.h"

// Receiver of commands: every module (second base) and every GUI controller.
class RIraviCommandObject
{
public:
    virtual ~RIraviCommandObject() = default;
    // The flag's meaning is fixed by each receiver; the module tree passes
    // false when it hands a GUI command back to the module that issued it.
    virtual void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) = 0;
};

class CPokerCommandObject : public RIraviCommandObject
{
public:
    // The owner's request that the object dispose of itself.
    virtual void Delete() = 0;
};
