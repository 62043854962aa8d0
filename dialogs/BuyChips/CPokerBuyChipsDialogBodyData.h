#pragma once
// The contract between the buy chips body QML and its controller: what the
// body shows, and the requests it reports. It holds state only; every rule
// lives in the controller. The body makes it as "pokerBuyChipsDialogBodyData".
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

class CPokerBuyChipsDialogBodyData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bIsFunTable READ GetBIsFunTable WRITE SetBIsFunTable NOTIFY bIsFunTableChanged)
    Q_PROPERTY(QString sPlayerBalance READ GetSPlayerBalance WRITE SetSPlayerBalance NOTIFY sPlayerBalanceChanged)
    Q_PROPERTY(QString sMaxBuyIn READ GetSMaxBuyIn WRITE SetSMaxBuyIn NOTIFY sMaxBuyInChanged)
    Q_PROPERTY(QString sMinBuyIn READ GetSMinBuyIn WRITE SetSMinBuyIn NOTIFY sMinBuyInChanged)
    Q_PROPERTY(QString sCustomAmountCurrencySymbol READ GetSCustomAmountCurrencySymbol WRITE SetSCustomAmountCurrencySymbol NOTIFY sCustomAmountCurrencySymbolChanged)
    Q_PROPERTY(double dInputFieldMin READ GetDInputFieldMin WRITE SetDInputFieldMin NOTIFY dInputFieldMinChanged)
    Q_PROPERTY(double dInputFieldMax READ GetDInputFieldMax WRITE SetDInputFieldMax NOTIFY dInputFieldMaxChanged)
    Q_PROPERTY(bool bHideTickets READ GetBHideTickets WRITE SetBHideTickets NOTIFY bHideTicketsChanged)
    Q_PROPERTY(bool bMoneyBalanceEnabled READ GetBMoneyBalanceEnabled WRITE SetBMoneyBalanceEnabled NOTIFY bMoneyBalanceEnabledChanged)
    Q_PROPERTY(bool bTicketBalanceEnabled READ GetBTicketBalanceEnabled WRITE SetBTicketBalanceEnabled NOTIFY bTicketBalanceEnabledChanged)
    Q_PROPERTY(QString sMaximumAllowedAmount READ GetSMaximumAllowedAmount WRITE SetSMaximumAllowedAmount NOTIFY sMaximumAllowedAmountChanged)
    Q_PROPERTY(QString sCustomAmount READ GetSCustomAmount WRITE SetSCustomAmount NOTIFY sCustomAmountChanged)
    Q_PROPERTY(QString sInputAmount READ GetSInputAmount WRITE SetSInputAmount NOTIFY sInputAmountChanged)
    Q_PROPERTY(QString sConvertedCustomAmount READ GetSConvertedCustomAmount WRITE SetSConvertedCustomAmount NOTIFY sConvertedCustomAmountChanged)
    Q_PROPERTY(bool bCustomAmountEnabled READ GetBCustomAmountEnabled WRITE SetBCustomAmountEnabled NOTIFY bCustomAmountEnabledChanged)
    Q_PROPERTY(QString sTicketDropdownText READ GetSTicketDropdownText WRITE SetSTicketDropdownText NOTIFY sTicketDropdownTextChanged)
    Q_PROPERTY(QString sTablesCountDropdownText READ GetSTablesCountDropdownText WRITE SetSTablesCountDropdownText NOTIFY sTablesCountDropdownTextChanged)
    Q_PROPERTY(bool bShowConvertedCustomAmount READ GetBShowConvertedCustomAmount WRITE SetBShowConvertedCustomAmount NOTIFY bShowConvertedCustomAmountChanged)
    Q_PROPERTY(bool bMultipleTables READ GetBMultipleTables WRITE SetBMultipleTables NOTIFY bMultipleTablesChanged)
    Q_PROPERTY(bool bIsSoko READ GetBIsSoko WRITE SetBIsSoko NOTIFY bIsSokoChanged)
    Q_PROPERTY(bool bHideBalance READ GetBHideBalance WRITE SetBHideBalance NOTIFY bHideBalanceChanged)
    Q_PROPERTY(QVariant llPlayerCustomAmount READ GetLlPlayerCustomAmount WRITE SetLlPlayerCustomAmount NOTIFY llPlayerCustomAmountChanged)
    Q_PROPERTY(QVariant llPlayerMinBuyIn READ GetLlPlayerMinBuyIn WRITE SetLlPlayerMinBuyIn NOTIFY llPlayerMinBuyInChanged)
    Q_PROPERTY(QVariant llPlayerMaxBuyIn READ GetLlPlayerMaxBuyIn WRITE SetLlPlayerMaxBuyIn NOTIFY llPlayerMaxBuyInChanged)
    Q_PROPERTY(bool bMoneySliderActive READ GetBMoneySliderActive WRITE SetBMoneySliderActive NOTIFY bMoneySliderActiveChanged)
    Q_PROPERTY(QVariantList listGameTypeTextParams READ GetListGameTypeTextParams WRITE SetListGameTypeTextParams NOTIFY listGameTypeTextParamsChanged)
    Q_PROPERTY(QVariantList listStakesTextParams READ GetListStakesTextParams WRITE SetListStakesTextParams NOTIFY listStakesTextParamsChanged)
    Q_PROPERTY(QString sGameBetType READ GetSGameBetType WRITE SetSGameBetType NOTIFY sGameBetTypeChanged)
    Q_PROPERTY(bool bDisableMinus READ GetBDisableMinus WRITE SetBDisableMinus NOTIFY bDisableMinusChanged)
    Q_PROPERTY(bool bDisablePlus READ GetBDisablePlus WRITE SetBDisablePlus NOTIFY bDisablePlusChanged)
    Q_PROPERTY(bool bAdvancedChecked READ GetBAdvancedChecked WRITE SetBAdvancedChecked NOTIFY bAdvancedCheckedChanged)
    Q_PROPERTY(bool bDisableMinusTables READ GetBDisableMinusTables WRITE SetBDisableMinusTables NOTIFY bDisableMinusTablesChanged)
    Q_PROPERTY(bool bDisablePlusTables READ GetBDisablePlusTables WRITE SetBDisablePlusTables NOTIFY bDisablePlusTablesChanged)
    Q_PROPERTY(bool bAllowMultipleCentSeparator READ GetBAllowMultipleCentSeparator WRITE SetBAllowMultipleCentSeparator NOTIFY bAllowMultipleCentSeparatorChanged)
    Q_PROPERTY(bool bTaxInformationEnabled READ GetBTaxInformationEnabled WRITE SetBTaxInformationEnabled NOTIFY bTaxInformationEnabledChanged)
    Q_PROPERTY(QString sTaxInformation READ GetSTaxInformation WRITE SetSTaxInformation NOTIFY sTaxInformationChanged)
    Q_PROPERTY(bool bRememberBuyInVisible READ GetBRememberBuyInVisible WRITE SetBRememberBuyInVisible NOTIFY bRememberBuyInVisibleChanged)
    Q_PROPERTY(bool bRememberBuyInEnabled READ GetBRememberBuyInEnabled WRITE SetBRememberBuyInEnabled NOTIFY bRememberBuyInEnabledChanged)
    Q_PROPERTY(bool bRememberBuyInChecked READ GetBRememberBuyInChecked WRITE SetBRememberBuyInChecked NOTIFY bRememberBuyInCheckedChanged)
    Q_PROPERTY(bool bAutoTopUpVisible READ GetBAutoTopUpVisible WRITE SetBAutoTopUpVisible NOTIFY bAutoTopUpVisibleChanged)
    Q_PROPERTY(bool bAutoTopUpEnabled READ GetBAutoTopUpEnabled WRITE SetBAutoTopUpEnabled NOTIFY bAutoTopUpEnabledChanged)
    Q_PROPERTY(bool bAutoTopUpChecked READ GetBAutoTopUpChecked WRITE SetBAutoTopUpChecked NOTIFY bAutoTopUpCheckedChanged)
    Q_PROPERTY(bool bRealMoneyChecked READ GetBRealMoneyChecked WRITE SetBRealMoneyChecked NOTIFY bRealMoneyCheckedChanged)
    Q_PROPERTY(bool bTicketChecked READ GetBTicketChecked WRITE SetBTicketChecked NOTIFY bTicketCheckedChanged)
    Q_PROPERTY(bool bMaximumAmountChecked READ GetBMaximumAmountChecked WRITE SetBMaximumAmountChecked NOTIFY bMaximumAmountCheckedChanged)
    Q_PROPERTY(bool bBuyButtonEnabled READ GetBBuyButtonEnabled WRITE SetBBuyButtonEnabled NOTIFY bBuyButtonEnabledChanged)
    Q_PROPERTY(QString sErrorText READ GetSErrorText WRITE SetSErrorText NOTIFY sErrorTextChanged)

