#include "tournament/TournamentLobby/CTournamentLobbyWindow.h"

CTournamentLobbyWindow::CTournamentLobbyWindow(RIraviObject* parent, unsigned long long code) : CPokerModule(parent, EPM_TOURNAMENT_LOBBY, code, true) {}

void CTournamentLobbyWindow::HandleNotification(CPokerSharedPointer<RIraviShareCommunication>) {}

void CTournamentLobbyWindow::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    HandleGuiCommand(p);
}
