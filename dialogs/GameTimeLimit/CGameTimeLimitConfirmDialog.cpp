#include "dialogs/GameTimeLimit/CGameTimeLimitConfirmDialog.h"

#include "PokerCommon/Helpers/StringHelpers.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"

#include <QTimer>

void CGameTimeLimitConfirmDialog::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag)
{
    auto* n = dynamic_cast<RIraviNotification*>(p.get());
    if (n && n->GetNotificationID() == EPN_SET_WEEKLY_GAME_TIME_LIMIT) {
        NotifyParent(p, false);
        return;
    }
    CPokerWidgetDialog::Command(p, flag);
}

void CGameTimeLimitConfimDialogGUI::HandleCreatePokerDialogNotification(const CCreatePokerDialogNotification& request)
{
    const auto& params = request.GetDialogParams();
    const auto limit = params.find("iTimeLimitInSeconds");
    if (limit != params.end() && !limit->second.empty())
        m_iTimeLimitInSeconds = StringToInt(limit->second);
    const auto okay = params.find("iOkayButtonInSeconds");
    if (okay != params.end() && !okay->second.empty())
        m_iOkaySecondsLeft = StringToInt(okay->second);
    CPokerWidgetDialogGui::HandleCreatePokerDialogNotification(request);
}

void CGameTimeLimitConfimDialogGUI::UpdateOkButton()
{
    CPokerDialogDataFooter* footer = GetFooterData();
    if (!footer)
        return;
    const bool counting = m_iOkaySecondsLeft > 0;
    footer->GetButtonsModel()->UpdateButtonText(
        EPDB_OK, counting ? "{ref:btn_ok_txt} (" + std::to_string(m_iOkaySecondsLeft) + ")" : std::string("btn_ok_txt"));
    footer->GetButtonsModel()->UpdateButtonState(EPDB_OK, !counting);
}

void CGameTimeLimitConfimDialogGUI::LoadFooter()
{
    CPokerWidgetDialogGui::LoadFooter();
    if (m_iOkaySecondsLeft > 0)
        UpdateOkButton();
}

void CGameTimeLimitConfimDialogGUI::Show(bool start)
{
    if (m_iOkaySecondsLeft > 0) {
        if (!m_pOkayTimer) {
            m_pOkayTimer = new QTimer(this);
            m_pOkayTimer->setInterval(TickIntervalMs());
            connect(m_pOkayTimer, &QTimer::timeout, this, &CGameTimeLimitConfimDialogGUI::slotOkayButtonTimeout);
        }
        if (!m_pOkayTimer->isActive())
            m_pOkayTimer->start();
    }
    CPokerWidgetDialogGui::Show(start);
}

void CGameTimeLimitConfimDialogGUI::slotOkayButtonTimeout()
{
    --m_iOkaySecondsLeft;
    if (m_iOkaySecondsLeft == 0 && m_pOkayTimer)
        m_pOkayTimer->stop();
    UpdateOkButton();
}

void CGameTimeLimitConfimDialogGUI::SuspendDialogCommunication()
{
    if (m_pOkayTimer) {
        m_pOkayTimer->stop();
        m_pOkayTimer->deleteLater();
        m_pOkayTimer = nullptr;
    }
    CPokerWidgetDialogGui::SuspendDialogCommunication();
}

void CGameTimeLimitConfimDialogGUI::ProcessDialogResult(int button)
{
    if (button == EPDB_OK) {
        // OK means nothing while it is still counting down (the key that
        // answers the call to action must not get past the disabled button).
        if (m_iOkaySecondsLeft > 0)
            return;
        // A limit that is no positive number of seconds is never sent.
        if (m_iTimeLimitInSeconds > 0) {
            CPokerSharedPointer<CDialogAnswerNotification> limit(
                CDialogAnswerNotification::Construct(EPN_SET_WEEKLY_GAME_TIME_LIMIT, EPM_UNKNOWN, 0));
            limit->SetParams({{"iTimeLimitInSeconds", std::to_string(m_iTimeLimitInSeconds)}});
            SendToModule(limit);
        }
    }
    CPokerWidgetDialogGui::ProcessDialogResult(button);
}
