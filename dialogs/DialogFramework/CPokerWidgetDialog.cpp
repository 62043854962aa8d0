#include "dialogs/DialogFramework/CPokerWidgetDialog.h"

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Logging/Log.h"
#include "dialogs/DialogFramework/CPokerWidgetDialogGui.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CPokerDialogResultNotification.h"

#include <set>
#include <string>

namespace {

// What the controller hands up that goes on unchanged, towards the root.
const std::set<int> kPassedUp{96, 197, 249, EPN_CREATE_POKER_DIALOG, 632, 787};
// What goes to the manager stamped with the dialog's identity.
const std::set<int> kStampedToManager{141, 191, 199, 501, 502, EPN_DIALOG_CLOSE, 604, 625, 654, EPN_GUI_INITIALIZED};
// What the base hands to its controller.
const std::set<int> kForwarded{2, EPN_DESTROY_MODULE, EPN_SHOW_MODULE, EPN_HIDE_MODULE, 17, 22, 43, 60, 565,
                               593, 601, EPN_DIALOG_IS_VISIBLE};

int IdOf(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<RIraviNotification*>(p.get());
    return n ? int(n->GetNotificationID()) : -1;
}

} // namespace

CPokerWidgetDialog::CPokerWidgetDialog(RIraviObject* parent, int dialogId, unsigned long long code)
    : CPokerModule(parent, EPokerModules(dialogId), code, false)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "Poker Dialog Create %d : [%s]!\n", dialogId,
        std::to_string(code).c_str());
}

CPokerWidgetDialog::~CPokerWidgetDialog()
{
    Destroy();
}

RIraviCommandObject* CPokerWidgetDialog::GetGuiLayer() const
{
    std::lock_guard<std::mutex> lock(m_guiMutex);
    return m_pGui;
}

CPokerWidgetDialogGui* CPokerWidgetDialog::MakeGui()
{
    return new CPokerWidgetDialogGui(this);
}

void CPokerWidgetDialog::Create()
{
    std::lock_guard<std::mutex> lock(m_guiMutex);
    if (!m_pGui)
        m_pGui = MakeGui();
}

void CPokerWidgetDialog::Destroy()
{
    CPokerWidgetDialogGui* gui = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_guiMutex);
        gui = m_pGui;
        m_pGui = nullptr;
    }
    if (gui) {
        // No answer of the controller may reach this module any more.
        gui->DetachCommandObject();
        gui->deleteLater();
    }
}

void CPokerWidgetDialog::Forward(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    CPokerWidgetDialogGui* gui = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_guiMutex);
        gui = m_pGui;
    }
    if (gui)
        gui->Command(p, true);
}

void CPokerWidgetDialog::Stamp(const CPokerSharedPointer<RIraviShareCommunication>& p) const
{
    if (auto* n = dynamic_cast<RIraviNotification*>(p.get()))
        n->UpdateModuleIdentity(m_sModuleIdentity.m_eModuleType, m_sModuleIdentity.m_ullModuleCode);
}

void CPokerWidgetDialog::NotifyParent(const CPokerSharedPointer<RIraviShareCommunication>& p, bool up) const
{
    if (m_pParent)
        m_pParent->Notify(p, up);
}

void CPokerWidgetDialog::HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const int id = IdOf(p);
    if (id == EPN_CREATE_POKER_DIALOG) {
        if (auto* request = dynamic_cast<CCreatePokerDialogNotification*>(p.get())) {
            m_eParentModuleId = request->GetParentModuleId();
            m_bTourTablePopUp = request->GetTourTablePopUp();
        }
        Create();
        Forward(p);
    } else if (id == EPN_DESTROY_MODULE) {
        Forward(p);
        Destroy();
    } else if (kForwarded.count(id)) {
        Forward(p);
    }
}

void CPokerWidgetDialog::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    const int id = IdOf(p);
    if (kPassedUp.count(id)) {
        NotifyParent(p, true);
    } else if (kStampedToManager.count(id)) {
        Stamp(p);
        NotifyParent(p, false);
    } else if (id == EPN_POKER_REQUEST_ROOT) {
        NotifyParent(p, false);
    } else if (id == EPN_DIALOG_RESULT) {
        Stamp(p);
        HandleDialogResult(p);
    }
}

void CPokerWidgetDialog::HandleDialogResult(CPokerSharedPointer<RIraviShareCommunication> p)
{
    NotifyParent(p, false);
}