public:
    explicit CPokerBuyChipsDialogBodyData(QObject* parent = nullptr) : QObject(parent) {}

    bool GetBIsFunTable() const { return m_bIsFunTable; }
    void SetBIsFunTable(const bool& value)
    {
        if (m_bIsFunTable == value)
            return;
        m_bIsFunTable = value;
        emit bIsFunTableChanged();
    }
    QString GetSPlayerBalance() const { return m_sPlayerBalance; }
    void SetSPlayerBalance(const QString& value)
    {
        if (m_sPlayerBalance == value)
            return;
        m_sPlayerBalance = value;
        emit sPlayerBalanceChanged();
    }
    QString GetSMaxBuyIn() const { return m_sMaxBuyIn; }
    void SetSMaxBuyIn(const QString& value)
    {
        if (m_sMaxBuyIn == value)
            return;
        m_sMaxBuyIn = value;
        emit sMaxBuyInChanged();
    }
    QString GetSMinBuyIn() const { return m_sMinBuyIn; }
    void SetSMinBuyIn(const QString& value)
    {
        if (m_sMinBuyIn == value)
            return;
        m_sMinBuyIn = value;
        emit sMinBuyInChanged();
    }
    QString GetSCustomAmountCurrencySymbol() const { return m_sCustomAmountCurrencySymbol; }
    void SetSCustomAmountCurrencySymbol(const QString& value)
    {
        if (m_sCustomAmountCurrencySymbol == value)
            return;
        m_sCustomAmountCurrencySymbol = value;
        emit sCustomAmountCurrencySymbolChanged();
    }
    double GetDInputFieldMin() const { return m_dInputFieldMin; }
    void SetDInputFieldMin(const double& value)
    {
        if (m_dInputFieldMin == value)
            return;
        m_dInputFieldMin = value;
        emit dInputFieldMinChanged();
    }
    double GetDInputFieldMax() const { return m_dInputFieldMax; }
    void SetDInputFieldMax(const double& value)
    {
        if (m_dInputFieldMax == value)
            return;
        m_dInputFieldMax = value;
        emit dInputFieldMaxChanged();
    }
    bool GetBHideTickets() const { return m_bHideTickets; }
    void SetBHideTickets(const bool& value)
    {
        if (m_bHideTickets == value)
            return;
        m_bHideTickets = value;
        emit bHideTicketsChanged();
    }
    bool GetBMoneyBalanceEnabled() const { return m_bMoneyBalanceEnabled; }
    void SetBMoneyBalanceEnabled(const bool& value)
    {
        if (m_bMoneyBalanceEnabled == value)
            return;
        m_bMoneyBalanceEnabled = value;
        emit bMoneyBalanceEnabledChanged();
    }
    bool GetBTicketBalanceEnabled() const { return m_bTicketBalanceEnabled; }
    void SetBTicketBalanceEnabled(const bool& value)
    {
        if (m_bTicketBalanceEnabled == value)
            return;
        m_bTicketBalanceEnabled = value;
        emit bTicketBalanceEnabledChanged();
    }
    QString GetSMaximumAllowedAmount() const { return m_sMaximumAllowedAmount; }
    void SetSMaximumAllowedAmount(const QString& value)
    {
        if (m_sMaximumAllowedAmount == value)
            return;
        m_sMaximumAllowedAmount = value;
        emit sMaximumAllowedAmountChanged();
    }
    QString GetSCustomAmount() const { return m_sCustomAmount; }
    void SetSCustomAmount(const QString& value)
    {
        if (m_sCustomAmount == value)
            return;
        m_sCustomAmount = value;
        emit sCustomAmountChanged();
    }
    QString GetSInputAmount() const { return m_sInputAmount; }
    void SetSInputAmount(const QString& value)
    {
        if (m_sInputAmount == value)
            return;
        m_sInputAmount = value;
        emit sInputAmountChanged();
    }
    QString GetSConvertedCustomAmount() const { return m_sConvertedCustomAmount; }
    void SetSConvertedCustomAmount(const QString& value)
    {
        if (m_sConvertedCustomAmount == value)
            return;
        m_sConvertedCustomAmount = value;
        emit sConvertedCustomAmountChanged();
    }
    bool GetBCustomAmountEnabled() const { return m_bCustomAmountEnabled; }
    void SetBCustomAmountEnabled(const bool& value)
    {
        if (m_bCustomAmountEnabled == value)
            return;
        m_bCustomAmountEnabled = value;
        emit bCustomAmountEnabledChanged();
    }
    QString GetSTicketDropdownText() const { return m_sTicketDropdownText; }
    void SetSTicketDropdownText(const QString& value)
    {
        if (m_sTicketDropdownText == value)
            return;
        m_sTicketDropdownText = value;
        emit sTicketDropdownTextChanged();
    }
    QString GetSTablesCountDropdownText() const { return m_sTablesCountDropdownText; }
    void SetSTablesCountDropdownText(const QString& value)
    {
        if (m_sTablesCountDropdownText == value)
            return;
        m_sTablesCountDropdownText = value;
        emit sTablesCountDropdownTextChanged();
    }
    bool GetBShowConvertedCustomAmount() const { return m_bShowConvertedCustomAmount; }
    void SetBShowConvertedCustomAmount(const bool& value)
    {
        if (m_bShowConvertedCustomAmount == value)
            return;
        m_bShowConvertedCustomAmount = value;
        emit bShowConvertedCustomAmountChanged();
    }
    bool GetBMultipleTables() const { return m_bMultipleTables; }
    void SetBMultipleTables(const bool& value)
    {
        if (m_bMultipleTables == value)
            return;
        m_bMultipleTables = value;
        emit bMultipleTablesChanged();
    }
    bool GetBIsSoko() const { return m_bIsSoko; }
    void SetBIsSoko(const bool& value)
    {
        if (m_bIsSoko == value)
            return;
        m_bIsSoko = value;
        emit bIsSokoChanged();
    }
    bool GetBHideBalance() const { return m_bHideBalance; }
    void SetBHideBalance(const bool& value)
    {
        if (m_bHideBalance == value)
            return;
        m_bHideBalance = value;
        emit bHideBalanceChanged();
    }
    QVariant GetLlPlayerCustomAmount() const { return m_llPlayerCustomAmount; }
    void SetLlPlayerCustomAmount(const QVariant& value)
    {
        if (m_llPlayerCustomAmount == value)
            return;
        m_llPlayerCustomAmount = value;
        emit llPlayerCustomAmountChanged();
    }
    QVariant GetLlPlayerMinBuyIn() const { return m_llPlayerMinBuyIn; }
    void SetLlPlayerMinBuyIn(const QVariant& value)
    {
        if (m_llPlayerMinBuyIn == value)
            return;
        m_llPlayerMinBuyIn = value;
        emit llPlayerMinBuyInChanged();
    }
    QVariant GetLlPlayerMaxBuyIn() const { return m_llPlayerMaxBuyIn; }
    void SetLlPlayerMaxBuyIn(const QVariant& value)
    {
        if (m_llPlayerMaxBuyIn == value)
            return;
        m_llPlayerMaxBuyIn = value;
        emit llPlayerMaxBuyInChanged();
    }
    bool GetBMoneySliderActive() const { return m_bMoneySliderActive; }
    void SetBMoneySliderActive(const bool& value)
    {
        if (m_bMoneySliderActive == value)
            return;
        m_bMoneySliderActive = value;
        emit bMoneySliderActiveChanged();
    }
    QVariantList GetListGameTypeTextParams() const { return m_listGameTypeTextParams; }
    void SetListGameTypeTextParams(const QVariantList& value)
    {
        if (m_listGameTypeTextParams == value)
            return;
        m_listGameTypeTextParams = value;
        emit listGameTypeTextParamsChanged();
    }
    QVariantList GetListStakesTextParams() const { return m_listStakesTextParams; }
    void SetListStakesTextParams(const QVariantList& value)
    {
        if (m_listStakesTextParams == value)
            return;
        m_listStakesTextParams = value;
        emit listStakesTextParamsChanged();
    }
    QString GetSGameBetType() const { return m_sGameBetType; }
    void SetSGameBetType(const QString& value)
    {
        if (m_sGameBetType == value)
            return;
        m_sGameBetType = value;
        emit sGameBetTypeChanged();
    }
    bool GetBDisableMinus() const { return m_bDisableMinus; }
    void SetBDisableMinus(const bool& value)
    {
        if (m_bDisableMinus == value)
            return;
        m_bDisableMinus = value;
        emit bDisableMinusChanged();
    }
    bool GetBDisablePlus() const { return m_bDisablePlus; }
    void SetBDisablePlus(const bool& value)
    {
        if (m_bDisablePlus == value)
            return;
        m_bDisablePlus = value;
        emit bDisablePlusChanged();
    }
    bool GetBAdvancedChecked() const { return m_bAdvancedChecked; }
    void SetBAdvancedChecked(const bool& value)
    {
        if (m_bAdvancedChecked == value)
            return;
        m_bAdvancedChecked = value;
        emit bAdvancedCheckedChanged();
    }
    bool GetBDisableMinusTables() const { return m_bDisableMinusTables; }
    void SetBDisableMinusTables(const bool& value)
    {
        if (m_bDisableMinusTables == value)
            return;
        m_bDisableMinusTables = value;
        emit bDisableMinusTablesChanged();
    }
    bool GetBDisablePlusTables() const { return m_bDisablePlusTables; }
    void SetBDisablePlusTables(const bool& value)
    {
        if (m_bDisablePlusTables == value)
            return;
        m_bDisablePlusTables = value;
        emit bDisablePlusTablesChanged();
    }
    bool GetBAllowMultipleCentSeparator() const { return m_bAllowMultipleCentSeparator; }
    void SetBAllowMultipleCentSeparator(const bool& value)
    {
        if (m_bAllowMultipleCentSeparator == value)
            return;
        m_bAllowMultipleCentSeparator = value;
        emit bAllowMultipleCentSeparatorChanged();
    }
    bool GetBTaxInformationEnabled() const { return m_bTaxInformationEnabled; }
    void SetBTaxInformationEnabled(const bool& value)
    {
        if (m_bTaxInformationEnabled == value)
            return;
        m_bTaxInformationEnabled = value;
        emit bTaxInformationEnabledChanged();
    }
    QString GetSTaxInformation() const { return m_sTaxInformation; }
    void SetSTaxInformation(const QString& value)
    {
        if (m_sTaxInformation == value)
            return;
        m_sTaxInformation = value;
        emit sTaxInformationChanged();
    }
    bool GetBRememberBuyInVisible() const { return m_bRememberBuyInVisible; }
    void SetBRememberBuyInVisible(const bool& value)
    {
        if (m_bRememberBuyInVisible == value)
            return;
        m_bRememberBuyInVisible = value;
        emit bRememberBuyInVisibleChanged();
    }
    bool GetBRememberBuyInEnabled() const { return m_bRememberBuyInEnabled; }
    void SetBRememberBuyInEnabled(const bool& value)
    {
        if (m_bRememberBuyInEnabled == value)
            return;
        m_bRememberBuyInEnabled = value;
        emit bRememberBuyInEnabledChanged();
    }
    bool GetBRememberBuyInChecked() const { return m_bRememberBuyInChecked; }
    void SetBRememberBuyInChecked(const bool& value)
    {
        if (m_bRememberBuyInChecked == value)
            return;
        m_bRememberBuyInChecked = value;
        emit bRememberBuyInCheckedChanged();
    }
    bool GetBAutoTopUpVisible() const { return m_bAutoTopUpVisible; }
    void SetBAutoTopUpVisible(const bool& value)
    {
        if (m_bAutoTopUpVisible == value)
            return;
        m_bAutoTopUpVisible = value;
        emit bAutoTopUpVisibleChanged();
    }
    bool GetBAutoTopUpEnabled() const { return m_bAutoTopUpEnabled; }
    void SetBAutoTopUpEnabled(const bool& value)
    {
        if (m_bAutoTopUpEnabled == value)
            return;
        m_bAutoTopUpEnabled = value;
        emit bAutoTopUpEnabledChanged();
    }
    bool GetBAutoTopUpChecked() const { return m_bAutoTopUpChecked; }
    void SetBAutoTopUpChecked(const bool& value)
    {
        if (m_bAutoTopUpChecked == value)
            return;
        m_bAutoTopUpChecked = value;
        emit bAutoTopUpCheckedChanged();
    }
    bool GetBRealMoneyChecked() const { return m_bRealMoneyChecked; }
    void SetBRealMoneyChecked(const bool& value)
    {
        if (m_bRealMoneyChecked == value)
            return;
        m_bRealMoneyChecked = value;
        emit bRealMoneyCheckedChanged();
    }
    bool GetBTicketChecked() const { return m_bTicketChecked; }
    void SetBTicketChecked(const bool& value)
    {
        if (m_bTicketChecked == value)
            return;
        m_bTicketChecked = value;
        emit bTicketCheckedChanged();
    }
    bool GetBMaximumAmountChecked() const { return m_bMaximumAmountChecked; }
    void SetBMaximumAmountChecked(const bool& value)
    {
        if (m_bMaximumAmountChecked == value)
            return;
        m_bMaximumAmountChecked = value;
        emit bMaximumAmountCheckedChanged();
    }
    bool GetBBuyButtonEnabled() const { return m_bBuyButtonEnabled; }
    void SetBBuyButtonEnabled(const bool& value)
    {
        if (m_bBuyButtonEnabled == value)
            return;
        m_bBuyButtonEnabled = value;
        emit bBuyButtonEnabledChanged();
    }
    QString GetSErrorText() const { return m_sErrorText; }
    void SetSErrorText(const QString& value)
    {
        if (m_sErrorText == value)
            return;
        m_sErrorText = value;
        emit sErrorTextChanged();
    }

