#include "dialogs/BuyChips/CPokerBuyChipsDialogQMLGUI.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/MoneyFormat.h"
#include "dialogs/BuyChips/CPokerBuyChipsDialogBodyData.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "lobby/DialogData/CPokerDialogData.h"
#include "lobby/DialogData/CPokerDialogDataFooter.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace {

// The separators the player types: the styles' own, or the usual ones.
std::string Separator(const std::string& configured, const char* fallback)
{
    if (configured == kNbspMarkup)
        return " ";
    return configured.empty() ? std::string(fallback) : configured;
}

} // namespace

CPokerBuyChipsDialogQMLGUI::CPokerBuyChipsDialogQMLGUI(RIraviCommandObject* command)
    : CPokerWidgetDialogGui(command),
      m_bAllowMultipleCentSeparator(
          getPokerConfigInstance()->GetValueAsBool("allow.multiple.cent.separator.in.input.fields", false))
{
}

void CPokerBuyChipsDialogQMLGUI::HandleCreatePokerDialogNotification(const CCreatePokerDialogNotification& request)
{
    CPokerWidgetDialogGui::HandleCreatePokerDialogNotification(request);
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_Pending = CBuyChipsAmounts();
    m_Pending.ReadBuyChipsParams(request.GetDialogParams());
}

void CPokerBuyChipsDialogQMLGUI::Create()
{
    {
        // The record read on the manager's thread is taken on the GUI thread.
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_Amounts = m_Pending;
    }
    CPokerWidgetDialogGui::Create();
}

bool CPokerBuyChipsDialogQMLGUI::SetBodyQmlUrl()
{
    if (!GetDialogData())
        return false;
    qmlRegisterType<CPokerBuyChipsDialogBodyData>("PokerBuyChipsDialogBodyData", 1, 0, "PokerBuyChipsDialogBodyData");
    GetDialogData()->SetBodyQmlUrl(QUrl(IsRedesign()
                                            ? QStringLiteral("qrc:/qml_redesign/Dialogs/BuyChipsDialog/BuyChipsDialogBody.qml")
                                            : QStringLiteral("qrc:/qml/Dialogs/BuyChipsDialog/BuyChipsDialogBody.qml")));
    return true;
}

void CPokerBuyChipsDialogQMLGUI::LoadBody()
{
    if (!m_pBodyItem)
        return;
    m_pBody = m_pBodyItem->findChild<CPokerBuyChipsDialogBodyData*>(QStringLiteral("pokerBuyChipsDialogBodyData"));
    if (!m_pBody)
        return;
    m_pBody->SetBAllowMultipleCentSeparator(m_bAllowMultipleCentSeparator);
    using B = CPokerBuyChipsDialogBodyData;
    using G = CPokerBuyChipsDialogQMLGUI;
    connect(m_pBody, &B::signalRealMoneyButtonClicked, this, &G::slotRealMoneyButtonClicked, Qt::UniqueConnection);
    connect(m_pBody, &B::signalTicketsButtonClicked, this, &G::slotTicketsButtonClicked, Qt::UniqueConnection);
    connect(m_pBody, &B::signalMaximumAmountButtonClicked, this, &G::slotMaximumAmountButtonClicked, Qt::UniqueConnection);
    connect(m_pBody, &B::signalCustomAmountButtonClicked, this, &G::slotCustomAmountButtonClicked, Qt::UniqueConnection);
    connect(m_pBody, &B::signalCustomAmountChanged, this, &G::slotCustomAmountChanged, Qt::UniqueConnection);
    connect(m_pBody, &B::signalRememberBuyInCheckboxClicked, this, &G::slotRememberBuyInCheckboxClicked,
            Qt::UniqueConnection);
    connect(m_pBody, &B::signalAutoTopUpCheckboxClicked, this, &G::slotAutoTopUpCheckboxClicked, Qt::UniqueConnection);
    connect(m_pBody, &B::signalTicketDropdownItemClicked, this, &G::slotTicketDropdownItemClicked, Qt::UniqueConnection);
    connect(m_pBody, &B::signalSliderValueChanged, this, &G::slotSliderValueChanged, Qt::UniqueConnection);
    connect(m_pBody, &B::signalInputAmountEdited, this, &G::slotInputAmountEdited, Qt::UniqueConnection);
    connect(m_pBody, &B::signalMinButtonClicked, this, &G::slotMinButtonClicked, Qt::UniqueConnection);
    connect(m_pBody, &B::signalMaxButtonClicked, this, &G::slotMaxButtonClicked, Qt::UniqueConnection);
    connect(m_pBody, &B::signalIncreaseAmount, this, &G::slotIncreaseAmount, Qt::UniqueConnection);
    connect(m_pBody, &B::signalDecreaseAmount, this, &G::slotDecreaseAmount, Qt::UniqueConnection);
    connect(m_pBody, &B::signalIncreaseTables, this, &G::slotIncreaseTables, Qt::UniqueConnection);
    connect(m_pBody, &B::signalDecreaseTables, this, &G::slotDecreaseTables, Qt::UniqueConnection);
    connect(m_pBody, &B::signalCheckAdvanced, this, &G::slotCheckAdvanced, Qt::UniqueConnection);
}

