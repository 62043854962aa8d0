#include "table/Actions/CTableActionButtonsPanel.h"

#include "table/Actions/CTableActionButtonsPanelGui.h"

namespace {

bool IsForwardedToGui(int id)
{
    switch (id) {
    case 11: case 13: case 108: case 405: case 414: case 443: case 446: case 448: case 449: case 450:
    case 451: case 453: case 454: case 455: case 456: case 457: case 461: case 462: case 463: case 469:
    case 471: case 480: case 481: case 506: case 507: case 514: case 660: case 830: case 832:
        return true;
    default:
        return false;
    }
}

} // namespace

CTableActionButtonsPanel::CTableActionButtonsPanel(RIraviObject* parent, unsigned long long tableCode)
    : CPokerTableModule(parent, EPokerModules(kModuleType), tableCode, false)
{
}

CTableActionButtonsPanel::~CTableActionButtonsPanel()
{
    DeleteGui();
}

void CTableActionButtonsPanel::Create(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (m_pGui)
        return;
    m_pGui = new CTableActionButtonsPanelGui(this);
    m_pGuiCommandObject = m_pGui;
    m_pGui->Command(p, true);
}

void CTableActionButtonsPanel::DeleteGui()
{
    if (!m_pGui)
        return;
    m_pGui->Delete();
    m_pGui = nullptr;
    m_pGuiCommandObject = nullptr;
}

void CTableActionButtonsPanel::Destroy()
{
    DeleteGui();
}

void CTableActionButtonsPanel::HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const int id = static_cast<int>(PokerNotificationId(p));
    switch (id) {
    case EPN_CREATE_MODULE:
        Create(p);
        return;
    case EPN_DESTROY_MODULE:
        DeleteGui();
        return;
    case EPN_RECREATE_TABLE_LAYOUT:
        // The controller hides its QML before it goes.
        if (m_pGui) {
            m_pGui->Command(p, true);
            DeleteGui();
        }
        return;
    default:
        if (m_pGui && IsForwardedToGui(id))
            m_pGui->Command(p, true);
        return;
    }
}

void CTableActionButtonsPanel::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    // Requests of the controller continue on the table's thread.
    CPokerSharedPointer<RIraviShareCommunication> request = HandleGuiCommand(p);
    if (!request)
        return;
    switch (static_cast<int>(PokerNotificationId(request))) {
    case 45:
    case 88:
    case 249:
    case 442:
    case 603:
    case 650:
        Notify(request, true);
        break;
    default:
        break;
    }
}
