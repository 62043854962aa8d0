#pragma once

#include <string>
#include <vector>

// Prizes and payout table of a Kalvira multi-table tournament. Amounts are
// hundredths; prize kind 3 when the server sent none.
struct SMTTPrizeTicketData
{
    std::string m_sCurrency;
    long long m_llAmount = 0;
    int m_iAvailable = 0;
    int m_iTotal = 0;
    int m_iDrawn = 0;
    int m_iPrizeType = 3;
};

struct SMTTPrizePlaceData
{
    std::string m_sCurrency;
    long long m_llAmount = 0;
    int m_iPlace = 0;
    int m_iPrizeType = 3;
};

struct SMTTPrizesData
{
    std::string m_sCurrency;
    long long m_llFinalTableMinAmount = 0;
    long long m_llFinalTableMaxAmount = 0;
    bool m_bShowOnlyMax = false;
    int m_iPrizeType = 3;
    std::vector<SMTTPrizeTicketData> m_vecTickets;
    std::vector<SMTTPrizePlaceData> m_vecPlaces;
    bool m_bDataReceived = false;
};

struct SMTTPayoutEntryData
{
    std::string m_sCurrency;
    int m_iFromPosition = 0;
    int m_iToPosition = 0;
    long long m_llMinAmount = 0;
    long long m_llMaxAmount = 0;
    int m_iPrizeType = 3;
};

struct SMTTPayoutData
{
    std::string m_sCurrency;
    long long m_llPrizePool = 0;
    int m_iEntries = 0;
    int m_iPaidPlaces = 0;
    int m_iPrizeType = 3;
    std::vector<SMTTPayoutEntryData> m_vecPayouts;
    bool m_bDataReceived = false;
};