void CPokerBuyChipsDialogQMLGUI::LoadFooter()
{
    CPokerWidgetDialogGui::LoadFooter();
    if (m_pBody)
        RefreshAmount(false);
}

void CPokerBuyChipsDialogQMLGUI::Show(bool start)
{
    if (!m_pBody)
        return;
    SetBuyChipsData();
    CPokerWidgetDialogGui::Show(start);
}

void CPokerBuyChipsDialogQMLGUI::SuspendDialogCommunication()
{
    m_pBody = nullptr;
    CPokerWidgetDialogGui::SuspendDialogCommunication();
}

std::string CPokerBuyChipsDialogQMLGUI::Money(long long cents) const
{
    const SMoneyFormatSettings& settings = MoneyFormatSettings();
    const std::string& currency = m_Amounts.Data().m_sTableCurrency;
    const EMoneyFormat format = currency.empty() ? EMF_NORMAL_NOZERO : settings.mainFormat;
    return MoneyFormat(cents, format, CurrencySignUtf8(currency), settings.useThousandsSeparator, true, false, false);
}

void CPokerBuyChipsDialogQMLGUI::SetBuyChipsData()
{
    if (!m_pBody)
        return;
    SBuyChipsData& d = m_Amounts.Data();
    m_pBody->SetBIsFunTable(d.m_bIsFunTable);
    const SMoneyFormatSettings& settings = MoneyFormatSettings();
    m_pBody->SetSPlayerBalance(QString::fromStdString(MoneyFormat(d.m_llRawPlayerBalance, settings.mainFormat,
                                                                  CurrencySignUtf8(d.m_sPlayerCurrency),
                                                                  settings.useThousandsSeparator, true, false, false)));
    m_pBody->SetSCustomAmountCurrencySymbol(QString::fromStdString(CurrencySignUtf8(d.m_sTableCurrency)));
    m_pBody->SetBAdvancedChecked(d.m_bAdvancedChecked);
    m_pBody->SetBHideTickets(d.m_bHideTickets || m_Amounts.Tickets().empty());
    m_pBody->SetBIsSoko(d.m_iGameType == 15);
    m_pBody->SetBMultipleTables(d.m_bMultipleTables);
    m_pBody->SetSTablesCountDropdownText(QString::fromStdString(d.m_sTablesCountText));
    const std::string stakes =
        d.m_iGameType == 15 ? Money(d.m_llAnte) : Money(d.m_llStakeLow) + "/" + Money(d.m_llStakeHigh);
    m_pBody->SetListStakesTextParams({QVariantMap{{QStringLiteral("@Stakes"), QString::fromStdString(stakes)}}});
    const bool moneyCovered = d.m_llPlayerBalance >= d.m_llMinTableBuyIn;
    m_pBody->SetBMoneyBalanceEnabled(d.m_eBuyInType != 1 && moneyCovered);
    m_pBody->SetBTicketBalanceEnabled(d.m_eBuyInType != 2 && !m_Amounts.Tickets().empty());
    m_Amounts.SelectMethod(d.m_llSelectedTicketId > 0 ? d.m_llSelectedTicketId : 0);
    m_pBody->SetBRememberBuyInVisible(d.m_bIsFirstBuyIn);
    m_pBody->SetBRememberBuyInEnabled(!d.m_bIsFunTable);
    m_pBody->SetBRememberBuyInChecked(m_Amounts.m_bRememberChecked);
    m_pBody->SetBAutoTopUpVisible(!getPokerConfigInstance()->GetValueAsBool("hide.auto.topup.options", false));
    m_pBody->SetBAutoTopUpEnabled(!d.m_bIsFunTable);
    m_pBody->SetBAutoTopUpChecked(m_Amounts.m_bAutoTopUpChecked);
    RefreshAmount(true);
}

