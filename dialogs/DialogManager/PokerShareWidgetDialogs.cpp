#include "dialogs/DialogManager/PokerShareWidgetDialogs.h"

#include "dialogs/DialogManager/CPokerDialogManager.h"

namespace PokerShareWidgetDialogs
{
RIraviObject* getBaseModule(RIraviObject* parent, unsigned long long code)
{
    // The lobby's manager is always code 0 and no tournament table.
    (void)code;
    return new CPokerDialogManager(parent, 0, false);
}

// The module ends with its last shared pointer.
void destroyBaseModule(RIraviObject*) {}
} // namespace PokerShareWidgetDialogs
