#pragma once
// A free-blinds balance update of the player, built by the table window from
// the server's message.
#include <string>

struct SBalanceUpdateData
{
    std::string m_sBalance; // formatted money, UTF-8
    std::string m_sNickname; // UTF-8
    int m_iAvatarId = 0;
    std::string m_sPromoAvatarKey; // empty when none
    int m_ePromoAvatarStage = 0; // 1 basic avatar, 2 3D avatar
};