void CPokerBuyChipsDialogQMLGUI::RefreshAmount(bool updateInput)
{
    const SBuyChipsData& d = m_Amounts.Data();
    if (m_pBody) {
        m_pBody->SetSMaxBuyIn(QString::fromStdString(Money(d.m_llActiveMaxBuyIn)));
        m_pBody->SetSMinBuyIn(QString::fromStdString(Money(d.m_llActiveMinBuyIn)));
        m_pBody->SetSMaximumAllowedAmount(QString::fromStdString(Money(d.m_llActiveMaxBuyIn)));
        m_pBody->SetDInputFieldMin(double(d.m_llActiveMinBuyIn) / 100.0);
        m_pBody->SetDInputFieldMax(double(d.m_llActiveMaxBuyIn) / 100.0);
        m_pBody->SetBMoneySliderActive(d.m_llActiveMinBuyIn < d.m_llActiveMaxBuyIn);
        m_pBody->SetLlPlayerMinBuyIn(0);
        m_pBody->SetLlPlayerMaxBuyIn(m_Amounts.SliderPositionOf(d.m_llActiveMaxBuyIn));
        m_pBody->SetLlPlayerCustomAmount(m_Amounts.SliderPositionOf(d.m_llSelectedBuyIn));
        m_pBody->SetSCustomAmount(QString::fromStdString(Money(d.m_llSelectedBuyIn)));
        if (updateInput)
            m_pBody->SetSInputAmount(QString::number(double(d.m_llSelectedBuyIn) / 100.0, 'f', 2));
        m_pBody->SetBDisableMinus(d.m_llActiveMinBuyIn >= d.m_llSelectedBuyIn);
        m_pBody->SetBDisablePlus(d.m_llSelectedBuyIn >= d.m_llActiveMaxBuyIn);
        m_pBody->SetBMaximumAmountChecked(m_Amounts.m_bMaximumChecked);
        m_pBody->SetBTicketChecked(m_Amounts.m_bTicketChecked);
        m_pBody->SetBRealMoneyChecked(!m_Amounts.m_bTicketChecked);
        m_pBody->SetBDisableMinusTables(d.m_iTablesCount < 2);
        m_pBody->SetBDisablePlusTables(d.m_iTablesCount >= d.m_iMaxTablesCount);
        m_pBody->SetBBuyButtonEnabled(m_Amounts.GetBuyButtonState());
    }
    if (CPokerDialogDataFooter* footer = GetFooterData())
        footer->GetButtonsModel()->UpdateButtonState(EPDB_OK, m_Amounts.GetBuyButtonState());
}

std::string CPokerBuyChipsDialogQMLGUI::GetButtonText(int button) const
{
    if (button == EPDB_OK)
        return m_Amounts.Data().m_bInitialBuyChips ? "common_games_button_play_txt" : "table_deposit_add_chips_txt";
    return CPokerWidgetDialogGui::GetButtonText(button);
}

