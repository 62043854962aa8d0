#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Records/SMissionPromoDataId.h"

#include <string>
#include <vector>

// Mission promotions of the receiver's promo tags are in the missions store
// (id 701); the list names the promotions that changed, empty when the
// receiver is to read all of them.
class CMissionsPromoDataNotification : public CPokerSharedNotification
{
public:
    static CMissionsPromoDataNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                     unsigned long long code)
    {
        return new CMissionsPromoDataNotification(id, type, code);
    }
    static void Destruct(CMissionsPromoDataNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CMissionsPromoDataNotification"; }

    const std::vector<SMissionPromoDataId>& GetUpdateMissions() const { return m_vecUpdateMissions; }
    void SetUpdateMissions(const std::vector<SMissionPromoDataId>& ids) { m_vecUpdateMissions = ids; }

protected:
    CMissionsPromoDataNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::vector<SMissionPromoDataId> m_vecUpdateMissions;
};
