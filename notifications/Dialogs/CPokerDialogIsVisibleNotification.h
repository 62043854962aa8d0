#pragma once

#include <atomic>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// Asks a dialog whether its window is on screen (602); the dialog answers
// during the Notify call.
class CPokerDialogIsVisibleNotification : public CPokerSharedNotification
{
public:
    static CPokerDialogIsVisibleNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                        unsigned long long code)
    {
        return new CPokerDialogIsVisibleNotification(id, type, code);
    }
    static void Destruct(CPokerDialogIsVisibleNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerDialogIsVisibleNotification"; }

    bool GetVisible() const { return m_bVisible; }
    void SetVisible(bool visible) { m_bVisible = visible; }

protected:
    CPokerDialogIsVisibleNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::atomic<bool> m_bVisible{false};
};
