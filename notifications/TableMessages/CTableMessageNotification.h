#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "notifications/TableMessages/CTableMessageFamily.h"

#include <string>

class CProtoLayerCommon;

constexpr EPokerNotifications kTableMessageNotificationId = EPokerNotifications(447);

// A server message for one table window (notification 447); the table
// module applies it on its own thread. The message is shared, never copied,
// and nobody changes it once wrapped.
class CTableMessageNotification : public CTableFamily<CTableMessageNotification, CPokerSharedNotification>
{
public:
    static constexpr const char* kClassName = "CTableMessageNotification";
    using CTableFamily::CTableFamily;

    ~CTableMessageNotification() override { m_pMessage = CPokerSharedPointer<CProtoLayerCommon>(); }

    // Drops the reference to the message held before, then holds this one.
    virtual void SetMessage(CPokerSharedPointer<CProtoLayerCommon> message)
    {
        m_pMessage = CPokerSharedPointer<CProtoLayerCommon>();
        m_pMessage = std::move(message);
    }
    // One more reference to the held message; empty on a new envelope.
    virtual CPokerSharedPointer<CProtoLayerCommon> GetTableMessage() const { return m_pMessage; }
    const CPokerSharedPointer<CProtoLayerCommon>& GetMessage() const { return m_pMessage; }

private:
    CPokerSharedPointer<CProtoLayerCommon> m_pMessage;
};
