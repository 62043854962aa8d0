// The data store's tournament lists, own entries and recommendations.
#include "PokerCommon/DataStore/CPokerDataHolder.h"

namespace {

bool IsContainerKind(int kind)
{
    return kind == 2 || kind == 3 || kind == 4;
}

} // namespace

CPokerSharedPointer<CTournament> CPokerDataHolder::GetTournament(int containerKind, long long code) const
{
    if (IsContainerKind(containerKind)) {
        const auto list = m_mapTournamentContainers.find(containerKind);
        if (list == m_mapTournamentContainers.end() || list->second.count(code) == 0)
            return CPokerSharedPointer<CTournament>();
    }
    const auto it = m_mapTournaments.find(code);
    return it == m_mapTournaments.end() ? CPokerSharedPointer<CTournament>() : it->second;
}

void CPokerDataHolder::SetTournament(long long code, const CPokerSharedPointer<CTournament>& tournament)
{
    if (!tournament)
        return;
    m_mapTournaments[code] = tournament;
    const CTournamentGridInfo* grid = tournament->GetTournamentGridInfo();
    if (!grid)
        return;
    int kind = 2;
    if (grid->GetSrjType() >= 1)
        kind = 4;
    else if (grid->GetStartType() == 0)
        kind = 3;
    m_mapTournamentContainers[kind].insert(code);
}

void CPokerDataHolder::AddTournamentToContainer(int containerKind, const CPokerSharedPointer<CTournament>& tournament)
{
    if (!tournament || !IsContainerKind(containerKind))
        return;
    m_mapTournaments[tournament->GetTournamentCode()] = tournament;
    m_mapTournamentContainers[containerKind].insert(tournament->GetTournamentCode());
}

void CPokerDataHolder::RemoveTournament(long long code)
{
    m_mapTournaments.erase(code);
    for (auto& [kind, codes] : m_mapTournamentContainers)
        codes.erase(code);
}

std::vector<long long> CPokerDataHolder::GetTournamentCodes(int containerKind) const
{
    std::vector<long long> codes;
    if (IsContainerKind(containerKind)) {
        const auto list = m_mapTournamentContainers.find(containerKind);
        if (list != m_mapTournamentContainers.end())
            codes.assign(list->second.begin(), list->second.end());
        return codes;
    }
    for (const auto& [code, tournament] : m_mapTournaments)
        codes.push_back(code);
    return codes;
}

bool CPokerDataHolder::HasTournamentSelfActiveEntry(long long tournamentCode) const
{
    for (const ITournamentSelfEntry* entry : m_TournamentSelfRegistrations.GetTournamentSelfEntries(tournamentCode))
        if (entry->GetInGame() && !entry->IsDroppedOut())
            return true;
    return false;
}

bool CPokerDataHolder::GetTournamentSelfPlayerActive(const CPokerSharedPointer<CTournament>& tournament) const
{
    const CTournamentPlayersInfo* players = tournament ? tournament->GetTournamentPlayersInfo() : nullptr;
    if (!players)
        return false;
    for (const ITournamentPlayer* player : players->GetPlayersList())
        if (player && player->GetInGame() && player->GetNickname() == GetNickname())
            return true;
    return false;
}

bool CPokerDataHolder::GetRecommendedTournamentsData(long long code, TRecommendedTournaments& list) const
{
    const auto it = m_mapRecommendedTournaments.find(code);
    if (it == m_mapRecommendedTournaments.end())
        return false;
    list = it->second;
    return true;
}
