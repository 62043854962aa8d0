#include "tournament/Model/CTournamentPlayerRegistrations.h"

#include "PokerCommon/Logging/Log.h"

const CTournamentPlayerRegistrations::TEntries* CTournamentPlayerRegistrations::Find(long long tournamentCode) const
{
    const auto it = m_mapRegistrations.find(tournamentCode);
    return it == m_mapRegistrations.end() ? nullptr : &it->second;
}

ITournamentSelfEntry* CTournamentPlayerRegistrations::AddOrUpdateTournamentRegistration(long long tournamentCode,
                                                                                        ITournamentSelfEntry* entry)
{
    if (!entry)
        return nullptr;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter tournament code [%lld] registration code [%lld]!\n",
        __func__, tournamentCode, entry->GetRegistrationCode());
    if (ITournamentSelfEntry* stored = GetTournamentSelfEntry(tournamentCode, entry->GetRegistrationCode())) {
        // Not adopted: dropping it here keeps a duplicate from leaking.
        if (stored != entry)
            delete entry;
        return stored;
    }
    m_mapRegistrations[tournamentCode].emplace_back(entry);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Added tournament code [%lld] registration code [%lld]!\n", __func__,
        tournamentCode, entry->GetRegistrationCode());
    return entry;
}

ITournamentSelfEntry* CTournamentPlayerRegistrations::GetTournamentSelfEntry(long long tournamentCode,
                                                                             long long registrationCode) const
{
    if (const TEntries* entries = Find(tournamentCode))
        for (const auto& entry : *entries)
            if (entry && entry->GetRegistrationCode() == registrationCode)
                return entry.get();
    return nullptr;
}

int CTournamentPlayerRegistrations::GetTournamentSelfRegistrationsCount(long long tournamentCode) const
{
    const TEntries* entries = Find(tournamentCode);
    if (!entries)
        return 0;
    for (const auto& entry : *entries)
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : tournament code [%lld] registration code [%lld]!\n", __func__,
            tournamentCode, entry->GetRegistrationCode());
    const int count = int(entries->size());
    if (count > 0)
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : tournament code [%lld] count [%d]!\n", __func__, tournamentCode,
            count);
    return count;
}

int CTournamentPlayerRegistrations::GetTournamentSelfActiveRegistrationsCount(long long tournamentCode) const
{
    const TEntries* entries = Find(tournamentCode);
    if (!entries)
        return 0;
    int count = 0;
    for (const auto& entry : *entries) {
        if (entry && !entry->IsDroppedOut()) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : tournament code [%lld] registration code [%lld]!\n",
                __func__, tournamentCode, entry->GetRegistrationCode());
            ++count;
        }
    }
    if (count > 0)
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : tournament code [%lld] count [%d]!\n", __func__, tournamentCode,
            count);
    return count;
}

int CTournamentPlayerRegistrations::GetAllTournamentSelfActiveRegistrationsCount() const
{
    int count = 0;
    for (const auto& [code, entries] : m_mapRegistrations)
        for (const auto& entry : entries)
            if (entry && !entry->IsDroppedOut())
                ++count;
    return count;
}

std::vector<long long> CTournamentPlayerRegistrations::GetAllRegisteredTournamentsCodes() const
{
    std::vector<long long> codes;
    for (const auto& [code, entries] : m_mapRegistrations)
        codes.push_back(code);
    return codes;
}

std::map<long long, std::vector<long long>> CTournamentPlayerRegistrations::GetAllCashRegisteredTournamentsCodes() const
{
    std::map<long long, std::vector<long long>> result;
    for (const auto& [code, entries] : m_mapRegistrations)
        for (const auto& entry : entries)
            if (entry && entry->GetSelfEntryRegMethod() == ERM_CASH)
                result[code].push_back(entry->GetRegistrationCode());
    return result;
}

std::vector<long long> CTournamentPlayerRegistrations::GetTournamentRegistrationEntriesCodes(long long tournamentCode) const
{
    std::vector<long long> codes;
    if (const TEntries* entries = Find(tournamentCode))
        for (const auto& entry : *entries)
            if (entry)
                codes.push_back(entry->GetRegistrationCode());
    return codes;
}

std::vector<const ITournamentSelfEntry*> CTournamentPlayerRegistrations::GetTournamentSelfEntries(long long tournamentCode) const
{
    std::vector<const ITournamentSelfEntry*> result;
    if (const TEntries* entries = Find(tournamentCode))
        for (const auto& entry : *entries)
            if (entry)
                result.push_back(entry.get());
    return result;
}

bool CTournamentPlayerRegistrations::RemoveTournamentSelfEntry(long long tournamentCode, long long registrationCode)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter tournament code [%lld] registration code [%lld]!\n", __func__,
        tournamentCode, registrationCode);
    const auto it = m_mapRegistrations.find(tournamentCode);
    if (it == m_mapRegistrations.end())
        return true;
    TEntries& entries = it->second;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (*entry && (*entry)->GetRegistrationCode() == registrationCode) {
            entries.erase(entry);
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Deleted tournament code [%lld] registration code [%lld]!\n",
                __func__, tournamentCode, registrationCode);
            break;
        }
    }
    if (entries.empty())
        RemoveTournamentEntries(tournamentCode);
    return true;
}

bool CTournamentPlayerRegistrations::RemoveTournamentEntries(long long tournamentCode)
{
    m_mapRegistrations.erase(tournamentCode);
    m_mapOpenedTables.erase(tournamentCode);
    return true;
}

void CTournamentPlayerRegistrations::ClearAllRegistrations()
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter\n", __func__);
    m_mapRegistrations.clear();
    m_mapOpenedTables.clear();
}

void CTournamentPlayerRegistrations::DecrOpenedTablesCount(long long tournamentCode)
{
    const auto it = m_mapOpenedTables.find(tournamentCode);
    if (it != m_mapOpenedTables.end() && it->second > 0)
        --it->second;
}

int CTournamentPlayerRegistrations::GetOpenedTablesCount(long long tournamentCode) const
{
    const auto it = m_mapOpenedTables.find(tournamentCode);
    return it == m_mapOpenedTables.end() ? 0 : it->second;
}

bool CTournamentPlayerRegistrations::HasClosedTables(long long tournamentCode) const
{
    const auto it = m_mapOpenedTables.find(tournamentCode);
    if (it == m_mapOpenedTables.end())
        return false;
    return it->second < GetTournamentSelfActiveRegistrationsCount(tournamentCode);
}

bool CTournamentPlayerRegistrations::HasActiveEntryFromSattelite(long long tournamentCode) const
{
    if (const TEntries* entries = Find(tournamentCode))
        for (const auto& entry : *entries)
            if (entry && !entry->IsDroppedOut())
                return entry->GetFromSatellite();
    return false;
}

int CTournamentPlayerRegistrations::GetUnregDisallowedCount(long long tournamentCode) const
{
    int count = 0;
    if (const TEntries* entries = Find(tournamentCode))
        for (const auto& entry : *entries)
            if (entry && entry->GetUnregDisallowed())
                ++count;
    return count;
}
