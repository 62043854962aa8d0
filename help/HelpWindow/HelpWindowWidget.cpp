#include "help/HelpWindow/HelpWindowWidget.h"

#include "help/HelpWindow/CHelpWindow.h"

namespace HelpWindowWidget
{
RIraviObject* getBaseModule(RIraviObject* parent, long long code)
{
    return new CHelpWindow(parent, static_cast<unsigned long long>(code));
}

// The module ends with its last shared pointer.
void destroyBaseModule(RIraviObject*) {}
} // namespace HelpWindowWidget