signals:
    void bIsFunTableChanged();
    void sPlayerBalanceChanged();
    void sMaxBuyInChanged();
    void sMinBuyInChanged();
    void sCustomAmountCurrencySymbolChanged();
    void dInputFieldMinChanged();
    void dInputFieldMaxChanged();
    void bHideTicketsChanged();
    void bMoneyBalanceEnabledChanged();
    void bTicketBalanceEnabledChanged();
    void sMaximumAllowedAmountChanged();
    void sCustomAmountChanged();
    void sInputAmountChanged();
    void sConvertedCustomAmountChanged();
    void bCustomAmountEnabledChanged();
    void sTicketDropdownTextChanged();
    void sTablesCountDropdownTextChanged();
    void bShowConvertedCustomAmountChanged();
    void bMultipleTablesChanged();
    void bIsSokoChanged();
    void bHideBalanceChanged();
    void llPlayerCustomAmountChanged();
    void llPlayerMinBuyInChanged();
    void llPlayerMaxBuyInChanged();
    void bMoneySliderActiveChanged();
    void listGameTypeTextParamsChanged();
    void listStakesTextParamsChanged();
    void sGameBetTypeChanged();
    void bDisableMinusChanged();
    void bDisablePlusChanged();
    void bAdvancedCheckedChanged();
    void bDisableMinusTablesChanged();
    void bDisablePlusTablesChanged();
    void bAllowMultipleCentSeparatorChanged();
    void bTaxInformationEnabledChanged();
    void sTaxInformationChanged();
    void bRememberBuyInVisibleChanged();
    void bRememberBuyInEnabledChanged();
    void bRememberBuyInCheckedChanged();
    void bAutoTopUpVisibleChanged();
    void bAutoTopUpEnabledChanged();
    void bAutoTopUpCheckedChanged();
    void bRealMoneyCheckedChanged();
    void bTicketCheckedChanged();
    void bMaximumAmountCheckedChanged();
    void bBuyButtonEnabledChanged();
    void sErrorTextChanged();
    // Requests of the body.
    void signalRealMoneyButtonClicked(bool checked);
    void signalTicketsButtonClicked(bool checked);
    void signalMaximumAmountButtonClicked(bool checked);
    void signalCustomAmountButtonClicked(bool checked);
    void signalCustomAmountChanged(QString text);
    void signalRememberBuyInCheckboxClicked(bool checked);
    void signalAutoTopUpCheckboxClicked(bool checked);
    void signalOpenAutoTopUp();
    void signalTicketDropdownItemClicked(QString text, QVariant id);
    void signalTablesCountItemClicked(QString text, QVariant value);
    void signalSliderValueChanged(QVariant position);
    void signalInputAmountEdited(QString text);
    void signalMinButtonClicked();
    void signalMaxButtonClicked();
    void signalIncreaseAmount();
    void signalDecreaseAmount();
    void signalCheckAdvanced();
    void signalIncreaseTables();
    void signalDecreaseTables();
    void signalSelectPrevousMethod();
    void signalSelectNextMethod();

