#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

#include <string>
#include <utility>

// The player's complete balance as the lobby shows it (id 28). Amounts in
// hundredths.
class CPlayerBalanceNotification : public CPokerSharedNotification
{
public:
    static CPlayerBalanceNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPlayerBalanceNotification(id, type, code);
    }
    static void Destruct(CPlayerBalanceNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPlayerBalanceNotification"; }

    virtual void SetRealBalance(long long value) { m_llRealBalance = value; }
    virtual long long GetRealBalance() const { return m_llRealBalance; }
    virtual void SetFunBalance(long long value) { m_llFunBalance = value; }
    virtual long long GetFunBalance() const { return m_llFunBalance; }
    virtual void SetPointsBalance(long long value) { m_llPointsBalance = value; }
    virtual long long GetPointsBalance() const { return m_llPointsBalance; }
    virtual void SetTableRealMoneyInPlay(long long value) { m_llTableRealMoneyInPlay = value; }
    virtual long long GetTableRealMoneyInPlay() const { return m_llTableRealMoneyInPlay; }
    virtual void SetFunMoneyInPlay(long long value) { m_llFunMoneyInPlay = value; }
    virtual long long GetFunMoneyInPlay() const { return m_llFunMoneyInPlay; }
    virtual void SetTournamentRealMoneyInPlay(long long value) { m_llTournamentRealMoneyInPlay = value; }
    virtual long long GetTournamentRealMoneyInPlay() const { return m_llTournamentRealMoneyInPlay; }
    virtual void SetCoinsBalance(long long value) { m_llCoinsBalance = value; }
    virtual long long GetCoinsBalance() const { return m_llCoinsBalance; }
    virtual void SetTicketsAvailableBalance(long long value) { m_llTicketsAvailableBalance = value; }
    virtual long long GetTicketsAvailableBalance() const { return m_llTicketsAvailableBalance; }
    virtual void SetTicketsInPlayBalance(long long value) { m_llTicketsInPlayBalance = value; }
    virtual long long GetTicketsInPlayBalance() const { return m_llTicketsInPlayBalance; }
    // Real money only: play money is not counted.
    virtual long long GetTotalMoneyInPlay() const { return m_llTableRealMoneyInPlay + m_llTournamentRealMoneyInPlay; }
    virtual void SetWalletCurrency(std::string value) { m_sWalletCurrency = std::move(value); }
    virtual const std::string& GetWalletCurrency() const { return m_sWalletCurrency; }
    virtual void SetCoinsShortName(std::string value) { m_sCoinsShortName = std::move(value); }
    virtual const std::string& GetCoinsShortName() const { return m_sCoinsShortName; }
    virtual void SetCionsLongName(std::string value) { m_sCoinsLongName = std::move(value); }
    virtual const std::string& GetCoinsLongName() const { return m_sCoinsLongName; }
    virtual void SetCurrencyRate(double value) { m_dCurrencyRate = value; }
    virtual double GetCurrencyRate() const { return m_dCurrencyRate; }
    virtual void SetTournamentMoneyBalance(long long value) { m_llTournamentMoneyBalance = value; }
    virtual long long GetTournamentMoneyBalance() const { return m_llTournamentMoneyBalance; }

protected:
    CPlayerBalanceNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    long long m_llPointsBalance = 0;
    long long m_llRealBalance = 0;
    long long m_llFunBalance = 0;
    long long m_llTableRealMoneyInPlay = 0;
    long long m_llTournamentRealMoneyInPlay = 0;
    long long m_llFunMoneyInPlay = 0;
    long long m_llCoinsBalance = 0;
    long long m_llTicketsAvailableBalance = 0;
    long long m_llTicketsInPlayBalance = 0;
    std::string m_sWalletCurrency;
    std::string m_sCoinsLongName;
    std::string m_sCoinsShortName;
    double m_dCurrencyRate = 0.0;
    long long m_llTournamentMoneyBalance = 0;
};
