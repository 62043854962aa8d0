#include "dialogs/AutoTopUp/CAutoTopUpDialog.h"

#include "PokerCommon/Helpers/StringHelpers.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"

#include <QQmlEngine>

#include <algorithm>

namespace {

constexpr int kCustomBottom = 20;
constexpr int kCustomTop = 100;

// The eight options in their stored keys.
constexpr const char* kOptionKeys[] = {"auto_top_up_check1",  "auto_top_up_radio1", "auto_top_up_radio2",
                                       "auto_top_up_radio3",  "auto_top_up_radio4", "auto_top_up_radio8",
                                       "auto_top_up_radio9", "auto_top_up_radio10"};

std::string Value(const CPokerWidgetDialogGui::TParams& params, const char* key)
{
    const auto it = params.find(key);
    return it == params.end() ? std::string() : it->second;
}

} // namespace

CAutoTopUpDialog::CAutoTopUpDialog(RIraviObject* parent, int dialogId) : CPokerWidgetDialog(parent, dialogId, 0) {}

CPokerWidgetDialogGui* CAutoTopUpDialog::MakeGui()
{
    return new CAutoTopUpDialogDesktopQMLGui(this);
}

CAutoTopUpDialogDesktopQMLGui::CAutoTopUpDialogDesktopQMLGui(RIraviCommandObject* command)
    : CPokerWidgetDialogGui(command)
{
}

bool CAutoTopUpDialogDesktopQMLGui::SetBodyQmlUrl()
{
    if (!GetDialogData())
        return false;
    qmlRegisterType<CAutoTopUpDialogData>("AutoTopUpDialogData", 1, 0, "AutoTopUpDialogData");
    GetDialogData()->SetBodyQmlUrl(QUrl(IsRedesign()
                                            ? QStringLiteral("qrc:/qml_redesign/Dialogs/AutoTopUpDialog/AutoTopUpDialogBody.qml")
                                            : QStringLiteral("qrc:/qml/Dialogs/AutoTopUpDialog/AutoTopUpDialogBody.qml")));
    return true;
}

void CAutoTopUpDialogDesktopQMLGui::Fill(CAutoTopUpDialogData& data, const TParams& params)
{
    data.SetINoLimitTextFieldBottom(kCustomBottom);
    data.SetINoLimitTextFieldTo(kCustomTop);
    auto flag = [&](const char* key) { return Value(params, key) == "1"; };
    data.SetBNoLimitSetupChecked(flag(kOptionKeys[0]));
    data.SetBNoLimitTableMinChecked(flag(kOptionKeys[1]));
    data.SetBNoLimitTableMaxChecked(flag(kOptionKeys[2]));
    data.SetBNoLimitInitBuyinChecked(flag(kOptionKeys[3]));
    data.SetBNoLimitCustomBBChecked(flag(kOptionKeys[4]));
    data.SetBOutOfChipsChecked(flag(kOptionKeys[5]));
    data.SetBFallBelowStackChecked(flag(kOptionKeys[6]));
    data.SetBLessThanInitBuyinChecked(flag(kOptionKeys[7]));
    data.SetSNoLimitCustomBBText(QString::fromStdString(Value(params, "auto_top_up_textInputAmount")));
    const std::string unit = Value(params, "customBBEndText");
    data.SetSCustomBBEndText(QString::fromStdString(params.count("customBBEndText") ? unit : "table_big_blinds_txt"));
    for (int percent = 100; percent >= 10; percent -= 10)
        data.AddDropdownItem(percent, QStringLiteral("%1%").arg(percent));
    int percent = StringToInt(Value(params, "auto_top_up_dropdown"));
    if (!data.IsDropdownItemExisting(percent))
        percent = 100;
    data.SetSLessThanPercentText(QStringLiteral("%1%").arg(percent));
    data.SetLessThanPercentId(percent);
}

CPokerWidgetDialogGui::TParams CAutoTopUpDialogDesktopQMLGui::SettingsFrom(const CAutoTopUpDialogData& data)
{
    const bool flags[] = {data.GetBNoLimitSetupChecked(),     data.GetBNoLimitTableMinChecked(),
                          data.GetBNoLimitTableMaxChecked(),  data.GetBNoLimitInitBuyinChecked(),
                          data.GetBNoLimitCustomBBChecked(),  data.GetBOutOfChipsChecked(),
                          data.GetBFallBelowStackChecked(),   data.GetBLessThanInitBuyinChecked()};
    TParams params;
    for (size_t i = 0; i < std::size(kOptionKeys); ++i)
        params[kOptionKeys[i]] = flags[i] ? "1" : "0";
    params["auto_top_up_dropdown"] = std::to_string(data.GetLessThanPercentId());
    const int bottom = data.GetINoLimitTextFieldBottom();
    const int top = data.GetINoLimitTextFieldTo();
    const std::string text = data.GetSNoLimitCustomBBText().toStdString();
    int amount = text.empty() ? bottom : std::max(StringToInt(text), bottom);
    // The field's upper bound holds too.
    if (top >= bottom)
        amount = std::min(amount, top);
    params["auto_top_up_textInputAmount"] = std::to_string(amount);
    return params;
}

