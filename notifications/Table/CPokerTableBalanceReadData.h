#pragma once

#include "PokerCommon/Core/CPokerSharedReadData.h"

#include <string>

// Asks a table window for the player's chips there and what they are worth
// (read-data 46).
class CPokerTableBalanceReadData : public CPokerSharedReadData
{
public:
    static CPokerTableBalanceReadData* Construct(EPokerModules type, unsigned long long code) { return new CPokerTableBalanceReadData(type, code); }
    static void Destruct(CPokerTableBalanceReadData* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerTableBalanceReadData"; }

    virtual void SetCurrentChips(long long value) { m_llCurrentChips = value; }
    virtual long long GetCurrentChips() const { return m_llCurrentChips; }
    virtual void SetCurrency(const std::string& value) { m_sCurrency = value; }
    virtual const std::string& GetCurrency() const { return m_sCurrency; }
    virtual void SetCurrencyRate(double value) { m_dCurrencyRate = value; }
    virtual double GetCurrencyRate() const { return m_dCurrencyRate; }
    virtual void SetTournamentTable(bool value) { m_bTournamentTable = value; }
    virtual bool IsTournamentTable() const { return m_bTournamentTable; }
    virtual void SetFunTable(bool value) { m_bFunTable = value; }
    virtual bool IsFunTable() const { return m_bFunTable; }
    virtual void SetTicketId(long long value) { m_llTicketId = value; }
    virtual long long GetTicketId() const { return m_llTicketId; }
    virtual void SetSessionCode(long long value) { m_llSessionCode = value; }
    virtual long long GetSessionCode() const { return m_llSessionCode; }

protected:
    CPokerTableBalanceReadData(EPokerModules type, unsigned long long code) : CPokerSharedReadData(EPRD_TABLE_BALANCE, type, code) {}

private:
    long long m_llCurrentChips = 0;
    std::string m_sCurrency;
    double m_dCurrencyRate = 1.0;
    bool m_bTournamentTable = false;
    bool m_bFunTable = false;
    // An unanswered query counts as a table without ticket or session.
    long long m_llTicketId = 0;
    long long m_llSessionCode = -1;
};
