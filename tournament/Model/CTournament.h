#pragma once

#include "tournament/Model/CTournamentGridInfo.h"
#include "tournament/Model/CTournamentLobbyInfo.h"
#include "tournament/Model/CTournamentPlayersInfo.h"
#include "tournament/Model/CTournamentSideInfo.h"
#include "tournament/Model/CTournamentTableInfo.h"
#include "tournament/Model/CTournamentTimesInfo.h"
#include "tournament/Model/ETournamentModelTypes.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A tournament as the data store keeps it: one record per kind of pushed
// data, the times record, satellites, flights and tables. Readers hold the
// data store's lock; the tables map has a lock of its own as well.
namespace com::corvalde::poker::protocols::generated {
class TournamentGrid;
class TournamentSide;
class TournamentLobby;
class TournamentPlayer;
}

class CTournament
{
public:
    explicit CTournament(long long code = -1);
    CTournament(long long code, ETournamentInfo kind);
    CTournament(long long code, const std::vector<ETournamentInfo>& kinds);
    virtual ~CTournament();
    CTournament(const CTournament&) = delete;
    CTournament& operator=(const CTournament&) = delete;

    long long GetTournamentCode() const { return m_llCode; }

    // Records; null until created, except the times record.
    CTournamentGridInfo* GetTournamentGridInfo() const { return m_pGrid.get(); }
    CTournamentSideInfo* GetTournamentSideInfo() const { return m_pSide.get(); }
    CTournamentLobbyInfo* GetTournamentLobbyInfo() const { return m_pLobby.get(); }
    CTournamentPrizeInfo* GetTournamentPrizeInfo() const { return m_pPrize.get(); }
    CTournamentPlayersInfo* GetTournamentPlayersInfo() const { return m_pPlayers.get(); }
    CTournamentTimesInfo* GetTournamentTimesInfo() const { return m_pTimes.get(); }
    void CreateTournamentGridInfo() { m_pGrid = std::make_unique<CTournamentGridInfo>(); }
    CTournamentSideInfo* CreateTournamentSideInfo() { return (m_pSide = std::make_unique<CTournamentSideInfo>()).get(); }
    void CreateTournamentLobbyInfo() { m_pLobby = std::make_unique<CTournamentLobbyInfo>(); }
    CTournamentPrizeInfo* CreateTournamentPrizeInfo() { return (m_pPrize = std::make_unique<CTournamentPrizeInfo>()).get(); }
    CTournamentPlayersInfo* CreateTournamentPlayersInfo() { return (m_pPlayers = std::make_unique<CTournamentPlayersInfo>()).get(); }
    CTournamentTimesInfo* CreateTournamentTimesInfo() { return (m_pTimes = std::make_unique<CTournamentTimesInfo>()).get(); }
    // Hands a record made elsewhere to the tournament.
    void SetTournamentGridInfo(std::unique_ptr<CTournamentGridInfo> grid) { m_pGrid = std::move(grid); }
    void SetTournamentSideInfo(std::unique_ptr<CTournamentSideInfo> side) { m_pSide = std::move(side); }
    void SetTournamentLobbyInfo(std::unique_ptr<CTournamentLobbyInfo> lobby) { m_pLobby = std::move(lobby); }

    bool GetRegistered() const { return m_bRegistered; }
    void SetRegistered(bool value) { m_bRegistered = value; }
    const std::string& GetKalviraRewardDrawn() const { return m_sKalviraRewardDrawn; }
    void SetKalviraRewardDrawn(const std::string& value) { m_sKalviraRewardDrawn = value; }
    const std::string& GetKalviraRewardDrawnMonetaryValue() const { return m_sKalviraRewardDrawnValue; }
    void SetKalviraRewardDrawnMonetaryValue(const std::string& value) { m_sKalviraRewardDrawnValue = value; }
    int GetKalviraBuyInsCount() const { return m_iKalviraBuyInsCount; }
    void SetKalviraBuyInsCount(int value) { m_iKalviraBuyInsCount = value; }
    const std::string& GetStartTournamentMessage() const { return m_sStartMessage; }
    void SetStartTournamentMessage(const std::string& value) { m_sStartMessage = value; }
    const std::map<std::string, std::string>& GetStartTournamentMessageTags() const { return m_mapStartMessageTags; }
    void SetStartTournamentMessageTags(const std::map<std::string, std::string>& tags) { m_mapStartMessageTags = tags; }

