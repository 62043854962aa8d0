#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// Asks the GUI companion to find out why a connection attempt was lost.
class CSocketDebugCheckConnectedNotification : public CPokerSharedNotification
{
public:
    static CSocketDebugCheckConnectedNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CSocketDebugCheckConnectedNotification(id, type, code);
    }
    static void Destruct(CSocketDebugCheckConnectedNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CSocketDebugCheckConnectedNotification"; }

    int GetOpenSocketSequence() const { return m_iOpenSocketSequence; }
    void SetOpenSocketSequence(int value) { m_iOpenSocketSequence = value; }

protected:
    CSocketDebugCheckConnectedNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    int m_iOpenSocketSequence = 0;
};
