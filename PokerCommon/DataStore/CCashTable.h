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

    // The fast-fold room the table belongs to; -1 for none.
    long long GetSpeedRoomCode() const { return m_llSpeedRoomCode; }
    void SetSpeedRoomCode(long long code) { m_llSpeedRoomCode = code; }

    // The grid's speed mode: the table is a fast-fold table.
    bool GetSpeedMode() const { return m_bSpeedMode; }
    void SetSpeedMode(bool speedMode) { m_bSpeedMode = speedMode; }
    bool IsSitoutSpeedTable() const { return m_bSitoutSpeedTable; }
    void SetSitoutSpeedTable(bool sitout) { m_bSitoutSpeedTable = sitout; }

    // The player's state at the table.
    bool IsSeated() const { return m_bSeated; }
    void SetSeated(bool seated) { m_bSeated = seated; }
    bool IsSittingOut() const { return m_bSittingOut; }
    void SetSittingOut(bool sittingOut) { m_bSittingOut = sittingOut; }
    bool GetNextBigBlindOption() const { return m_bNextBigBlind; }
    void SetNextBigBlindOption(bool on) { m_bNextBigBlind = on; }

private:
    long long m_llTableCode = -1;
    long long m_llTournamentCode = -1;
    long long m_llSpeedRoomCode = -1;
    bool m_bSpeedMode = false;
    bool m_bSitoutSpeedTable = false;
    bool m_bSeated = false;
    bool m_bSittingOut = false;
    bool m_bNextBigBlind = false;
};
