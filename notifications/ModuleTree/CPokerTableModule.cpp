#include "notifications/ModuleTree/CPokerTableModule.h"

CPokerTableModule::CPokerTableModule(RIraviObject* parent, EPokerModules type, unsigned long long code,
                                     bool guiCommandContext)
    : CPokerModule(parent, type, code, guiCommandContext)
{
}

void CPokerTableModule::HandleToParentNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (!p || !m_pParent)
        return;
    // The parent and its subtree handle it, but it climbs no further.
    m_pParent->Notify(p, PokerNotificationId(p) != EPN_START_EVENT_COMMAND);
}

bool CPokerTableModule::ForceSynchCommand(CPokerSharedPointer<RIraviShareCommunication> p)
{
    switch (PokerNotificationId(p))
    {
    case EPN_CREATE_MODULE:
    case EPN_GUI_INITIALIZED:
    case EPN_TABLE_SYNCH_270:
    case EPN_TABLE_SYNCH_676:
        return true;
    default:
        return false;
    }
}

void CPokerTableModule::UpdateModuleCode(long long code)
{
    m_sModuleIdentity.m_ullModuleCode = static_cast<unsigned long long>(code);
}

void CPokerTableModule::UpdateModuleType(EPokerModules type)
{
    m_sModuleIdentity.m_eModuleType = type;
}
