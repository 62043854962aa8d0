#pragma once

#include <string>

// One reward, ready for display.
struct SMissionUIRewardData
{
    int m_iType = 0;                   // RewardType
    long long m_iValue = 0;            // hundredths
    long long m_iQuantity = 0;         // whole count
    std::string m_sCurrency;
    std::string m_sName;
    int m_iAvatarStage = 0;            // PromoAvatarStage
    std::string m_sPointsName;
    bool m_bRandom = false;
    long long m_iAmount = 0;           // hundredths
    std::string m_sResourceKey;
    std::string m_sCongratulationMessage;
};
