#pragma once

#include <mutex>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// One table session's stored hands.
struct STableHistory
{
    int m_eContainerType = -1; // 0 cash, 1 fast-fold, 2 tournament
    long long m_llContainerCode = -1;
    std::set<std::pair<long long, bool>> m_setHands; // (hand id, observed)
};

// The hand-history tree of the current login under the application-data
// folder: one folder per table session holding one file per hand, and the
// per-session bookkeeping. Every operation takes the manager's lock.
class CHandHistoryManager
{
public:
    CHandHistoryManager() = default;
    virtual ~CHandHistoryManager();
    CHandHistoryManager(const CHandHistoryManager&) = delete;
    CHandHistoryManager& operator=(const CHandHistoryManager&) = delete;

    // Builds the folder tree for a login; false (and nothing built) when the
    // nickname or time stamp could leave the player's folder.
    bool CreateHistory(const std::string& loginTimeStamp, const std::string& nickname);
    void ClearHistoryTabs();
    // Removes the login's TempData tree and forgets every session.
    void RemoveHistory();
    // Removes the session's hand folder; the record stays.
    void RemoveHistoryFile(long long code);
    // Forgets the session's record.
    void DeleteTableHistory(long long sessionCode);
    // Writes one unencrypted hand file (4-byte length, then the payload) and
    // records the hand.
    bool StoreHandHystory(long long containerCode, long long handId, long long sessionCode, bool observed, int kind,
                          const std::vector<char>& payload);
    std::map<long long, STableHistory> GetAllTabs();

    // Folder of a session's hand files (empty before CreateHistory).
    std::string GetSessionFolder(long long sessionCode, int kind);

private:
    std::recursive_mutex m_mutex;
    std::string m_sTempDataRoot; // A/N/History/TempData
    std::string m_sTempTablesPath;
    std::string m_sTempTournamentsPath;
    std::map<long long, STableHistory> m_mapTabs;
};
