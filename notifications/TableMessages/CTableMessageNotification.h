#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"

#include <string>

class CProtoLayerCommon;

constexpr EPokerNotifications kTableMessageNotificationId = EPokerNotifications(447);

// A server message for one table window (notification 447); the table
// module applies it on its own thread.
class CTableMessageNotification : public CPokerSharedNotification
{
public:
    static CTableMessageNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CTableMessageNotification(id, type, code);
    }
    std::string GetNotificationIDStr() const override { return "CTableMessageNotification"; }

    void SetMessage(CPokerSharedPointer<CProtoLayerCommon> message) { m_pMessage = std::move(message); }
    const CPokerSharedPointer<CProtoLayerCommon>& GetMessage() const { return m_pMessage; }

private:
    using CPokerSharedNotification::CPokerSharedNotification;
    CPokerSharedPointer<CProtoLayerCommon> m_pMessage;
};
