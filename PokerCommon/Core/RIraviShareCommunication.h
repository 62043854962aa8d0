#pragma once

#include <string>

#include "PokerCommon/Core/SModuleIdentity.h"

// Root of every object that modules, the central handler and GUI controllers
// hand to one another inside a CPokerSharedPointer.
class RIraviShareCommunication
{
public:
    virtual ~RIraviShareCommunication() = default;
    virtual const SModuleIdentity* GetModuleIdentity() const = 0;
    // Name of the concrete class, used in log lines.
    virtual std::string GetNotificationIDStr() const = 0;
};
