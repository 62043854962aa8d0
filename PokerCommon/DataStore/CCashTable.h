#pragma once

#include "PokerCommon/DataStore/CCashTableGridInfo.h"
#include "PokerCommon/DataStore/CCashTableSideInfo.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace com::corvalde::poker::protocols::generated {
class CashGrid;
class CashSide;
}

// A lobby table record as the data store keeps it.
class CCashTable
{
public:
    explicit CCashTable(long long code = -1) : m_llTableCode(code) {}
    virtual ~CCashTable() = default;

    // Merging of lobby pushes: the record is created when missing and only
    // the fields the message carries change.
    void FillCashTableGridInfo(const com::corvalde::poker::protocols::generated::CashGrid& grid);
    void FillCashTableSideInfo(const com::corvalde::poker::protocols::generated::CashSide& side);

    long long GetTableCode() const { return m_llTableCode; }
    void SetTableCode(long long code) { m_llTableCode = code; }

    // The tournament the table belongs to; -1 for a cash table.
    long long GetTournamentCode() const { return m_llTournamentCode; }
    void SetTournamentCode(long long code) { m_llTournamentCode = code; }

    // The fast-fold room the table belongs to; -1 for none.
    long long GetSpeedRoomCode() const { return m_llSpeedRoomCode; }
    void SetSpeedRoomCode(long long code) { m_llSpeedRoomCode = code; }

    // The grid's speed mode: the table is a fast-fold table. Setting it
    // gives the table a grid record when it has none.
    bool GetSpeedMode() const { return m_pGridInfo && m_pGridInfo->IsSpeedMode(); }
    void SetSpeedMode(bool speedMode)
    {
        if (!m_pGridInfo)
            m_pGridInfo = std::make_unique<CCashTableGridInfo>();
        m_pGridInfo->SetSpeedMode(speedMode);
    }
    // The player's session at a fast-fold table; -1 for none.
    long long GetSpeedSessionCode() const { return m_llSpeedSessionCode; }
    void SetSpeedSessionCode(long long code) { m_llSpeedSessionCode = code; }
    bool IsSitoutSpeedTable() const { return m_bSitoutSpeedTable; }
    void SetSitoutSpeedTable(bool sitout) { m_bSitoutSpeedTable = sitout; }

    // The player's state at the table.
    bool IsSeated() const { return m_bSeated; }
    void SetSeated(bool seated) { m_bSeated = seated; }
    bool IsSittingOut() const { return m_bSittingOut; }
    void SetSittingOut(bool sittingOut) { m_bSittingOut = sittingOut; }
    bool GetNextBigBlindOption() const { return m_bNextBigBlind; }
    void SetNextBigBlindOption(bool on) { m_bNextBigBlind = on; }

    // Lobby records; null until the lobby sent them.
    CCashTableGridInfo* GetCashTableGridInfo() const { return m_pGridInfo.get(); }
    void SetCashTableGridInfo(std::unique_ptr<CCashTableGridInfo> grid) { m_pGridInfo = std::move(grid); }
    CCashTableSideInfo* GetCashTableSideInfo() const { return m_pSideInfo.get(); }
    void SetCashTableSideInfo(std::unique_ptr<CCashTableSideInfo> side) { m_pSideInfo = std::move(side); }

    // Nicknames of the players seated at the table, in seat order.
    const std::vector<std::string>& GetPlayingPlayersNickNames() const { return m_vecPlayingNickNames; }
    // The places (1 to 10) of the seated players, in the lobby's order.
    const std::vector<int>& GetCashTablePlayingPlayerPlaces() const { return m_vecPlayingPlaces; }
    void SetCashTablePlayingPlayerPlaces(const std::vector<int>& places) { m_vecPlayingPlaces = places; }
    void SetPlayingPlayersNickNames(const std::vector<std::string>& names) { m_vecPlayingNickNames = names; }
    // A waiting-list table: the properties the player's request fixed
    // ("game_type", "bet_type", "table_size", "stakes") and their values.
    const std::set<std::string>& GetWaitingTableDefinedProperties() const { return m_setWaitingProperties; }
    void SetWaitingTableDefinedProperties(const std::set<std::string>& properties) { m_setWaitingProperties = properties; }
    const std::map<std::string, int>& GetWaitingTableDefinedPropertiesWithValues() const { return m_mapWaitingPropertyValues; }
    void SetWaitingTableDefinedPropertiesWithValues(const std::map<std::string, int>& values) { m_mapWaitingPropertyValues = values; }
    const std::string& GetTicketCurrency() const { return m_sTicketCurrency; }
    void SetTicketCurrency(const std::string& currency) { m_sTicketCurrency = currency; }
    // Bit mask matched against the gaming context of the player's tickets.
    long long GetGamingContext() const { return m_llGamingContext; }
    void SetGamingContext(long long context) { m_llGamingContext = context; }
    // Remembered auto top-up (ETableAutoTopUpState): -1 none, 0 off, 1 on.
    int GetAutoTopUpState() const { return m_iAutoTopUpState; }
    void SetAutoTopUpState(int state) { m_iAutoTopUpState = state; }
    bool IsVirtualSpeedTable() const { return m_bVirtualSpeedTable; }
    void SetVirtualSpeedTable(bool isVirtual) { m_bVirtualSpeedTable = isVirtual; }
    // Password of a protected table, as the player last gave it.
    const std::string& GetTablePassword() const { return m_sTablePassword; }
    void SetTablePassword(const std::string& password) { m_sTablePassword = password; }

private:
    std::string m_sTablePassword;
    std::unique_ptr<CCashTableGridInfo> m_pGridInfo;
    std::unique_ptr<CCashTableSideInfo> m_pSideInfo;
    std::vector<std::string> m_vecPlayingNickNames;
    std::vector<int> m_vecPlayingPlaces;
    std::set<std::string> m_setWaitingProperties;
    std::map<std::string, int> m_mapWaitingPropertyValues;
    std::string m_sTicketCurrency;
    long long m_llGamingContext = 0;
    int m_iAutoTopUpState = -1;
    bool m_bVirtualSpeedTable = false;
    long long m_llTableCode = -1;
    long long m_llTournamentCode = -1;
    long long m_llSpeedRoomCode = -1;
    long long m_llSpeedSessionCode = -1;
    bool m_bSitoutSpeedTable = false;
    bool m_bSeated = false;
    bool m_bSittingOut = false;
    bool m_bNextBigBlind = false;
};
