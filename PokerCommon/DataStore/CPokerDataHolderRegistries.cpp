// The data store's registries of lobby tables and tournaments.
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/DataStore/CCashTable.h"

#include <algorithm>

namespace {

using TTables = std::map<long long, CPokerSharedPointer<CCashTable>>;

CPokerSharedPointer<CCashTable> FindTable(const TTables& tables, long long code)
{
    const auto it = tables.find(code);
    return it == tables.end() ? CPokerSharedPointer<CCashTable>() : it->second;
}

constexpr int kRegistryKinds[] = {2, 3, 4};

} // namespace

CPokerDataHolder::CPokerDataHolder() = default;

CPokerDataHolder::~CPokerDataHolder()
{
    ClearAllTables();
    ClearAllTournaments();
}

CPokerSharedPointer<CCashTable> CPokerDataHolder::CreateTable(long long code) const
{
    if (CPokerSharedPointer<CCashTable> table = GetTable(code))
        return table;
    return CPokerSharedPointer<CCashTable>(new CCashTable(code));
}

CPokerSharedPointer<CCashTable> CPokerDataHolder::GetCashTable(long long code) const
{
    return FindTable(m_mapTables, code);
}

void CPokerDataHolder::AddCashTable(const CPokerSharedPointer<CCashTable>& table)
{
    if (table)
        m_mapTables.emplace(table->GetTableCode(), table);
}

void CPokerDataHolder::UpdateCashTableId(long long oldCode, long long newCode)
{
    const auto it = m_mapTables.find(oldCode);
    if (it == m_mapTables.end())
        return;
    CPokerSharedPointer<CCashTable> table = it->second;
    m_mapTables.erase(it);
    m_mapTables[newCode] = table;
}

CPokerSharedPointer<CCashTable> CPokerDataHolder::GetSpeedCashTableBySessionCode(long long sessionCode) const
{
    for (const auto& [code, table] : m_mapTables)
        if (table && table->GetSpeedSessionCode() == sessionCode)
            return table;
    return CPokerSharedPointer<CCashTable>();
}

CPokerSharedPointer<CCashTable> CPokerDataHolder::GetTableByOldTableCode(long long code) const
{
    for (const auto& [key, table] : m_mapTables)
        if (table && table->GetTableCode() == code)
            return table;
    return CPokerSharedPointer<CCashTable>();
}

int CPokerDataHolder::GetTableType(long long code, bool grouped) const
{
    int type = -1;
    if (m_mapTables.count(code))
        type = 0;
    else if (m_mapSpeedCashTables.count(code))
        type = 1;
    return type >= 0 && grouped ? type + 5 : type;
}

int CPokerDataHolder::GetTableSubType(long long code) const
{
    if (m_mapTables.count(code))
        return 1;
    if (m_mapSpeedCashTables.count(code))
        return 3;
    return -1;
}

CPokerSharedPointer<CCashTable> CPokerDataHolder::CreateWaitingTable(long long code) const
{
    if (CPokerSharedPointer<CCashTable> table = GetWaitingTable(code))
        return table;
    return CPokerSharedPointer<CCashTable>(new CCashTable(code));
}

void CPokerDataHolder::AddWaitingTable(long long code, const CPokerSharedPointer<CCashTable>& table)
{
    m_mapWaitingTables.emplace(code, table);
}

CPokerSharedPointer<CCashTable> CPokerDataHolder::CreateRequestedWaitingTable() const
{
    return CPokerSharedPointer<CCashTable>(new CCashTable(0));
}

CPokerSharedPointer<CCashTable> CPokerDataHolder::GetRequestedWaitingTable(const std::string& requestId) const
{
    const auto it = m_mapRequestedWaitingTables.find(requestId);
    return it == m_mapRequestedWaitingTables.end() ? CPokerSharedPointer<CCashTable>() : it->second.m_pTable;
}

void CPokerDataHolder::AddRequestedWaitingTable(const std::string& requestId,
                                                const CPokerSharedPointer<CCashTable>& table, int count)
{
    m_mapRequestedWaitingTables.emplace(requestId, SRequestedWaitingTable{table, count});
}

void CPokerDataHolder::UpdateRequestedWaitingTablesCoint(const std::string& requestId, int count)
{
    const auto it = m_mapRequestedWaitingTables.find(requestId);
    if (it != m_mapRequestedWaitingTables.end())
        it->second.m_iCount = count;
}

void CPokerDataHolder::RemoveRequestedWaitingTable(const std::string& requestId)
{
    const auto it = m_mapRequestedWaitingTables.find(requestId);
    if (it != m_mapRequestedWaitingTables.end() && --it->second.m_iCount <= 0)
        m_mapRequestedWaitingTables.erase(it);
}

int CPokerDataHolder::GetRequestedWaitingTableCount(const std::string& requestId) const
{
    const auto it = m_mapRequestedWaitingTables.find(requestId);
    return it == m_mapRequestedWaitingTables.end() ? 0 : it->second.m_iCount;
}

// ---- tournaments ----------------------------------------------------------------