bool CPokerBuyChipsDialogQMLGUI::VerifyContent()
{
    return m_pBody && m_Amounts.VerifyContent();
}

void CPokerBuyChipsDialogQMLGUI::ProcessButtonClicked(int button)
{
    if (button == EPDB_CANCEL)
        ProcessDialogResult(EPDB_CANCEL);
    else if (button == EPDB_OK)
        VerifyContent() ? ProcessDialogResult(EPDB_OK) : ProcessDialogResultError(EPDB_OK);
    else
        CPokerWidgetDialogGui::ProcessDialogResult(button);
}

void CPokerBuyChipsDialogQMLGUI::ProcessDialogResult(int button)
{
    if (!m_pBody)
        return;
    // The last word on the amount before anything leaves the dialog.
    if (button == EPDB_OK && !m_Amounts.VerifyContent()) {
        ProcessDialogResultError(button);
        return;
    }
    CPokerWidgetDialogGui::ProcessDialogResult(button);
}

CPokerWidgetDialogGui::TParams CPokerBuyChipsDialogQMLGUI::ResultParams(int button) const
{
    return button == EPDB_OK ? m_Amounts.BuildResultParams() : TParams();
}

void CPokerBuyChipsDialogQMLGUI::ProcessDialogResultError(int)
{
    if (!m_pBody)
        return;
    const std::string text = m_Amounts.ErrorTextId();
    m_pBody->SetSErrorText(QString::fromStdString(text));
    ShowMessageBox(0, text);
}

void CPokerBuyChipsDialogQMLGUI::ShowMessageBox(int icon, const std::string& textId)
{
    CPokerSharedPointer<CCreatePokerDialogNotification> box(
        CCreatePokerDialogNotification::Construct(EPokerNotifications(604), EPM_UNKNOWN, 0));
    box->SetDialogId(EPM_DIALOG_ONE_BUTTON_MESSAGE);
    box->SetButtonMask(EPDB_OK);
    box->SetIcon(icon);
    box->SetTimeout(0);
    box->SetDialogText(textId);
    box->AddDialogParam("m_sDialogTxt", textId);
    box->AddDialogParam("m_sDialogTitleTxt", std::string());
    SendToModule(box);
}

void CPokerBuyChipsDialogQMLGUI::slotRealMoneyButtonClicked(bool)
{
    m_Amounts.SelectMethod(0);
    RefreshAmount(true);
}

void CPokerBuyChipsDialogQMLGUI::slotTicketsButtonClicked(bool checked)
{
    m_Amounts.m_bTicketChecked = checked;
    if (m_Amounts.Data().m_llSelectedTicketId > 0)
        m_Amounts.SelectMethod(m_Amounts.Data().m_llSelectedTicketId);
    RefreshAmount(true);
}

void CPokerBuyChipsDialogQMLGUI::slotMaximumAmountButtonClicked(bool checked)
{
    m_Amounts.m_bMaximumChecked = checked;
    m_Amounts.UpdateTotalBuyIn();
    RefreshAmount(false);
}

void CPokerBuyChipsDialogQMLGUI::slotCustomAmountButtonClicked(bool checked)
{
    slotMaximumAmountButtonClicked(!checked);
}

void CPokerBuyChipsDialogQMLGUI::slotCustomAmountChanged(QString text)
{
    const SMoneyFormatSettings& settings = MoneyFormatSettings();
    const auto value = CBuyChipsAmounts::ParseTypedAmount(text.toStdString(), std::string(),
                                                          Separator(settings.centsSeparator, "."));
    m_Amounts.Data().m_llCustomAmount = value.value_or(0);
    m_Amounts.UpdateTotalBuyIn();
}

