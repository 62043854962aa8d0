#include "table/TableWindow/PokerTableWidget.h"

#include "table/TableWindow/CMainTableWindow.h"

namespace PokerTableWidget
{
RIraviObject* getBaseModule(RIraviObject* parent, unsigned long long code)
{
    return new CMainTableWindow(parent, code);
}

// The module ends with its last shared pointer.
void destroyBaseModule(RIraviObject*) {}
} // namespace PokerTableWidget
