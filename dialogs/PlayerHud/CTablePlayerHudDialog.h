#pragma once
// The HUD of one seat's player (type 2155), made for the seat the table asked
// for; the manager finds it again by that seat.
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"

class CTablePlayerHudDialog : public CPokerWidgetDialog
{
public:
    CTablePlayerHudDialog(RIraviObject* parent, int dialogId, unsigned long long code, int seatIndex)
        : CPokerWidgetDialog(parent, dialogId, code), m_iSeatIndex(seatIndex)
    {
    }

    int GetSeatIndex() const { return m_iSeatIndex; }

private:
    const int m_iSeatIndex;
};
