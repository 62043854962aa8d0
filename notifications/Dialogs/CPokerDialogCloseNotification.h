#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// A dialog asks its manager to close it (603). The sender's module type is
// the dialog id; the dialog id field may name a dialog id or a dialog type.
// The one class of 603, whoever sends it (a dialog, a table window, the
// session handlers).
class CPokerDialogCloseNotification : public CPokerSharedNotification
{
public:
    using TIdEnum = EPokerNotifications;

    static CPokerDialogCloseNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                    unsigned long long code)
    {
        return new CPokerDialogCloseNotification(id, type, code);
    }
    static void Destruct(CPokerDialogCloseNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerDialogCloseNotification"; }

    int GetDialogId() const { return m_iDialogId; }
    void SetDialogId(int id) { m_iDialogId = id; }

protected:
    CPokerDialogCloseNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    int m_iDialogId = 0;
};
