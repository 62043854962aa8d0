#pragma once

#include <string>

// The logged-in player's account. The login token is a secret: never log it.
struct SAccountInfo
{
    std::string m_sUserName;
    std::string m_sNickname;
    std::string m_sLoginToken;
    bool m_bRealMode = false;
    std::string m_sCurrencyCode;
    bool m_bBeginner = false;
    std::string m_sDisplayRegion;
    std::string m_sCountryName;
    std::string m_sCountryCode;
    std::string m_sCity;
    int m_iVipLevel = 0;
    int m_iAvatarId = 0;
    std::string m_sPromoAvatarId;
    std::string m_sAvatarUrl;
    bool m_bChangeNicknameAllowed = false;
    int m_ePromoAvatarStage = -1; // EPromoAvatarStage, -1 while none is known
};
