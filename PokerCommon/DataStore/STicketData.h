#pragma once

#include <limits>
#include <map>
#include <string>

// One cash-game ticket of the player, shared between the store and its
// readers. Amounts are in hundredths of the ticket currency.
struct STicketData
{
    long long m_llTicketId = -1;
    std::string m_sName;
    std::string m_sDescription;
    long long m_llInitialAmount = 0;
    long long m_llCurrentAmount = 0;
    long long m_llMinValue = 0;
    long long m_llMaxValue = 0;
    // Milliseconds; the largest value when the ticket does not expire.
    long long m_llExpirationTime = std::numeric_limits<long long>::max();
    // Seconds; 0 when unknown.
    long long m_llIssueDate = 0;
    std::string m_sCurrency;
    double m_dCurrencyRate = 1.0;
    // Bit mask: bit 0 regular tables, bit 1 fast-fold tables.
    long long m_llGamingContext = 0;
    // The protocol's cash-game ticket status (1 active); -1 when absent.
    int m_iStatus = -1;
    // True while at least one table session holds some of the ticket.
    bool m_bInPlay = false;
    // Table session code -> amount of the ticket on that table.
    std::map<long long, long long> m_mapInPlaySessions;
    bool m_bPlatformSupported = true;

    long long GetAmountInPlay() const
    {
        long long sum = 0;
        for (const auto& [session, amount] : m_mapInPlaySessions)
            sum += amount;
        return sum;
    }
};
