#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// Asks the games tab to build the side panel of a quick-seat group (id 396).
class CPokerGamesTabRequestQSSideInfo : public CPokerSharedNotification
{
public:
    static CPokerGamesTabRequestQSSideInfo* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerGamesTabRequestQSSideInfo(id, type, code);
    }
    static void Destruct(CPokerGamesTabRequestQSSideInfo* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerGamesTabRequestQSSideInfo"; }

    virtual long long GetGroupId() const { return m_llGroupId; }
    virtual void SetGroupId(long long id) { m_llGroupId = id; }

protected:
    CPokerGamesTabRequestQSSideInfo(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    long long m_llGroupId = 0;
};
