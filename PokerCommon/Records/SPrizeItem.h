#pragma once

#include <string>

// One prize entry of a side game or lottery prize list.
struct SPrizeItem
{
    long long m_iAmount = 0;      // cents
    long long m_iProbability = 0; // thousandths
    std::string m_sCurrency;
    int m_iPrizeType = 0;         // EPrizeType
    std::string m_sText;          // prize text or text id
    int m_iCount = 0;
};
