#pragma once

#include "PokerCommon/Records/ETournamentTypes.h"

#include <algorithm>
#include <string>
#include <vector>

// One table of a tournament, derived from where its players sit.
class CTournamentTableInfo
{
public:
    explicit CTournamentTableInfo(long long tableCode) : m_llTableCode(tableCode) {}

    long long GetTableId() const { return m_llTableId; }
    void SetTableId(long long value) { m_llTableId = value; }
    long long GetTableCode() const { return m_llTableCode; }
    void SetTableCode(long long value) { m_llTableCode = value; }
    long long GetMinStacks() const { return m_llMinStacks; }
    void SetMinStacks(long long value) { m_llMinStacks = value; }
    long long GetMaxStacks() const { return m_llMaxStacks; }
    void SetMaxStacks(long long value) { m_llMaxStacks = value; }
    long long GetPrize() const { return m_llPrize; }
    void SetPrize(long long value) { m_llPrize = value; }
    EPrizeType GetPrizeType() const { return m_ePrizeType; }
    void SetPrizeType(EPrizeType value) { m_ePrizeType = value; }
    int GetRound() const { return m_iRound; }
    void SetRound(int value) { m_iRound = value; }
    bool GetFinalTable() const { return m_bFinalTable; }
    void SetFinalTable(bool value) { m_bFinalTable = value; }
    const std::string& GetCurrency() const { return m_sCurrency; }
    void SetCurrency(const std::string& value) { m_sCurrency = value; }

    // Registration codes of the players at the table, without duplicates.
    void AddPlayersList(long long code)
    {
        if (std::find(m_vecPlayers.begin(), m_vecPlayers.end(), code) == m_vecPlayers.end())
            m_vecPlayers.push_back(code);
    }
    long long GetPlayerByIndex(int index) const
    {
        return (index < 0 || index >= int(m_vecPlayers.size())) ? -1 : m_vecPlayers[size_t(index)];
    }
    int GetPlayersListCount() const { return int(m_vecPlayers.size()); }
    void ClearPlayerList() { m_vecPlayers.clear(); }

    // Nicknames of the players at the table, without duplicates.
    void AddPlayersNicknamesList(const std::string& name)
    {
        if (std::find(m_vecNicknames.begin(), m_vecNicknames.end(), name) == m_vecNicknames.end())
            m_vecNicknames.push_back(name);
    }
    const std::vector<std::string>& GetPlayersNicknamesList() const { return m_vecNicknames; }
    void ClearPlayersNicknamesList() { m_vecNicknames.clear(); }

private:
    long long m_llTableId = 0;
    long long m_llTableCode;
    long long m_llMinStacks = 0;
    long long m_llMaxStacks = 0;
    long long m_llPrize = 0;
    EPrizeType m_ePrizeType = EPT_NONE;
    int m_iRound = 0;
    bool m_bFinalTable = false;
    std::string m_sCurrency;
    std::vector<long long> m_vecPlayers;
    std::vector<std::string> m_vecNicknames;
};
