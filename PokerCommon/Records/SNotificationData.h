#pragma once

#include "PokerCommon/Records/SMissionPromoDataId.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// Lobby notification groups, numbered as the protocol's NotificationGroupType.
enum ENotificationGroupType : int32_t
{
    NGT_UNKNOWN = -1,
    NGT_MISSIONS = 0,
    NGT_BONUS = 1,
    NGT_LEADERBOARDS = 2,
    NGT_TOKENS = 3,
    NGT_FREE_BLINDS = 4,
    NGT_RANDOM_REWARDS = 5,
    NGT_CASH_GAME_TICKET = 6,
    NGT_AVATAR_PACKS = 7,
    NGT_RIVER_COLLECTION = 8,
    NGT_BINGO = 9,
    NGT_HALL_OF_FAME = 10,
};

// One lobby notification; a value type copied into every list holding it.
struct SNotificationData
{
    ENotificationGroupType m_eGroupType = NGT_UNKNOWN;
    // Alternatives: the wire identifier carries one of these three.
    long long m_llIdentifier = -1;
    SMissionPromoDataId m_MissionPromoId;
    std::string m_sKey;
    int32_t m_iType = -1;   // protocol NotificationType
    int32_t m_iStatus = -1; // protocol NotificationStatus: 0 new, 1 seen, 2 deleted
    long long m_llNotificationTime = 0;
    long long m_llExpirationDate = 0;
    int32_t m_iCount = 1;
    std::set<int32_t> m_setPromoTags;
    std::map<std::string, std::string> m_mapParameters;
};

struct SNotificationGroupData
{
    ENotificationGroupType m_eGroupType = NGT_UNKNOWN;
    std::vector<SNotificationData> m_vecNotifications;
};

using TNotificationGroups = std::map<ENotificationGroupType, SNotificationGroupData>;
// One batch of notifications the player has seen, told to the server.
using SSeenNotificationsData = SNotificationGroupData;

// The mission notifications of one table: all that concern it, then the changed ones.
struct STableMissionNotificationsData
{
    std::vector<SNotificationData> m_vecNotifications;
    std::vector<SNotificationData> m_vecChangedNotifications;
};
