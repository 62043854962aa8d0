#pragma once

#include <string>

// The tournament lobby's record of a tournament.
class CTournamentLobbyInfo
{
public:
    // The regulator's external code of the tournament (Italian ADM code).
    const std::string& GetExternalCode() const { return m_sExternalCode; }
    void SetExternalCode(const std::string& code) { m_sExternalCode = code; }

private:
    std::string m_sExternalCode;
};
