#pragma once
// GUI controller of the buy chips dialog: applies the amount rules to what
// the body shows, follows the player's choices and refuses an OK whose
// amount lies outside the table's limits.
#include "dialogs/BuyChips/CBuyChipsAmounts.h"
#include "dialogs/BuyChips/CPokerBuyChipsDialogBodyData.h"
#include "dialogs/DialogFramework/CPokerWidgetDialogGui.h"

#include <QPointer>
#include <QVariant>

#include <mutex>


class CPokerBuyChipsDialogQMLGUI : public CPokerWidgetDialogGui
{
    Q_OBJECT
public:
    explicit CPokerBuyChipsDialogQMLGUI(RIraviCommandObject* command);

    CPokerBuyChipsDialogBodyData* GetBodyDataObject() const { return m_pBody; }
    const CBuyChipsAmounts& GetAmounts() const { return m_Amounts; }

private slots:
    void slotRealMoneyButtonClicked(bool checked);
    void slotTicketsButtonClicked(bool checked);
    void slotMaximumAmountButtonClicked(bool checked);
    void slotCustomAmountButtonClicked(bool checked);
    void slotCustomAmountChanged(QString text);
    void slotRememberBuyInCheckboxClicked(bool checked);
    void slotAutoTopUpCheckboxClicked(bool checked);
    void slotTicketDropdownItemClicked(QString text, QVariant id);
    void slotSliderValueChanged(QVariant position);
    void slotInputAmountEdited(QString text);
    void slotMinButtonClicked();
    void slotMaxButtonClicked();
    void slotIncreaseAmount();
    void slotDecreaseAmount();
    void slotIncreaseTables();
    void slotDecreaseTables();
    void slotCheckAdvanced();

protected:
    void HandleCreatePokerDialogNotification(const CCreatePokerDialogNotification& request) override;
    void Create() override;
    void Show(bool start) override;
    void SuspendDialogCommunication() override;
    bool SetBodyQmlUrl() override;
    void LoadBody() override;
    void LoadFooter() override;
    std::string GetButtonText(int button) const override;
    bool VerifyContent() override;
    void ProcessButtonClicked(int button) override;
    void ProcessDialogResult(int button) override;
    void ProcessDialogResultError(int button) override;
    TParams ResultParams(int button) const override;

private:
    // Copies the record into the body data object.
    void SetBuyChipsData();
    // The selected amount's texts, slider position and button states.
    void RefreshAmount(bool updateInput);
    std::string Money(long long cents) const;
    void ShowMessageBox(int icon, const std::string& textId);

    std::mutex m_pendingMutex;
    CBuyChipsAmounts m_Pending;
    CBuyChipsAmounts m_Amounts;
    QPointer<CPokerBuyChipsDialogBodyData> m_pBody;
    bool m_bAllowMultipleCentSeparator = false;
};
