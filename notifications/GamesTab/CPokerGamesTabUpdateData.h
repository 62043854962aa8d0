#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Records/EGamesTabs.h"

#include <string>
#include <vector>

// Rows of a games-tab view to redraw (id 341).
class CPokerGamesTabUpdateData : public CPokerSharedNotification
{
public:
    static CPokerGamesTabUpdateData* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerGamesTabUpdateData(id, type, code);
    }
    static void Destruct(CPokerGamesTabUpdateData* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerGamesTabUpdateData"; }

    virtual EGamesTabsView GetViewId() const { return m_eViewId; }
    virtual void SetViewId(EGamesTabsView view) { m_eViewId = view; }
    virtual const std::vector<long long>& GetGames() const { return m_vecGames; }
    virtual void AddGame(long long code) { m_vecGames.push_back(code); }
    virtual std::string GetRequestId() const { return m_sRequestId; }
    virtual void SetRequestId(std::string requestId) { m_sRequestId = std::move(requestId); }

protected:
    CPokerGamesTabUpdateData(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    EGamesTabsView m_eViewId = EGTV_UNKNOWN;
    std::vector<long long> m_vecGames;
    std::string m_sRequestId;
};
