#pragma once

// A lobby table record as the data store keeps it.
class CCashTable
{
public:
    virtual ~CCashTable() = default;

    long long GetTableCode() const { return m_llTableCode; }
    void SetTableCode(long long code) { m_llTableCode = code; }

    // The tournament the table belongs to; -1 for a cash table.
    long long GetTournamentCode() const { return m_llTournamentCode; }
    void SetTournamentCode(long long code) { m_llTournamentCode = code; }

private:
    long long m_llTableCode = -1;
    long long m_llTournamentCode = -1;
};
