#include "tournament/Model/CTournament.h"

#include <algorithm>

CTournament::CTournament(long long code) : m_llCode(code), m_pTimes(std::make_unique<CTournamentTimesInfo>()) {}

CTournament::CTournament(long long code, ETournamentInfo kind) : CTournament(code, std::vector<ETournamentInfo>{kind}) {}

CTournament::CTournament(long long code, const std::vector<ETournamentInfo>& kinds) : CTournament(code)
{
    for (ETournamentInfo kind : kinds) {
        switch (kind) {
        case ETI_GRID:
            CreateTournamentGridInfo();
            break;
        case ETI_SIDE:
            CreateTournamentSideInfo();
            break;
        case ETI_LOBBY:
            CreateTournamentLobbyInfo();
            break;
        case ETI_PRIZE:
            CreateTournamentPrizeInfo();
            break;
        case ETI_PLAYERS:
            CreateTournamentPlayersInfo();
            break;
        default:
            break;
        }
    }
}

CTournament::~CTournament()
{
    // Nothing else refers to the tables once the tournament is gone.
    ClearAllTournamentTables();
}

void CTournament::RemoveFirst(std::vector<long long>& codes, long long code)
{
    const auto it = std::find(codes.begin(), codes.end(), code);
    if (it != codes.end())
        codes.erase(it);
}

CTournamentTableInfo* CTournament::CreateTournamentTable(long long tableCode)
{
    std::lock_guard<std::recursive_mutex> lock(m_TablesMutex);
    return new CTournamentTableInfo(tableCode);
}

void CTournament::AddTournamentTable(CTournamentTableInfo* table)
{
    if (!table)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_TablesMutex);
    CTournamentTableInfo*& slot = m_mapTournamentTables[table->GetTableCode()];
    if (slot != table)
        delete slot;
    slot = table;
}

CTournamentTableInfo* CTournament::GetTournamentTable(long long tableCode)
{
    std::lock_guard<std::recursive_mutex> lock(m_TablesMutex);
    const auto it = m_mapTournamentTables.find(tableCode);
    return it == m_mapTournamentTables.end() ? nullptr : it->second;
}

const std::map<long long, CTournamentTableInfo*>& CTournament::GetTournamentTables()
{
    std::lock_guard<std::recursive_mutex> lock(m_TablesMutex);
    return m_mapTournamentTables;
}

size_t CTournament::GetTournamentTablesCount()
{
    std::lock_guard<std::recursive_mutex> lock(m_TablesMutex);
    return m_mapTournamentTables.size();
}

void CTournament::ClearAllTournamentTables()
{
    std::lock_guard<std::recursive_mutex> lock(m_TablesMutex);
    for (auto& [code, table] : m_mapTournamentTables)
        delete table;
    m_mapTournamentTables.clear();
}
