#include "tournament/Model/CTournamentPlayersInfo.h"

#include <set>

void CTournamentPlayersInfo::AddPlayer(ITournamentPlayer* player)
{
    if (!player)
        return;
    RemovePlayer(player->GetRegistrationCode());
    m_listPlayers.push_back(player);
}

void CTournamentPlayersInfo::RemovePlayer(long long registrationCode)
{
    for (auto it = m_listPlayers.begin(); it != m_listPlayers.end(); ++it) {
        if (*it && (*it)->GetRegistrationCode() == registrationCode) {
            delete *it;
            m_listPlayers.erase(it);
            return;
        }
    }
}

ITournamentPlayer* CTournamentPlayersInfo::GetPlayerByRegistrationCode(long long registrationCode) const
{
    for (ITournamentPlayer* player : m_listPlayers)
        if (player && player->GetRegistrationCode() == registrationCode)
            return player;
    return nullptr;
}

void CTournamentPlayersInfo::ClearPlayers()
{
    for (ITournamentPlayer* player : m_listPlayers)
        delete player;
    m_listPlayers.clear();
}

bool CTournamentPlayersInfo::compare_func(const ITournamentPlayer* a, const ITournamentPlayer* b)
{
    if (!a || !b)
        return false;
    if (a->GetInGame() != b->GetInGame())
        return a->GetInGame();
    if (a->GetRound() != b->GetRound())
        return a->GetRound() > b->GetRound();
    if (a->GetChips() != b->GetChips())
        return a->GetChips() > b->GetChips();
    return a->GetPlace() < b->GetPlace();
}

void CTournamentPlayersInfo::SortPlayers(int gameType)
{
    // std::list::sort is stable.
    m_listPlayers.sort(compare_func);
    std::set<int> heldPlaces;
    if (gameType == ETGT_KALVIRA_MTT)
        for (const ITournamentPlayer* player : m_listPlayers)
            if (player && !player->GetInGame() && player->GetPlace() > 0)
                heldPlaces.insert(player->GetPlace());
    long long lastChips = 0;
    int lastPlace = 1;
    int position = 1;
    for (ITournamentPlayer* player : m_listPlayers) {
        if (!player || !player->GetInGame())
            break;
        if (player->GetChips() == lastChips) {
            player->SetPlace(lastPlace);
        } else {
            int place = position;
            if (gameType == ETGT_KALVIRA_MTT)
                while (heldPlaces.count(place))
                    ++place;
            player->SetPlace(place);
            lastChips = player->GetChips();
            lastPlace = place;
            if (gameType == ETGT_KALVIRA_MTT)
                position = place;
        }
        ++position;
    }
}