private:
    bool m_bIsFunTable{false};
    QString m_sPlayerBalance;
    QString m_sMaxBuyIn;
    QString m_sMinBuyIn;
    QString m_sCustomAmountCurrencySymbol;
    double m_dInputFieldMin{0};
    double m_dInputFieldMax{0};
    bool m_bHideTickets{false};
    bool m_bMoneyBalanceEnabled{false};
    bool m_bTicketBalanceEnabled{false};
    QString m_sMaximumAllowedAmount;
    QString m_sCustomAmount;
    QString m_sInputAmount;
    QString m_sConvertedCustomAmount;
    bool m_bCustomAmountEnabled{false};
    QString m_sTicketDropdownText;
    QString m_sTablesCountDropdownText;
    bool m_bShowConvertedCustomAmount{false};
    bool m_bMultipleTables{false};
    bool m_bIsSoko{false};
    bool m_bHideBalance{false};
    QVariant m_llPlayerCustomAmount{0};
    QVariant m_llPlayerMinBuyIn{0};
    QVariant m_llPlayerMaxBuyIn{0};
    bool m_bMoneySliderActive{true};
    QVariantList m_listGameTypeTextParams;
    QVariantList m_listStakesTextParams;
    QString m_sGameBetType;
    bool m_bDisableMinus{false};
    bool m_bDisablePlus{false};
    bool m_bAdvancedChecked{false};
    bool m_bDisableMinusTables{false};
    bool m_bDisablePlusTables{false};
    bool m_bAllowMultipleCentSeparator{false};
    bool m_bTaxInformationEnabled{false};
    QString m_sTaxInformation{QStringLiteral("+5.3%")};
    bool m_bRememberBuyInVisible{false};
    bool m_bRememberBuyInEnabled{true};
    bool m_bRememberBuyInChecked{false};
    bool m_bAutoTopUpVisible{true};
    bool m_bAutoTopUpEnabled{true};
    bool m_bAutoTopUpChecked{false};
    bool m_bRealMoneyChecked{true};
    bool m_bTicketChecked{false};
    bool m_bMaximumAmountChecked{false};
    bool m_bBuyButtonEnabled{true};
    QString m_sErrorText;
};
