#include "dialogs/ForcedSitOut/CPokerForcedSitOutDialog.h"

#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"

#include <QQmlEngine>

namespace {

constexpr int kOutOfChipsType = 2150;
// The table's common button action (654) and its sit-out action.
constexpr EPokerNotifications kTableCommonButtonAction = EPokerNotifications(654);
constexpr int kSitOutAction = 67;

} // namespace

void CPokerForcedSitOutDialogBodyData::SetTimeOutLeft(int seconds)
{
    if (m_iTimeOutLeft == seconds)
        return;
    m_iTimeOutLeft = seconds;
    emit signalTimeOutLeftChanged();
}

void CPokerForcedSitOutDialogBodyData::SetBodyText(const QString& text)
{
    m_sBodyText = text;
    emit signalBodyTextChanged();
}

void CPokerForcedSitOutDialogBodyData::SetCAButtonText(const QString& text)
{
    if (m_sCAButtonText == text)
        return;
    m_sCAButtonText = text;
    emit signalCAButtonTextChanged();
}

bool CPokerForcedSitOutDialogQMLGUI::SetBodyQmlUrl()
{
    if (!GetDialogData())
        return false;
    qmlRegisterType<CPokerForcedSitOutDialogBodyData>("PokerForcedSitOutDialogBodyData", 1, 0,
                                                      "PokerForcedSitOutDialogBodyData");
    GetDialogData()->SetBodyQmlUrl(
        QUrl(IsRedesign() ? QStringLiteral("qrc:/qml_redesign/Dialogs/ForcedSitOutDialog/ForcedSitOutDialogBody.qml")
                          : QStringLiteral("qrc:/qml/Dialogs/ForcedSitOutDialog/ForcedSitOutDialogBody.qml")));
    return true;
}

void CPokerForcedSitOutDialogQMLGUI::LoadHeader()
{
    CPokerWidgetDialogGui::LoadHeader();
    // Only the body's buttons answer; the countdown is the body's too.
    if (m_pHeaderData) {
        m_pHeaderData->SetCloseButtonVisible(false);
        m_pHeaderData->SetTimerVisible(false);
    }
}

void CPokerForcedSitOutDialogQMLGUI::LoadBody()
{
    if (!m_pBodyItem)
        return;
    m_pBodyDataObject =
        m_pBodyItem->findChild<CPokerForcedSitOutDialogBodyData*>(QStringLiteral("pokerForcedSitOutDialogBodyData"));
    if (!m_pBodyDataObject)
        return;
    connect(m_pBodyDataObject, &CPokerForcedSitOutDialogBodyData::signalLeaveTableButtonClicked, this,
            &CPokerForcedSitOutDialogQMLGUI::slotLeaveTableButtonClicked, Qt::UniqueConnection);
    connect(m_pBodyDataObject, &CPokerForcedSitOutDialogBodyData::signalSitOutAllTablesButtonClicked, this,
            &CPokerForcedSitOutDialogQMLGUI::slotSitOutAllTablesButtonClicked, Qt::UniqueConnection);
    connect(m_pBodyDataObject, &CPokerForcedSitOutDialogBodyData::signalCAButtonClicked, this,
            &CPokerForcedSitOutDialogQMLGUI::slotCAButtonClicked, Qt::UniqueConnection);
    m_pBodyDataObject->SetBodyText(QString::fromStdString(m_sTextId));
    m_pBodyDataObject->SetCAButtonText(m_iDialogType == kOutOfChipsType ? QStringLiteral("dialog_buy_chips_btn_txt")
                                                                         : QStringLiteral("dialog_back_to_play_btn_txt"));
    m_pBodyDataObject->SetTimeOutLeft(int(m_llTimeOutLeft));
}

void CPokerForcedSitOutDialogQMLGUI::SetTimeOutLeft(long long seconds)
{
    if (m_pBodyDataObject)
        m_pBodyDataObject->SetTimeOutLeft(int(seconds));
}

void CPokerForcedSitOutDialogQMLGUI::SuspendDialogCommunication()
{
    m_pBodyDataObject = nullptr;
    CPokerWidgetDialogGui::SuspendDialogCommunication();
}

void CPokerForcedSitOutDialogQMLGUI::slotCAButtonClicked()
{
    ProcessDialogResult(EPDB_OK);
}

void CPokerForcedSitOutDialogQMLGUI::slotLeaveTableButtonClicked()
{
    ProcessDialogResult(EPDB_NO);
}

void CPokerForcedSitOutDialogQMLGUI::slotSitOutAllTablesButtonClicked()
{
    CPokerSharedPointer<CDialogAnswerNotification> sitOut(
        CDialogAnswerNotification::Construct(kTableCommonButtonAction, EPM_UNKNOWN, 0));
    sitOut->SetParams({{"iAction", std::to_string(kSitOutAction)}});
    sitOut->SetFlag(true);
    SendToModule(sitOut);
    ExitDialog();
}