    // Satellites and flights, in push order, duplicates kept.
    void AddSatelliteTournament(long long code) { m_vecSatellites.push_back(code); }
    long long GetSatelliteTournamentCode(size_t index) const { return index < m_vecSatellites.size() ? m_vecSatellites[index] : -1; }
    size_t GetSatelliteTournamentListCount() const { return m_vecSatellites.size(); }
    void RemoveSatelliteTournament(long long code) { RemoveFirst(m_vecSatellites, code); }
    void ClearAllSatelliteTournament() { m_vecSatellites.clear(); }
    void AddFlightTournament(long long code) { m_vecFlights.push_back(code); }
    long long GetFlightTournamentCode(size_t index) const { return index < m_vecFlights.size() ? m_vecFlights[index] : -1; }
    size_t GetFlightTournamentListCount() const { return m_vecFlights.size(); }
    void RemoveFlightTournament(long long code) { RemoveFirst(m_vecFlights, code); }
    void ClearAllFlightTournaments() { m_vecFlights.clear(); }

    // Merging of lobby pushes: each creates its record when missing and
    // copies only the fields the message carries.
    void FillTournamentGridInfo(const com::corvalde::poker::protocols::generated::TournamentGrid& grid);
    void FillTournamentSideInfo(const com::corvalde::poker::protocols::generated::TournamentSide& side);
    void FillTournamentLobbyInfo(const com::corvalde::poker::protocols::generated::TournamentLobby& lobby);
    void ClearTournamentPlayers();
    // Adds the player or updates the one of the same registration code.
    void FillTournamentPlayers(const com::corvalde::poker::protocols::generated::TournamentPlayer& player);
    void SortPlayers(int gameType);
    // Rebuilds the tables map from the players' tables; without seated
    // players the map is left as it is.
    void UpdateTournamentTablesInfo(bool seated);

    // Tables of the tournament, by table code. The map owns its entries.
    CTournamentTableInfo* CreateTournamentTable(long long tableCode);
    // An entry already under the code is replaced (and deleted unless it is
    // the same object).
    void AddTournamentTable(CTournamentTableInfo* table);
    CTournamentTableInfo* GetTournamentTable(long long tableCode);
    const std::map<long long, CTournamentTableInfo*>& GetTournamentTables();
    size_t GetTournamentTablesCount();
    void ClearAllTournamentTables();

private:
    static void RemoveFirst(std::vector<long long>& codes, long long code);

    long long m_llCode;
    std::string m_sKalviraRewardDrawn;
    std::string m_sKalviraRewardDrawnValue;
    int m_iKalviraBuyInsCount = 0;
    std::string m_sStartMessage;
    std::map<std::string, std::string> m_mapStartMessageTags;
    bool m_bRegistered = false;
    std::vector<long long> m_vecSatellites;
    std::vector<long long> m_vecFlights;
    std::map<long long, CTournamentTableInfo*> m_mapTournamentTables;
    std::recursive_mutex m_TablesMutex;
    std::unique_ptr<CTournamentGridInfo> m_pGrid;
    std::unique_ptr<CTournamentSideInfo> m_pSide;
    std::unique_ptr<CTournamentLobbyInfo> m_pLobby;
    std::unique_ptr<CTournamentPrizeInfo> m_pPrize;
    std::unique_ptr<CTournamentPlayersInfo> m_pPlayers;
    std::unique_ptr<CTournamentTimesInfo> m_pTimes;
};
