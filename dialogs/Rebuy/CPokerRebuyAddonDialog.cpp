#include "dialogs/Rebuy/CPokerRebuyAddonDialog.h"

#include "PokerCommon/Helpers/StringHelpers.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/Dialogs/CRebuyAddonRequestData.h"

namespace {

constexpr int kDecline = 0;
constexpr int kAddonDeclined = 100;

} // namespace

template <class TSendData>
void CPokerRebuyAddonDialog::SendAnswer(const CRebuyAddonRequestData& answer)
{
    CPokerSharedPointer<TSendData> request(
        TSendData::Construct(m_sModuleIdentity.m_eModuleType, m_sModuleIdentity.m_ullModuleCode));
    request->SetTournamentCode(answer.GetTournamentCode());
    request->SetRegistrationCode(answer.GetRegistrationCode());
    request->SetAnswerType(answer.GetAnswerType());
    SendData(request);
}

CPokerRebuyAddonDialog::CPokerRebuyAddonDialog(RIraviObject* parent, unsigned long long code, int dialogId, bool rebuy)
    : CPokerWidgetDialog(parent, dialogId, code), m_bRebuy(rebuy)
{
}

CPokerWidgetDialogGui* CPokerRebuyAddonDialog::MakeGui()
{
    return new CPokerRebuyAddonDialogGui(this, m_bRebuy);
}

void CPokerRebuyAddonDialog::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag)
{
    auto* answer = dynamic_cast<CRebuyAddonRequestData*>(p.get());
    if (!answer) {
        CPokerWidgetDialog::Command(p, flag);
        return;
    }
    if (!m_bRebuy)
        NotifyParent(p, false);
    if (!m_bRebuy && answer->GetAnswerType() == kAddonDeclined) {
        // A declined add-on is not answered to the server; it is only reported.
        CPokerSharedPointer<RIraviShareCommunication> debug(
            CDialogAnswerNotification::Construct(EPokerNotifications(88), EPM_UNKNOWN, 0));
        NotifyParent(debug, true);
        return;
    }
    if (m_bRebuy)
        SendAnswer<CSendRebuyAnswerRequest>(*answer);
    else
        SendAnswer<CSendAddonAnswerRequest>(*answer);
    if (m_bRebuy)
        NotifyParent(p, true);
}

CPokerRebuyAddonDialogGui::CPokerRebuyAddonDialogGui(RIraviCommandObject* command, bool rebuy)
    : CPokerWidgetDialogGui(command), m_bRebuy(rebuy)
{
}

void CPokerRebuyAddonDialogGui::HandleCreatePokerDialogNotification(const CCreatePokerDialogNotification& request)
{
    CPokerWidgetDialogGui::HandleCreatePokerDialogNotification(request);
    const auto& params = request.GetDialogParams();
    auto text = [&](const char* key) {
        const auto it = params.find(key);
        return it == params.end() ? std::string() : it->second;
    };
    m_llTournamentCode = params.count("llTournamentCode") ? StringToInt64(text("llTournamentCode")) : 0;
    m_llRegistrationCode = params.count("llRegistrationCode") ? StringToInt64(text("llRegistrationCode")) : 0;
    m_bCashAllowed = text("bCashAllowed") == "true";
    m_bPointsAllowed = text("bPointsAllowed") == "true";
    m_bDoubleRebuyEnabled = m_bRebuy && text("bDoubleRebuyEnabled") == "true";
    m_bFromServerEvent = m_bRebuy && text("bFromServerEvent") == "true";
    // The first offered way to pay is chosen until the player picks another.
    m_iSelectedAnswer = m_bCashAllowed ? 1 : (m_bPointsAllowed ? 2 : -3);
}

bool CPokerRebuyAddonDialogGui::IsOffered(int answer) const
{
    switch (answer) {
    case 1: return m_bCashAllowed;
    case 2: return m_bPointsAllowed;
    case 3: return m_bDoubleRebuyEnabled && m_bCashAllowed;
    case 4: return m_bDoubleRebuyEnabled && m_bPointsAllowed;
    default: return false;
    }
}

void CPokerRebuyAddonDialogGui::slotRebuyItemClicked(int answer)
{
    // Only an option the offer names can be chosen.
    if (IsOffered(answer))
        m_iSelectedAnswer = answer;
}

void CPokerRebuyAddonDialogGui::SendAnswer(int answer)
{
    CPokerSharedPointer<CRebuyAddonRequestData> request(CRebuyAddonRequestData::Construct(
        m_bRebuy ? EPN_REBUY_REQUEST_DATA : EPN_ADDON_REQUEST_DATA, EPM_UNKNOWN, 0));
    request->SetTournamentCode(m_llTournamentCode);
    request->SetRegistrationCode(m_llRegistrationCode);
    request->SetAnswerType(answer);
    if (!m_bRebuy)
        request->SetTableCode(m_llTournamentCode);
    SendToModule(request);
}

void CPokerRebuyAddonDialogGui::ProcessDialogResult(int button)
{
    if (button == EPDB_YES || button == EPDB_OK) {
        if (IsOffered(m_iSelectedAnswer))
            SendAnswer(m_iSelectedAnswer);
    } else if (button == EPDB_NO || button == EPDB_CANCEL) {
        if (!m_bRebuy)
            SendAnswer(kAddonDeclined);
        else if (m_bFromServerEvent)
            SendAnswer(kDecline);
    }
    CPokerWidgetDialogGui::ProcessDialogResult(button);
}
