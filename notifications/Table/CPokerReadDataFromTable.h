#pragma once

#include "PokerCommon/Core/CPokerSharedReadData.h"

// Asks a table window for its fast-fold room, session and tournament codes
// (read-data 78); -1 where the table has none.
class CPokerReadDataFromTable : public CPokerSharedReadData
{
public:
    static CPokerReadDataFromTable* Construct(EPokerModules type, unsigned long long code) { return new CPokerReadDataFromTable(type, code); }
    static void Destruct(CPokerReadDataFromTable* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerReadDataFromTable"; }

    virtual void SetSpeedRoomCode(long long value) { m_llSpeedRoomCode = value; }
    virtual long long GetSpeedRoomCode() const { return m_llSpeedRoomCode; }
    virtual void SetSessionCode(long long value) { m_llSessionCode = value; }
    virtual long long GetSessionCode() const { return m_llSessionCode; }
    virtual void SetTournamentCode(long long value) { m_llTournamentCode = value; }
    virtual long long GetTournamentCode() const { return m_llTournamentCode; }

protected:
    CPokerReadDataFromTable(EPokerModules type, unsigned long long code) : CPokerSharedReadData(EPRD_DATA_FROM_TABLE, type, code) {}

private:
    long long m_llSpeedRoomCode = -1;
    long long m_llSessionCode = -1;
    long long m_llTournamentCode = -1;
};
