#pragma once
// The splash-pot rewards of one hand, as the table window prepares them from
// the reward events.
#include <map>
#include <string>
#include <vector>

#include "PokerCommon/Records/SMissionUIRewardData.h"

// The rewards granted to one seat.
struct SSeatRewardData
{
    int m_iSeatIndex = -1;
    std::vector<SMissionUIRewardData> m_vecRewards;
};

struct SSplashRewardData
{
    std::string m_sStartMessageText;
    std::map<std::string, std::string> m_mapStartMessageTags;
    std::string m_sStartMessageImageUrl;
    std::string m_sWinnerImageUrl; // not empty when the winner has a reward
    std::string m_sWinnerRewardsText;
    std::string m_sWinnerRewardLabel;
    std::string m_sNotEligibleMessage;
    bool m_bShowWinnerRewardLabel = false;
    bool m_bFromReopen = false;
    std::vector<SMissionUIRewardData> m_vecWinnerRewards;
    std::vector<SSeatRewardData> m_vecSeatsRewards;
};
