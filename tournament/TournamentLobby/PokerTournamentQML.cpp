#include "tournament/TournamentLobby/PokerTournamentQML.h"

#include "tournament/TournamentLobby/CTournamentLobbyWindow.h"

namespace PokerTournamentQML
{
RIraviObject* getBaseModule(RIraviObject* parent, unsigned long long code)
{
    return new CTournamentLobbyWindow(parent, code);
}

// The module ends with its last shared pointer.
void destroyBaseModule(RIraviObject*) {}
} // namespace PokerTournamentQML
