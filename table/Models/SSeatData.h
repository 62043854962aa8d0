#pragma once
// The record that fills an occupied seat, built by the avatars area from the
// table store.
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "PokerCommon/Helpers/CardImages.h"
#include "notifications/TableMessages/STableRecords.h"
#include "table/Models/SSelectedBadge.h"

struct SSeatData
{
    QString m_sAvatarImage;
    QString m_sNickname;
    int64_t m_llChips = 0;
    int64_t m_llBigBlind = 0;
    bool m_bSittingOut = false;
    bool m_bIsItMe = false;
    std::vector<SGameCard> m_vecCards;
    int m_eDeviceCategory = 0;
    QString m_sPKORewardBounty;
    QString m_sCurrentProgressiveBounty;
    bool m_bAnonymousPlayer = false;
    bool m_bCardsShown = false;
    bool m_bShowAllActions = false;
    bool m_bHasSessionTime = false;
    int64_t m_llSessionStart = 0;
    bool m_bHasActionsHistory = false;
    std::vector<SActionHistoryData> m_vecActionsHistory;
    SSelectedBadge m_SelectedBadge;
    std::string m_sPromoAvatarKey;
    int m_ePromoAvatarStage = -1;
};
