#pragma once

#include <string>

// The player's balances, in hundredths of the wallet currency.
struct SPlayerBalanceInfo
{
    long long m_llRealBalance = 0;
    long long m_llTournamentMoneyBalance = 0;
    long long m_llFunBalance = 0;
    long long m_llTableRealMoneyInPlay = 0;
    long long m_llTournamentRealMoneyInPlay = 0;
    long long m_llTableFunMoneyInPlay = 0;
    long long m_llTournamentFunMoneyInPlay = 0;
    std::string m_sWalletCurrency;
    // Points by EBalancePointsType 0 to 2: this session's and the totals.
    long long m_arrPointsSession[3] = {0, 0, 0};
    long long m_arrPointsTotal[3] = {0, 0, 0};
};