void CPokerDataHolder::AddTournamentToRegistry(int kind, const CPokerSharedPointer<CTournament>& tournament)
{
    if (!tournament)
        return;
    std::set<long long>& registry = m_mapTournamentContainers[kind];
    const long long code = tournament->GetTournamentCode();
    if (registry.count(code))
        return;
    registry.insert(code);
    // One object per code: a tournament already held under another kind
    // stays the object every holder shares.
    m_mapTournaments.emplace(code, tournament);
}

void CPokerDataHolder::RemoveTournamentFromRegistry(int kind, long long code)
{
    m_mapTournamentContainers[kind].erase(code);
    for (int other : kRegistryKinds)
        if (m_mapTournamentContainers[other].count(code))
            return;
    m_mapTournaments.erase(code);
}

void CPokerDataHolder::ClearAllTournaments()
{
    for (int kind : kRegistryKinds)
        m_mapTournamentContainers[kind].clear();
    m_mapTournaments.clear();
}

CPokerSharedPointer<CTournament> CPokerDataHolder::GetTournamentByPlayerRegisterCode(long long registrationCode) const
{
    for (int kind : kRegistryKinds) {
        for (long long code : GetTournamentCodes(kind)) {
            CPokerSharedPointer<CTournament> tournament = GetTournament(kind, code);
            const CTournamentPlayersInfo* players = tournament ? tournament->GetTournamentPlayersInfo() : nullptr;
            if (players && players->GetPlayerByRegistrationCode(registrationCode))
                return tournament;
        }
    }
    return CPokerSharedPointer<CTournament>();
}

CPokerSharedPointer<CTournament> CPokerDataHolder::GetTournamentByTableCode(long long tableCode) const
{
    for (int kind : kRegistryKinds) {
        for (long long code : GetTournamentCodes(kind)) {
            CPokerSharedPointer<CTournament> tournament = GetTournament(kind, code);
            if (!tournament)
                continue;
            for (const auto& [key, table] : tournament->GetTournamentTables())
                if (key == tableCode || (table && table->GetTableCode() == tableCode))
                    return tournament;
        }
    }
    return CPokerSharedPointer<CTournament>();
}

int CPokerDataHolder::GetTournamentType(long long code, bool grouped) const
{
    for (int kind : kRegistryKinds) {
        const auto it = m_mapTournamentContainers.find(kind);
        if (it != m_mapTournamentContainers.end() && it->second.count(code))
            return grouped ? kind + 5 : kind;
    }
    return -1;
}

int CPokerDataHolder::GetTournamentSubType(long long code) const
{
    if (CPokerSharedPointer<CTournament> t = GetTournament(2, code)) {
        const CTournamentGridInfo* grid = t->GetTournamentGridInfo();
        return grid ? 4 + (grid->GetSpeedMode() ? 1 : 0) : -1;
    }
    if (CPokerSharedPointer<CTournament> t = GetTournament(3, code)) {
        const CTournamentGridInfo* grid = t->GetTournamentGridInfo();
        return grid ? 2 + 3 * (grid->GetSpeedMode() ? 1 : 0) : -1;
    }
    return GetTournament(4, code) ? 0 : -1;
}

namespace {

long long FindMain(const std::map<std::string, long long>& map, const std::string& requestId)
{
    const auto it = map.find(requestId);
    return it == map.end() ? -1 : it->second;
}

void RemoveByMain(std::map<std::string, long long>& map, long long mainCode, std::string& requestId)
{
    for (auto it = map.begin(); it != map.end();) {
        if (it->second == mainCode) {
            requestId = it->first;
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

long long CPokerDataHolder::GetMainTournamentCodeBySatellitesRequestId(const std::string& requestId) const
{
    return FindMain(m_mapSatellitesRequests, requestId);
}

long long CPokerDataHolder::GetMainTournamentCodeByFlightsRequestId(const std::string& requestId) const
{
    return FindMain(m_mapFlightsRequests, requestId);
}

void CPokerDataHolder::RemoveSatellitesRequestId(long long mainCode, std::string& requestId)
{
    RemoveByMain(m_mapSatellitesRequests, mainCode, requestId);
}

void CPokerDataHolder::RemoveFlightsRequestId(long long mainCode, std::string& requestId)
{
    RemoveByMain(m_mapFlightsRequests, mainCode, requestId);
}

bool CPokerDataHolder::IsSatalliteRegistered(long long mainCode, int container, bool nested) const
{
    const int kind = container == 3 ? 3 : 2;
    bool satelliteFound = false;
    for (long long code : GetTournamentCodes(kind)) {
        CPokerSharedPointer<CTournament> tournament = GetTournament(kind, code);
        const CTournamentGridInfo* grid = tournament ? tournament->GetTournamentGridInfo() : nullptr;
        // A tournament naming itself as its main event is not its own satellite.
        if (!grid || grid->GetMainEventCode() != mainCode || code == mainCode)
            continue;
        satelliteFound = true;
        if (IsSatalliteRegistered(code, container, true))
            return true;
    }
    const std::vector<long long> registered = m_TournamentSelfRegistrations.GetAllRegisteredTournamentsCodes();
    if (std::find(registered.begin(), registered.end(), mainCode) != registered.end())
        return nested || satelliteFound;
    return false;
}
