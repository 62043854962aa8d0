#include "dialogs/TableFeatures/CTableFeaturesDialog.h"

#include "notifications/Dialogs/CCreatePokerDialogNotification.h"

#include <QQmlEngine>

void CTableFeaturesDialogGUI::HandleCreatePokerDialogNotification(const CCreatePokerDialogNotification& request)
{
    const auto& params = request.GetDialogParams();
    auto flag = [&](const char* key) {
        const auto it = params.find(key);
        return it != params.end() && it->second == "true";
    };
    m_bShowRIT = flag("bShowRITInfo");
    m_bShowAICT = flag("bShowAICTInfo");
    m_bHasCashoutFee = flag("bHasCashoutFee");
    CPokerWidgetDialogGui::HandleCreatePokerDialogNotification(request);
}

bool CTableFeaturesDialogGUI::SetBodyQmlUrl()
{
    if (!GetDialogData())
        return false;
    qmlRegisterType<CTableFeaturesDialogData>("TableFeaturesDialogData", 1, 0, "TableFeaturesDialogData");
    GetDialogData()->SetBodyQmlUrl(
        QUrl(IsRedesign() ? QStringLiteral("qrc:/qml_redesign/Dialogs/TableFeaturesDialog/TableFeaturesDialogBody.qml")
                          : QStringLiteral("qrc:/qml/Dialogs/TableFeaturesDialog/TableFeaturesDialogBody.qml")));
    return true;
}

void CTableFeaturesDialogGUI::LoadBody()
{
    if (!m_pBodyItem)
        return;
    m_pData = m_pBodyItem->findChild<CTableFeaturesDialogData*>(QStringLiteral("tableFeaturesDialogData"));
    if (!m_pData)
        return;
    m_pData->SetHasCashoutFee(m_bHasCashoutFee);
    m_pData->SetRITSettingsNode(IsRedesign() ? QStringLiteral("runittwice") : QStringLiteral("table"));
    m_pData->SetAICTSettingsNode(IsRedesign() ? QStringLiteral("allincashout") : QStringLiteral("table"));
    m_pData->SetRITActive(m_bShowRIT);
    m_pData->SetAICTActive(m_bShowAICT);
}

void CTableFeaturesDialogGUI::SuspendDialogCommunication()
{
    m_pData = nullptr;
    CPokerWidgetDialogGui::SuspendDialogCommunication();
}