void CAutoTopUpDialogDesktopQMLGui::LoadBody()
{
    if (!m_pBodyItem)
        return;
    m_pData = m_pBodyItem->findChild<CAutoTopUpDialogData*>(QStringLiteral("AutoTopUpDialogData"));
    if (!m_pData)
        return;
    using D = CAutoTopUpDialogData;
    using G = CAutoTopUpDialogDesktopQMLGui;
    connect(m_pData, &D::signalNoLimitSetupChecked, this, &G::slotNoLimitSetupChecked, Qt::UniqueConnection);
    connect(m_pData, &D::signalNoLimitTableMinClicked, this, &G::slotNoLimitTableMinClicked, Qt::UniqueConnection);
    connect(m_pData, &D::signalNoLimitTableMaxClicked, this, &G::slotNoLimitTableMaxClicked, Qt::UniqueConnection);
    connect(m_pData, &D::signalNoLimitInitBuyinClicked, this, &G::slotNoLimitInitBuyinClicked, Qt::UniqueConnection);
    connect(m_pData, &D::signalNoLimitCustomBBClicked, this, &G::slotNoLimitCustomBBClicked, Qt::UniqueConnection);
    connect(m_pData, &D::signalOutOfChipsClicked, this, &G::slotOutOfChipsClicked, Qt::UniqueConnection);
    connect(m_pData, &D::signalFallBelowStackClicked, this, &G::slotFallBelowStackClicked, Qt::UniqueConnection);
    connect(m_pData, &D::signalLessThanInitBuyinClicked, this, &G::slotLessThanInitBuyinClicked, Qt::UniqueConnection);
    connect(m_pData, &D::signalNoLimitTextFieldEntered, this, &G::slotNoLimitTextFieldEntered, Qt::UniqueConnection);
    connect(m_pData, &D::signalLessThanPercentClicked, this, &G::slotLessThanPercentClicked, Qt::UniqueConnection);
    Fill(*m_pData, m_mapResultParams);
}

void CAutoTopUpDialogDesktopQMLGui::SuspendDialogCommunication()
{
    m_pData = nullptr;
    CPokerWidgetDialogGui::SuspendDialogCommunication();
}

CPokerWidgetDialogGui::TParams CAutoTopUpDialogDesktopQMLGui::ResultParams(int button) const
{
    if (button != EPDB_OK || !m_pData)
        return TParams();
    return SettingsFrom(*m_pData);
}

void CAutoTopUpDialogDesktopQMLGui::SelectAmount(int which)
{
    if (!m_pData)
        return;
    m_pData->SetBNoLimitTableMinChecked(which == 1);
    m_pData->SetBNoLimitTableMaxChecked(which == 2);
    m_pData->SetBNoLimitInitBuyinChecked(which == 3);
    m_pData->SetBNoLimitCustomBBChecked(which == 4);
}

void CAutoTopUpDialogDesktopQMLGui::SelectWhen(int which)
{
    if (!m_pData)
        return;
    m_pData->SetBOutOfChipsChecked(which == 8);
    m_pData->SetBFallBelowStackChecked(which == 9);
    m_pData->SetBLessThanInitBuyinChecked(which == 10);
}

void CAutoTopUpDialogDesktopQMLGui::slotNoLimitSetupChecked(bool checked)
{
    if (m_pData)
        m_pData->SetBNoLimitSetupChecked(checked);
}

void CAutoTopUpDialogDesktopQMLGui::slotNoLimitTableMinClicked() { SelectAmount(1); }
void CAutoTopUpDialogDesktopQMLGui::slotNoLimitTableMaxClicked() { SelectAmount(2); }
void CAutoTopUpDialogDesktopQMLGui::slotNoLimitInitBuyinClicked() { SelectAmount(3); }
void CAutoTopUpDialogDesktopQMLGui::slotNoLimitCustomBBClicked() { SelectAmount(4); }
void CAutoTopUpDialogDesktopQMLGui::slotOutOfChipsClicked() { SelectWhen(8); }
void CAutoTopUpDialogDesktopQMLGui::slotFallBelowStackClicked() { SelectWhen(9); }
void CAutoTopUpDialogDesktopQMLGui::slotLessThanInitBuyinClicked() { SelectWhen(10); }

void CAutoTopUpDialogDesktopQMLGui::slotNoLimitTextFieldEntered(QString text)
{
    if (m_pData)
        m_pData->SetSNoLimitCustomBBText(text);
}

void CAutoTopUpDialogDesktopQMLGui::slotLessThanPercentClicked(QString text, int percent)
{
    if (!m_pData)
        return;
    m_pData->SetSLessThanPercentText(text);
    m_pData->SetLessThanPercentId(percent);
}
