#pragma once

#include <string>

// One free-blinds entitlement of the player.
struct SFreeBlindsData
{
    long long m_iId = 0;
    long long m_iValue = 0;            // hundredths
    std::string m_sCurrency;
    int m_iType = 0;                   // FreeBlindsType
    long long m_iIssueDate = 0;        // seconds
    long long m_iExpirationDate = 0;   // seconds
    int m_iStatus = 0;                 // FreeBlindsStatus
    int m_iMinPlayers = 0;
    std::string m_sDescription;
    long long m_iHandId = 0;
    long long m_iTemplateCode = 0;
};
