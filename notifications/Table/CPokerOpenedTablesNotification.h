#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// Counts of the open tables by kind and sit-out state (id 656), sent to every
// table window after the set of open tables changes.
class CPokerOpenedTablesNotification : public CPokerSharedNotification
{
public:
    struct SCounts
    {
        int cashSitIn = 0;
        int cashSitOut = 0;
        int cashSitOutNextBB = 0;
        int tournamentSitIn = 0;
        int tournamentSitOut = 0;
        int tournamentSitOutNextBB = 0;
        int fastFoldSitIn = 0;
        int fastFoldNextBB = 0;
        int fastFoldSitOut = 0;
        bool operator==(const SCounts&) const = default;
    };

    static CPokerOpenedTablesNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                     unsigned long long code)
    {
        return new CPokerOpenedTablesNotification(id, type, code);
    }
    static void Destruct(CPokerOpenedTablesNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerOpenedTablesNotification"; }

    const SCounts& GetCounts() const { return m_Counts; }
    void SetCounts(const SCounts& counts) { m_Counts = counts; }

protected:
    CPokerOpenedTablesNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    SCounts m_Counts;
};
