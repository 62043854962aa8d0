#include "lobby/MainLobby/CMainLobby.h"

CMainLobby::CMainLobby(RIraviObject* parent, unsigned long long code) : CPokerModule(parent, EPM_LOBBY_WIDGET, code, true)
{
}

void CMainLobby::HandleNotification(CPokerSharedPointer<RIraviShareCommunication>) {}

void CMainLobby::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    HandleGuiCommand(p);
}
