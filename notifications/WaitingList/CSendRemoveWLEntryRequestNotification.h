#pragma once

#include "PokerCommon/Core/CPokerSharedSendData.h"

#include <string>

// Asks the server to drop one of the player's waiting-list entries (send-data 57).
class CSendRemoveWLEntryRequestNotification : public CPokerSharedSendData
{
public:
    static CSendRemoveWLEntryRequestNotification* Construct(EPokerModules type, unsigned long long code)
    {
        return new CSendRemoveWLEntryRequestNotification(type, code);
    }
    static void Destruct(CSendRemoveWLEntryRequestNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CSendRemoveWLEntryRequestNotification"; }

    long long GetEntryId() const { return m_llEntryId; }
    void SetEntryId(long long id) { m_llEntryId = id; }

protected:
    CSendRemoveWLEntryRequestNotification(EPokerModules type, unsigned long long code)
        : CPokerSharedSendData(EPSD_REMOVE_WL_ENTRY, type, code)
    {
    }

private:
    long long m_llEntryId = 0;
};
