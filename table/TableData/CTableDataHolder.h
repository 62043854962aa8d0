#pragma once

#include "notifications/TableMessages/STableRecords.h"
#include "notifications/TableMessages/TablePromotionNotifications.h"
#include "PokerCommon/Records/SFreeBlindsData.h"
#include "PokerCommon/Records/SMysteryBountyPrizeData.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

using TTablePlayers = std::map<int, SPlayer>;

// The plain fields of a table's store, as one record so a reader can take a
// consistent copy of them all at once.
struct STableDataFields
{
#define POKER_TABLE_DATA(Type, Stem, Setter, Getter, Default) Type m_##Stem = Default;
#include "table/TableData/TableDataFields.def"
#undef POKER_TABLE_DATA
};

// A copy of a table's store taken in one step under its lock.
struct STableDataSnapshot
{
    STableDataFields fields;
    CPokerHand hand;
    std::string nickName;
    int selfSeatIndex = 0;
    bool autoCenter = true;
    TTablePlayers players;
    std::map<int, std::string> nickNames;
    std::map<int, long long> playersPots;
    long long endRoundBet = 0;
    long long awardPoints = 0;
    long long statusPoints = 0;
    std::vector<SFreeBlindsData> freeBlinds;
};

// The store of one table window. The window's worker thread writes it while
// it handles server messages; read-data answers and the window's caller
// thread read it from other threads, so every accessor holds the store's
// recursive lock for its whole run. A sequence of calls is not atomic: take
// a Snapshot to read many values that belong together.
class CTableDataHolder
{
public:
    CTableDataHolder() = default;
    CTableDataHolder(const CTableDataHolder&) = delete;
    CTableDataHolder& operator=(const CTableDataHolder&) = delete;

#define POKER_TABLE_DATA(Type, Stem, Setter, Getter, Default)   \
    void Setter(const Type& value)                             \
    {                                                          \
        std::lock_guard<std::recursive_mutex> lock(m_mutex);   \
        m_fields.m_##Stem = value;                             \
    }                                                          \
    Type Getter() const                                        \
    {                                                          \
        std::lock_guard<std::recursive_mutex> lock(m_mutex);   \
        return m_fields.m_##Stem;                              \
    }
#include "table/TableData/TableDataFields.def"
#undef POKER_TABLE_DATA

    STableDataSnapshot Snapshot() const;

    // Identity of the player and his seat (logged when set).
    void SetNickName(const std::string& nickname);
    std::string GetNickName() const;
    void SetSelfSeatIndex(int seat);
    int GetSelfSeatIndex() const;
    void SetAutoCenter(bool autoCenter);
    bool GetAutoCenter() const;
    bool IsTourTable() const;

    // The running hand.
    bool UpdateHand(long long handId);
    bool UpdatePrevHand(long long handId);
    bool UpdateSequenceCode(int code);
    CPokerHand GetCurrentHand() const;

    // Seats.
    void AddTablePlayer(int seatIndex, const SPlayer& player, int seatToClear);
    void SetTablePlayers(const TTablePlayers& players);
    TTablePlayers GetTablePlayers() const;
    void ClearTablePlayers();
    void UpdatePlayerChips(int seatIndex, long long chips);
    bool IsSeatIndexExists(int seatIndex) const;
    int GetPlayerSeatIndex(const std::string& nickname) const;
    int GetPlayerSeatIndex(long long playerCode) const;
    long long GetPlayerCode(int seatIndex) const;
    int GetSitDownPlayers() const;

    bool AddPlayerNickName(int seatIndex, const std::string& nickname);
    bool RemovePlayerNickName(int seatIndex, const std::string& nickname);
    void GetPlayersNickNames(std::vector<std::string>& out) const;
    void ClearPlayersNicknames();
    int GetPlayersCount() const;
    std::string GetPlayerNickName(int seatIndex) const;

    void FindTheNeededSeatIndex();

    // Money put in during the betting round, by seat.
    void AddPlayersPot(int seatIndex, long long amount, int actionCode);
    void ResetPlayersPots();
    std::map<int, long long> GetPlayersPots() const;

    // The player's own bets of this hand.
    void CalculateEndRoundBet();
    void ResetCurrentBets();
    long long GetCurrentPlayerBet() const;

    long long UpdateAwardPoints(long long points);
    long long UpdateStatusPoints(long long points);
    void InitAwardPoints(long long points);
    void InitStatusPoints(long long points);

    void AddPlayerBuyChipsPendingChips(long long chips);
    void ResetPlayerBuyChipsPendingChips();
    long long GetPlayerBuyChipsPendingChips() const;
    bool IsOutOfMoneyDialogOpened() const;
    void SetOutOfMoneyDialogOpened(bool opened);
    void ResetOutOfMoneyDialogOpened();

    void AddFreeBlind(const SFreeBlindsData& blind);
    std::vector<SFreeBlindsData> GetFreeBlinds() const;
    // A copy of the free blind of that id, when it is known.
    bool GetFreeBlindId(long long id, SFreeBlindsData& out) const;
    // Small (type 1) and big (type 0) free blinds in use (status 2), and
    // also those waiting to be used (status 3) unless inUseOnly.
    void GetFreeBlindsCount(int& smallBlinds, int& bigBlinds, bool inUseOnly) const;
    void GetInUseFreeBlinds(bool& hasSmallBlind, bool& hasBigBlind) const;
    // The minimum players of the lowest-id free blind in use or waiting; 0 when none.
    int GetFreeBlindsMinPlayers() const;

    // Mystery-bounty prize tiers, one per tier id, in the order first seen.
    void AddMysteryBountyPrize(const SMysteryBountyPrizeData& prize);
    std::vector<SMysteryBountyPrizeData> GetMysteryBountyPrizes() const;

    void PrepareAutomationGameplayData(int actionCode, const std::string& text);
    void ClearAutomationGameplayData();
    std::map<int, std::string> GetAutomationGameplayData() const;

private:
    mutable std::recursive_mutex m_mutex;
    STableDataFields m_fields;
    CPokerHand m_hand;
    std::string m_sNickName;
    int m_iSelfSeatIndex = 0;
    bool m_bAutoCenter = true;
    TTablePlayers m_mapPlayers;
    std::map<int, std::string> m_mapNickNames;
    std::map<int, long long> m_mapPlayersPots;
    // The player's bets of the finished rounds of this hand. A fresh store
    // reports a current bet of 0, so this starts at 0 like the round bet.
    long long m_llEndRoundBet = 0;
    long long m_llAwardPoints = 0;
    long long m_llStatusPoints = 0;
    long long m_llBuyChipsPendingChips = 0;
    bool m_bOutOfMoneyDialogOpened = false;
    std::vector<SFreeBlindsData> m_vecFreeBlinds;
    std::vector<SMysteryBountyPrizeData> m_vecMysteryBountyPrizes;
    std::map<int, std::string> m_mapAutomationData;
};
