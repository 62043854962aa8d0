#pragma once

#include "PokerCommon/Core/CPokerSharedSendData.h"
#include "PokerCommon/Records/SLeaderboardSubscriptionInfo.h"
#include "PokerCommon/Records/SNotificationData.h"
#include "notifications/LobbyContainers/EContainerType.h"
#include "PokerCommon/Helpers/CardImages.h"
#include "notifications/DataObjects/DataClassMacros.h"

#include <map>
#include <vector>

// Leaderboard code to the kind of listener.
using TLeaderboardSubscriptions = std::map<long long, SLeaderboardSubscriptionInfo>;

// The send-data classes listed in SendDataClasses.def, generated from that
// table so that no class drifts from its twins.
#define POKER_SEND_DATA_CLASS(Class, id, ...) POKER_DATA_CLASS(Class, CPokerSharedSendData, EPokerSendData, id, __VA_ARGS__)
#include "notifications/DataObjects/SendDataClasses.def"
#undef POKER_SEND_DATA_CLASS
