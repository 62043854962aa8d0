#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "notifications/Balances/STicketsData.h"

#include <string>
#include <vector>

// The balance pop-up's content and whether to open it (id 641). Amounts in
// hundredths.
class COpenBalancePopupNotification : public CPokerSharedNotification
{
public:
    static COpenBalancePopupNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new COpenBalancePopupNotification(id, type, code);
    }
    static void Destruct(COpenBalancePopupNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "COpenBalancePopupNotification"; }

    virtual long long GetAvailableRealMoney() const { return m_llAvailableRealMoney; }
    virtual void SetAvailableRealMoney(long long value) { m_llAvailableRealMoney = value; }
    virtual long long GetRealMoneyInPlay() const { return m_llRealMoneyInPlay; }
    virtual void SetRealMoneyInPlay(long long value) { m_llRealMoneyInPlay = value; }
    virtual long long GetAvailablePlayMoney() const { return m_llAvailablePlayMoney; }
    virtual void SetAvailablePlayMoney(long long value) { m_llAvailablePlayMoney = value; }
    virtual long long GetPlayMoneyInPlay() const { return m_llPlayMoneyInPlay; }
    virtual void SetPlayMoneyInPlay(long long value) { m_llPlayMoneyInPlay = value; }
    virtual const std::vector<STicketsData>& GetTickets() const { return m_vecTickets; }
    virtual void SetTickets(const std::vector<STicketsData>& tickets) { m_vecTickets = tickets; }
    virtual void SetTournamentRealMoneyInPlay(long long value) { m_llTournamentRealMoneyInPlay = value; }
    virtual long long GetTournamentRealMoneyInPlay() const { return m_llTournamentRealMoneyInPlay; }
    virtual void SetWalletCurrency(const std::string& value) { m_sWalletCurrency = value; }
    virtual const std::string& GetWalletCurrency() const { return m_sWalletCurrency; }
    virtual bool ShouldOpenPopUp() const { return m_bShouldOpenPopUp; }
    virtual void SetShouldOpenPopUp(bool value) { m_bShouldOpenPopUp = value; }
    virtual void SetTournamentMoneyBalance(long long value) { m_llTournamentMoneyBalance = value; }
    virtual long long GetTournamentMoneyBalance() const { return m_llTournamentMoneyBalance; }

protected:
    COpenBalancePopupNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    bool m_bShouldOpenPopUp = false;
    long long m_llAvailableRealMoney = 0;
    long long m_llRealMoneyInPlay = 0;
    std::vector<STicketsData> m_vecTickets;
    long long m_llTournamentRealMoneyInPlay = 0;
    std::string m_sWalletCurrency;
    long long m_llAvailablePlayMoney = 0;
    long long m_llPlayMoneyInPlay = 0;
    long long m_llTournamentMoneyBalance = 0;
};
