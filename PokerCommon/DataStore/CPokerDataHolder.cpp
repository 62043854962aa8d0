#include "PokerCommon/DataStore/CPokerDataHolder.h"

namespace {

CPokerSharedPointer<CCashTable> Find(const std::map<long long, CPokerSharedPointer<CCashTable>>& tables, long long code)
{
    const auto it = tables.find(code);
    return it == tables.end() ? CPokerSharedPointer<CCashTable>() : it->second;
}

} // namespace

CPokerSharedPointer<CCashTable> CPokerDataHolder::GetTable(long long code) const
{
    return Find(m_mapTables, code);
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
}

void CPokerDataHolder::SetWaitingTable(long long code, const CPokerSharedPointer<CCashTable>& table)
{
    m_mapWaitingTables[code] = table;
}

void CPokerDataHolder::RemoveWaitingTable(long long code)
{
    m_mapWaitingTables.erase(code);
}
