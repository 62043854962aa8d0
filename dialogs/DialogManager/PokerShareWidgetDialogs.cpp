#include "dialogs/DialogManager/PokerShareWidgetDialogs.h"

#include "dialogs/DialogManager/CPokerDialogManager.h"

namespace PokerShareWidgetDialogs
{
RIraviObject* getBaseModule(RIraviObject* parent, unsigned long long code)
{
    // There is one dialog manager: the code is not used.
    (void)code;
    return new CPokerDialogManager(parent, 0);
}

// The module ends with its last shared pointer.
void destroyBaseModule(RIraviObject*) {}
} // namespace PokerShareWidgetDialogs
