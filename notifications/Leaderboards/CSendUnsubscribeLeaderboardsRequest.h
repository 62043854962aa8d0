#pragma once

#include "PokerCommon/Core/CPokerSharedSendData.h"
#include "PokerCommon/Records/SLeaderboardSubscriptionInfo.h"

#include <map>
#include <string>

// Ends listening to leaderboards (send-data 83): leaderboard code to the
// kind of listener that leaves.
class CSendUnsubscribeLeaderboardsRequest : public CPokerSharedSendData
{
public:
    using TSubscriptions = std::map<long long, SLeaderboardSubscriptionInfo>;

    static CSendUnsubscribeLeaderboardsRequest* Construct(EPokerModules type, unsigned long long code)
    {
        return new CSendUnsubscribeLeaderboardsRequest(type, code);
    }
    static void Destruct(CSendUnsubscribeLeaderboardsRequest* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CSendUnsubscribeLeaderboardsRequest"; }

    const TSubscriptions& GetLeaderboardsUnsubscriptions() const { return m_mapUnsubscriptions; }
    void SetLeaderboardsUnsubscriptions(const TSubscriptions& map) { m_mapUnsubscriptions = map; }

protected:
    CSendUnsubscribeLeaderboardsRequest(EPokerModules type, unsigned long long code)
        : CPokerSharedSendData(EPSD_UNSUBSCRIBE_LEADERBOARDS, type, code)
    {
    }

private:
    TSubscriptions m_mapUnsubscriptions;
};
