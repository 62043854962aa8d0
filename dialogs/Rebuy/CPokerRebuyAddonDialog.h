#pragma once
// The tournament rebuy (2138) and add-on (2139) dialogs: the player's answer
// to the offer goes to the server from the dialog itself.
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "dialogs/DialogFramework/CPokerWidgetDialogGui.h"

class CRebuyAddonRequestData;

class CPokerRebuyAddonDialog : public CPokerWidgetDialog
{
public:
    CPokerRebuyAddonDialog(RIraviObject* parent, unsigned long long code, int dialogId, bool rebuy);

    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;

protected:
    CPokerWidgetDialogGui* MakeGui() override;

private:
    template <class TSendData>
    void SendAnswer(const CRebuyAddonRequestData& answer);

    bool m_bRebuy;
};

// Answer values: 0 decline (rebuy), 1 cash, 2 loyalty points, 3 and 4 double
// rebuy with cash or points, 100 add-on declined.
class CPokerRebuyAddonDialogGui : public CPokerWidgetDialogGui
{
    Q_OBJECT
public:
    CPokerRebuyAddonDialogGui(RIraviCommandObject* command, bool rebuy);

    int GetSelectedAnswer() const { return m_iSelectedAnswer; }

public slots:
    // An option picked in the body.
    void slotRebuyItemClicked(int answer);

protected:
    void HandleCreatePokerDialogNotification(const CCreatePokerDialogNotification& request) override;
    void ProcessDialogResult(int button) override;

private:
    bool IsOffered(int answer) const;
    void SendAnswer(int answer);

    bool m_bRebuy;
    long long m_llTournamentCode = 0;
    long long m_llRegistrationCode = 0;
    bool m_bCashAllowed = false;
    bool m_bPointsAllowed = false;
    bool m_bDoubleRebuyEnabled = false;
    bool m_bFromServerEvent = false;
    int m_iSelectedAnswer = -3;
};
