#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "tournament/Model/CTournament.h"
#include "tournament/Model/CTournamentPlayerRegistrations.h"

namespace {

CPokerSharedPointer<CCashTable> Find(const std::map<long long, CPokerSharedPointer<CCashTable>>& tables, long long code)
{
    const auto it = tables.find(code);
    return it == tables.end() ? CPokerSharedPointer<CCashTable>() : it->second;
}

} // namespace

CPokerSharedPointer<CCashTable> CPokerDataHolder::GetTable(long long code) const
{
    if (CPokerSharedPointer<CCashTable> table = Find(m_mapTables, code))
        return table;
    return Find(m_mapSpeedCashTables, code);
}

CPokerSharedPointer<CCashTable> CPokerDataHolder::GetWaitingTable(long long code) const
{
    return Find(m_mapWaitingTables, code);
}

void CPokerDataHolder::SetTable(long long code, const CPokerSharedPointer<CCashTable>& table)
{
    m_mapTables[code] = table;
}

void CPokerDataHolder::RemoveTable(long long code)
{
    m_mapTables.erase(code);
    m_mapSpeedCashTables.erase(code);
}

void CPokerDataHolder::SetWaitingTable(long long code, const CPokerSharedPointer<CCashTable>& table)
{
    m_mapWaitingTables[code] = table;
}

void CPokerDataHolder::RemoveWaitingTable(long long code)
{
    m_mapWaitingTables.erase(code);
}

long long CPokerDataHolder::GetTableByContainerAndSessionCodes(long long containerCode, long long sessionCode) const
{
    if (m_mapTables.count(containerCode))
        return containerCode;
    if (sessionCode < 1)
        return -1;
    for (const auto& [code, table] : m_mapTables) {
        if (table && table->GetSpeedSessionCode() == sessionCode)
            return table->GetTableCode();
    }
    if (CPokerSharedPointer<CTournament> tournament = GetTournament(containerCode)) {
        const ITournamentSelfEntry* entry =
            GetTournamentSelfRegistrationsData().GetTournamentSelfEntry(tournament->GetTournamentCode(), sessionCode);
        if (entry) {
            if (CPokerSharedPointer<CCashTable> table = GetTable(entry->GetContainerCode()))
                return table->GetTableCode();
        }
    }
    return -1;
}
