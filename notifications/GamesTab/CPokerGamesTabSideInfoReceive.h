#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "notifications/LobbyContainers/EContainerType.h"

// Side information of a game arrived or is to be rebuilt (id 363).
class CPokerGamesTabSideInfoReceive : public CPokerSharedNotification
{
public:
    static CPokerGamesTabSideInfoReceive* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerGamesTabSideInfoReceive(id, type, code);
    }
    static void Destruct(CPokerGamesTabSideInfoReceive* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerGamesTabSideInfoReceive"; }

    virtual EContainerType GetContainerType() const { return m_eContainerType; }
    virtual void SetContainerType(EContainerType type) { m_eContainerType = type; }
    virtual long long GetGameValue() const { return m_llGameValue; }
    virtual void SetGameValue(long long code) { m_llGameValue = code; }

protected:
    CPokerGamesTabSideInfoReceive(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    EContainerType m_eContainerType = EContainerType(-1);
    long long m_llGameValue = 0;
};
