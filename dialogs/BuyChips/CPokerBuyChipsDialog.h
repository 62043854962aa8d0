#pragma once
// The buy chips dialog (type 2037): the amount a player brings to a cash
// table, between the table's limits, from the balance or a ticket.
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"

class CPokerBuyChipsDialog : public CPokerWidgetDialog
{
public:
    CPokerBuyChipsDialog(RIraviObject* parent, unsigned long long code, int dialogId);

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;

    bool IsFirstBuyIn() const { return m_bIsFirstBuyIn; }

protected:
    CPokerWidgetDialogGui* MakeGui() override;

private:
    bool m_bIsFirstBuyIn = false;
};
