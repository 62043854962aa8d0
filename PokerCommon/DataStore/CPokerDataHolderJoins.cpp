// What the store parks between a join or look-out request and its answer.
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/DataStore/CCashTable.h"

#include <cstdlib>

namespace {

constexpr const char* kInnerPoolEntries = "m_iTableInnerPoolEntries";

} // namespace

bool CPokerDataHolder::RemoveJoinTable(long long tableCode, const std::string& requestId, int& joinType)
{
    const auto it = m_mapJoinTables.find({tableCode, requestId});
    if (it == m_mapJoinTables.end())
        return false;
    joinType = it->second;
    m_mapJoinTables.erase(it);
    return true;
}

bool CPokerDataHolder::RemoveJoinSimilarTable(long long tableCode, int& first, int& second)
{
    const auto it = m_mapJoinSimilarTables.find(tableCode);
    if (it == m_mapJoinSimilarTables.end())
        return false;
    first = it->second.first;
    second = it->second.second;
    m_mapJoinSimilarTables.erase(it);
    return true;
}

const TTournamentJoinTables* CPokerDataHolder::GetTournamentJoinTables(long long tournamentCode,
                                                                      const std::string& requestId) const
{
    const auto it = m_mapTournamentJoinTables.find({tournamentCode, requestId});
    return it == m_mapTournamentJoinTables.end() ? nullptr : &it->second;
}

int CPokerDataHolder::GetPassProtTableSeat(long long tableCode) const
{
    const auto it = m_mapPassProtSeats.find(tableCode);
    return it == m_mapPassProtSeats.end() ? 0 : it->second;
}

void CPokerDataHolder::AddPasswordProtectedCommonGroup(long long groupCode, const std::string& password)
{
    const auto it = m_mapPassProtGroups.find(groupCode);
    if (it != m_mapPassProtGroups.end())
        it->second.m_sPassword = password;
}

bool CPokerDataHolder::GetPasswordProtectedCommonGroup(long long groupCode, SPasswordProtectedCommonGroupData& out) const
{
    const auto it = m_mapPassProtGroups.find(groupCode);
    if (it == m_mapPassProtGroups.end())
        return false;
    out = it->second;
    return true;
}

void CPokerDataHolder::IncrementSavedInnerPoolSettingsTableEntries(const std::string& pool)
{
    const auto it = m_mapInnerPoolSettings.find(pool);
    if (it == m_mapInnerPoolSettings.end()) {
        m_mapInnerPoolSettings[pool][kInnerPoolEntries] = "1";
        return;
    }
    const auto setting = it->second.find(kInnerPoolEntries);
    if (setting == it->second.end())
        it->second[kInnerPoolEntries] = "1";
    else if (!setting->second.empty())
        setting->second = std::to_string(std::atoll(setting->second.c_str()) + 1);
}

void CPokerDataHolder::RemoveSavedTableInnerPoolSettingEntry(const std::string& pool)
{
    const auto it = m_mapInnerPoolSettings.find(pool);
    if (it == m_mapInnerPoolSettings.end())
        return;
    const auto setting = it->second.find(kInnerPoolEntries);
    if (setting == it->second.end())
        return;
    const long long value = setting->second.empty() ? 0 : std::atoll(setting->second.c_str());
    if (value > 1)
        setting->second = std::to_string(value - 1);
    else
        m_mapInnerPoolSettings.erase(it);
}

void CPokerDataHolder::AddRematchTournament(long long source, long long rematch)
{
    const auto it = m_mapRematchTournaments.find(source);
    if (it != m_mapRematchTournaments.end()) {
        source = it->second;
        m_mapRematchTournaments.erase(it);
    }
    m_mapRematchTournaments[rematch] = source;
}

long long CPokerDataHolder::GetOriginalTournamentByRematch(long long rematch) const
{
    const auto it = m_mapRematchTournaments.find(rematch);
    return it == m_mapRematchTournaments.end() ? 0 : it->second;
}

void CPokerDataHolder::UpdateActiveAutoTopUpSession(long long oldCode, long long newCode)
{
    const auto it = m_mapAutoTopUpSessions.find(oldCode);
    if (it == m_mapAutoTopUpSessions.end())
        return;
    const bool active = it->second;
    m_mapAutoTopUpSessions.erase(it);
    m_mapAutoTopUpSessions[newCode] = active;
}

bool CPokerDataHolder::GetActiveAutoTopUpSessionState(long long tableCode) const
{
    const auto it = m_mapAutoTopUpSessions.find(tableCode);
    return it != m_mapAutoTopUpSessions.end() && it->second;
}

long long CPokerDataHolder::RemoveTournamentTableWaitingInfo(long long tournamentCode)
{
    const auto it = m_mapTournamentTableWaiting.find(tournamentCode);
    if (it == m_mapTournamentTableWaiting.end())
        return -1;
    const long long value = it->second;
    m_mapTournamentTableWaiting.erase(it);
    return value;
}

void CPokerDataHolder::CreateCashTableFromTournament(const CPokerSharedPointer<CTournament>& tournament,
                                                     long long tableCode, int speedType)
{
    if (CPokerSharedPointer<CCashTable> held = GetCashTable(tableCode)) {
        if (held->GetSpeedMode()) {
            if (speedType == 1)
                held->SetSitoutSpeedTable(true);
            else if (speedType == 0)
                held->SetVirtualSpeedTable(true);
        }
        return;
    }
    CPokerSharedPointer<CCashTable> table = CreateTable(tableCode);
    if (!table || !tournament)
        return;
    table->SetTournamentCode(tournament->GetTournamentCode());
    AddCashTable(table);
}

void CPokerDataHolder::CreateCashTableFromSpeedRoom(const CPokerSharedPointer<CCashTable>& room, long long tableCode,
                                                    long long speedSessionCode, int speedType)
{
    if (GetCashTable(tableCode))
        return;
    CPokerSharedPointer<CCashTable> table = CreateTable(tableCode);
    table->SetSpeedSessionCode(speedSessionCode);
    if (speedType == 1)
        table->SetSitoutSpeedTable(true);
    else if (speedType == 0)
        table->SetVirtualSpeedTable(true);
    if (room)
        table->SetSpeedRoomCode(room->GetTableCode());
    AddCashTable(table);
}

bool CPokerDataHolder::GetPlayHtcmdRequestedData(const std::string& key, std::map<std::string, std::string>& out) const
{
    const auto it = m_mapPlayHtcmd.find(key);
    if (it == m_mapPlayHtcmd.end())
        return false;
    out = it->second;
    return true;
}

std::string CPokerDataHolder::TakeOnce(std::map<std::string, std::string>& map, const std::string& key)
{
    const auto it = map.find(key);
    if (it == map.end())
        return {};
    std::string value = it->second;
    map.erase(it);
    return value;
}

bool CPokerDataHolder::ProcessTempTokenResponse(const std::string& token, const std::string& serviceType,
                                                const std::string& placeholder, const std::string& urlId,
                                                bool multipleTokens)
{
    if (multipleTokens && !urlId.empty())
        return m_UrlsHandler.ProcessTempTokenResponse(token, placeholder, serviceType, urlId);
    return m_UrlsHandler.ProcessTempTokenResponseOld(token, serviceType);
}
