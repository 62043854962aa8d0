#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

#include <vector>

// Lobby containers the last push changed, in push order.
class CPokerUpdateContainer : public CPokerSharedNotification
{
public:
    CPokerUpdateContainer() : CPokerSharedNotification(EPN_POKER_UPDATE_CONTAINER, EPokerModules(0), 0) {}

    std::string GetNotificationIDStr() const override { return "CPokerUpdateContainer"; }

    void AddContainerList(long long code) { m_vecContainers.push_back(code); }
    const std::vector<long long>& GetContainerList() const { return m_vecContainers; }

protected:
    explicit CPokerUpdateContainer(EPokerNotifications id) : CPokerSharedNotification(id, EPokerModules(0), 0) {}

private:
    std::vector<long long> m_vecContainers;
};
