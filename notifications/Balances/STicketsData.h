#pragma once

#include <string>

// One ticket row of the balance pop-up.
struct STicketsData
{
    long long m_llKey = 0;
    std::string m_sName;
    std::string m_sCurrency;
    long long m_llAvailableAmount = 0;
    long long m_llInPlayAmount = 0;
};
