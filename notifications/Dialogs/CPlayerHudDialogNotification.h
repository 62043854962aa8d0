#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// The table's player HUD requests to its dialog manager: open (801) or close
// (805) the HUD of a seat, or all of them; and the manager's question back
// whether a HUD of that seat may be opened (802).
class CPlayerHudDialogNotification : public CPokerSharedNotification
{
public:
    static CPlayerHudDialogNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPlayerHudDialogNotification(id, type, code);
    }
    static void Destruct(CPlayerHudDialogNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPlayerHudDialogNotification"; }

    int GetSeatIndex() const { return m_iSeatIndex; }
    void SetSeatIndex(int seat) { m_iSeatIndex = seat; }
    bool GetAllDialogs() const { return m_bAllDialogs; }
    void SetAllDialogs(bool all) { m_bAllDialogs = all; }

protected:
    CPlayerHudDialogNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    int m_iSeatIndex = -1;
    bool m_bAllDialogs = false;
};
