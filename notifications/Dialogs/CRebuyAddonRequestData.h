#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// The player's answer to a tournament's rebuy (608) or add-on (606) offer.
class CRebuyAddonRequestData : public CPokerSharedNotification
{
public:
    static CRebuyAddonRequestData* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CRebuyAddonRequestData(id, type, code);
    }
    static void Destruct(CRebuyAddonRequestData* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CRebuyAddonRequestData"; }

    long long GetTournamentCode() const { return m_llTournamentCode; }
    void SetTournamentCode(long long value) { m_llTournamentCode = value; }
    long long GetRegistrationCode() const { return m_llRegistrationCode; }
    void SetRegistrationCode(long long value) { m_llRegistrationCode = value; }
    // 0 decline, 1 cash, 2 points, 3 and 4 double rebuy, 100 add-on declined.
    int GetAnswerType() const { return m_iAnswerType; }
    void SetAnswerType(int value) { m_iAnswerType = value; }
    long long GetTableCode() const { return m_llTableCode; }
    void SetTableCode(long long value) { m_llTableCode = value; }

protected:
    CRebuyAddonRequestData(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    long long m_llTournamentCode = -1;
    long long m_llRegistrationCode = -1;
    int m_iAnswerType = -3;
    long long m_llTableCode = 0;
};
