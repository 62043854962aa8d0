#pragma once

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/DataStore/CTournamentLobbyInfo.h"

#include <memory>
#include <string>

// The grid record of a tournament: what the lobby lists of it.
class CTournamentGridInfo
{
public:
    const std::string& GetTournamentName() const { return m_sName; }
    void SetTournamentName(const std::string& name) { m_sName = name; }
    // Seconds since the epoch; 0 for a sit-and-go.
    long long GetStartDate() const { return m_llStartDate; }
    void SetStartDate(long long date) { m_llStartDate = date; }
    int GetState() const { return m_iState; }
    void SetState(int state) { m_iState = state; }
    bool GetLateRegistrationAllowed() const { return m_bLateRegAllowed; }
    void SetLateRegistrationAllowed(bool allowed) { m_bLateRegAllowed = allowed; }
    bool GetLateRegistrationActive() const { return m_bLateRegActive; }
    void SetLateRegistrationActive(bool active) { m_bLateRegActive = active; }

private:
    std::string m_sName;
    long long m_llStartDate = 0;
    int m_iState = 0;
    bool m_bLateRegAllowed = false;
    bool m_bLateRegActive = false;
};

// A tournament as the data store keeps it.
class CTournament
{
public:
    long long GetTournamentCode() const { return m_llCode; }
    void SetTournamentCode(long long code) { m_llCode = code; }
    // Null until the grid record arrived.
    CTournamentGridInfo* GetTournamentGridInfo() const { return m_pGrid.get(); }
    void SetTournamentGridInfo(std::unique_ptr<CTournamentGridInfo> grid) { m_pGrid = std::move(grid); }
    // Null until the tournament lobby's record arrived.
    CTournamentLobbyInfo* GetTournamentLobbyInfo() const { return m_pLobby.get(); }
    void SetTournamentLobbyInfo(std::unique_ptr<CTournamentLobbyInfo> lobby) { m_pLobby = std::move(lobby); }

private:
    long long m_llCode = -1;
    std::unique_ptr<CTournamentGridInfo> m_pGrid;
    std::unique_ptr<CTournamentLobbyInfo> m_pLobby;
};
