#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// A table the player only watched was closed and its hand history dropped (id 157).
class CTableRemovedHHNotification : public CPokerSharedNotification
{
public:
    static CTableRemovedHHNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CTableRemovedHHNotification(id, type, code);
    }
    static void Destruct(CTableRemovedHHNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CTableRemovedHHNotification"; }

    long long GetTableCode() const { return m_llTableCode; }
    void SetTableCode(long long code) { m_llTableCode = code; }
    long long GetTournamentCode() const { return m_llTournamentCode; }
    void SetTournamentCode(long long code) { m_llTournamentCode = code; }

protected:
    CTableRemovedHHNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    long long m_llTableCode = -1;
    long long m_llTournamentCode = -1;
};
