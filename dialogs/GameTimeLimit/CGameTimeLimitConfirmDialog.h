#pragma once
// Confirmation of a first weekly playing-time limit (type 2117): OK stays
// disabled for a count-down, so that the limit is not confirmed by reflex.
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "dialogs/DialogFramework/CPokerWidgetDialogGui.h"

class QTimer;

class CGameTimeLimitConfimDialogGUI : public CPokerWidgetDialogGui
{
    Q_OBJECT
public:
    explicit CGameTimeLimitConfimDialogGUI(RIraviCommandObject* command) : CPokerWidgetDialogGui(command) {}

    int GetOkaySecondsLeft() const { return m_iOkaySecondsLeft; }

private slots:
    void slotOkayButtonTimeout();

protected:
    void HandleCreatePokerDialogNotification(const CCreatePokerDialogNotification& request) override;
    void Show(bool start) override;
    void LoadFooter() override;
    void SuspendDialogCommunication() override;
    void ProcessDialogResult(int button) override;

private:
    void UpdateOkButton();

    int m_iOkaySecondsLeft = 10;
    int m_iTimeLimitInSeconds = 0;
    QTimer* m_pOkayTimer = nullptr;
};

class CGameTimeLimitConfirmDialog : public CPokerWidgetDialog
{
public:
    CGameTimeLimitConfirmDialog(RIraviObject* parent, int dialogId, unsigned long long code)
        : CPokerWidgetDialog(parent, dialogId, code)
    {
    }

    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;

protected:
    CPokerWidgetDialogGui* MakeGui() override { return new CGameTimeLimitConfimDialogGUI(this); }
};
