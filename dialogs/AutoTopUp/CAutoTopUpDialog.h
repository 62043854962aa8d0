#pragma once
// The auto top-up settings dialog (type 2073): to which amount and when the
// client tops the player's stack up at a cash table.
#include "dialogs/AutoTopUp/CAutoTopUpDialogData.h"
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "dialogs/DialogFramework/CPokerWidgetDialogGui.h"

#include <QPointer>

class CAutoTopUpDialog : public CPokerWidgetDialog
{
public:
    CAutoTopUpDialog(RIraviObject* parent, int dialogId);

protected:
    CPokerWidgetDialogGui* MakeGui() override;
};

class CAutoTopUpDialogDesktopQMLGui : public CPokerWidgetDialogGui
{
    Q_OBJECT
public:
    explicit CAutoTopUpDialogDesktopQMLGui(RIraviCommandObject* command);

    CAutoTopUpDialogData* GetData() const { return m_pData; }
    // The result's parameters from the options shown; the custom amount is
    // held between the field's bounds.
    static TParams SettingsFrom(const CAutoTopUpDialogData& data);
    // The options shown from the stored settings.
    static void Fill(CAutoTopUpDialogData& data, const TParams& params);

public slots:
    void slotNoLimitSetupChecked(bool checked);
    void slotNoLimitTableMinClicked();
    void slotNoLimitTableMaxClicked();
    void slotNoLimitInitBuyinClicked();
    void slotNoLimitCustomBBClicked();
    void slotOutOfChipsClicked();
    void slotFallBelowStackClicked();
    void slotLessThanInitBuyinClicked();
    void slotNoLimitTextFieldEntered(QString text);
    void slotLessThanPercentClicked(QString text, int percent);

protected:
    bool SetBodyQmlUrl() override;
    void LoadBody() override;
    void SuspendDialogCommunication() override;
    TParams ResultParams(int button) const override;

private:
    void SelectAmount(int which);
    void SelectWhen(int which);

    QPointer<CAutoTopUpDialogData> m_pData;
};
