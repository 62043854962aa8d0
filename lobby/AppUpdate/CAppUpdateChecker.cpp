#include "lobby/AppUpdate/CAppUpdateChecker.h"

#include "notifications/Login/LoginMessages.h"

CAppUpdateChecker::CAppUpdateChecker(RIraviObject* parent, EPokerModules type) : CPokerModule(parent, type, 0, false) {}

void CAppUpdateChecker::HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (PokerNotificationId(p) != EPN_CREATE_MODULE)
        return;
    auto* allowed = CAppUpdateNotification::Construct(EPokerNotifications(147), m_sModuleIdentity.m_eModuleType,
                                                      m_sModuleIdentity.m_ullModuleCode);
    allowed->SetStartLoadLogin(true);
    Notify(CPokerSharedPointer<RIraviShareCommunication>(allowed), true);
}

void CAppUpdateChecker::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool) { HandleGuiCommand(p); }
