#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "notifications/Balances/STicketsShowData.h"

#include <string>
#include <vector>

// The player's tickets and tokens changed (id 32): the counts and the rows of
// the tickets screens.
class CPokerTicketsUpdateNotification : public CPokerSharedNotification
{
public:
    static CPokerTicketsUpdateNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerTicketsUpdateNotification(id, type, code);
    }
    static void Destruct(CPokerTicketsUpdateNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerTicketsUpdateNotification"; }

    virtual void SetTicketsData(const std::vector<STicketsShowData>& data) { m_vecTicketsData = data; }
    virtual const std::vector<STicketsShowData>& GetTicketsData() const { return m_vecTicketsData; }
    virtual void SetTableTicketCount(int count) { m_iTableTicketCount = count; }
    virtual int GetTableTicketCount() const { return m_iTableTicketCount; }
    virtual void SetTourneyTicketCount(int count) { m_iTourneyTicketCount = count; }
    virtual int GetTourneyTicketCount() const { return m_iTourneyTicketCount; }

protected:
    CPokerTicketsUpdateNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::vector<STicketsShowData> m_vecTicketsData;
    int m_iTableTicketCount = 0;
    int m_iTourneyTicketCount = 0;
};