void CPokerBuyChipsDialogQMLGUI::slotRememberBuyInCheckboxClicked(bool checked)
{
    m_Amounts.m_bRememberChecked = checked;
    if (m_pBody)
        m_pBody->SetBRememberBuyInChecked(checked);
}

void CPokerBuyChipsDialogQMLGUI::slotAutoTopUpCheckboxClicked(bool checked)
{
    m_Amounts.m_bAutoTopUpChecked = checked;
    if (m_pBody)
        m_pBody->SetBAutoTopUpChecked(checked);
}

void CPokerBuyChipsDialogQMLGUI::slotTicketDropdownItemClicked(QString text, QVariant id)
{
    if (!m_pBody)
        return;
    const long long ticketId = id.toLongLong();
    m_pBody->SetSTicketDropdownText(text);
    m_Amounts.SelectMethod(ticketId == -100 ? 0 : ticketId);
    RefreshAmount(true);
}

void CPokerBuyChipsDialogQMLGUI::slotSliderValueChanged(QVariant position)
{
    m_Amounts.SetSelectedBuyInFromSliderOffset(position.toLongLong());
    RefreshAmount(true);
}

void CPokerBuyChipsDialogQMLGUI::slotInputAmountEdited(QString text)
{
    if (!m_pBody)
        return;
    m_pBody->SetSInputAmount(text);
    const SMoneyFormatSettings& settings = MoneyFormatSettings();
    const auto outcome = m_Amounts.InputAmountEdited(text.toStdString(), Separator(settings.thousandsSeparator, ","),
                                                     Separator(settings.centsSeparator, "."));
    m_pBody->SetSErrorText(outcome == CBuyChipsAmounts::ETyped::NotANumber
                               ? QStringLiteral("table_buy_chips_buyin_none_error_text")
                               : QString());
    // Above the maximum the field shows the maximum; otherwise the player's text stays.
    RefreshAmount(outcome == CBuyChipsAmounts::ETyped::LoweredToMaximum);
}

void CPokerBuyChipsDialogQMLGUI::slotMinButtonClicked()
{
    m_Amounts.MinButton();
    RefreshAmount(true);
}

void CPokerBuyChipsDialogQMLGUI::slotMaxButtonClicked()
{
    m_Amounts.MaxButton();
    RefreshAmount(true);
}

void CPokerBuyChipsDialogQMLGUI::slotIncreaseAmount()
{
    m_Amounts.IncreaseAmount();
    RefreshAmount(true);
}

void CPokerBuyChipsDialogQMLGUI::slotDecreaseAmount()
{
    m_Amounts.DecreaseAmount();
    RefreshAmount(true);
}

void CPokerBuyChipsDialogQMLGUI::slotIncreaseTables()
{
    if (!m_pBody)
        return;
    SBuyChipsData& d = m_Amounts.Data();
    d.m_iTablesCount = std::min(d.m_iMaxTablesCount, d.m_iTablesCount + 1);
    d.m_sTablesCountText = std::to_string(d.m_iTablesCount);
    m_pBody->SetSTablesCountDropdownText(QString::fromStdString(d.m_sTablesCountText));
    m_Amounts.UpdateTotalBuyIn();
    RefreshAmount(false);
}

void CPokerBuyChipsDialogQMLGUI::slotDecreaseTables()
{
    if (!m_pBody)
        return;
    SBuyChipsData& d = m_Amounts.Data();
    d.m_iTablesCount = d.m_iTablesCount < 3 ? 1 : d.m_iTablesCount - 1;
    d.m_sTablesCountText = std::to_string(d.m_iTablesCount);
    m_pBody->SetSTablesCountDropdownText(QString::fromStdString(d.m_sTablesCountText));
    m_Amounts.UpdateTotalBuyIn();
    RefreshAmount(false);
}

void CPokerBuyChipsDialogQMLGUI::slotCheckAdvanced()
{
    if (!m_pBody)
        return;
    m_pBody->SetBAdvancedChecked(!m_pBody->GetBAdvancedChecked());
}
