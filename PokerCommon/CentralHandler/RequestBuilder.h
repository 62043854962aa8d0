#pragma once

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"

#include <type_traits>
#include <typeinfo>

// Hands a built request to the connection's outgoing queue. False, with
// nothing queued, when there is no connection or its link is down: a request
// is never reported as sent when it could only go out after a reconnect.
bool QueueServerRequest(RIraviServerConnection* connection, const CPokerSharedPointer<CProtoLayerCommon>& request);

// The one road of every request: the message is made by class id, must be
// exactly TMessage, gets only what `fill` sets (a fill returning false stops
// it) and is queued. True when the request was handed to the connection.
template <class TMessage, class TFill>
bool BuildServerRequest(RIraviServerConnection* connection, int classId, TFill&& fill)
{
    CPokerSharedPointer<CProtoLayerCommon> request(CProtoLayerFactory::GetObjectByClassId(classId));
    ::google::protobuf::Message* message = request ? request->GetCommonMsg() : nullptr;
    if (!message || typeid(*message) != typeid(TMessage))
        return false;
    auto& typed = static_cast<TMessage&>(*message);
    if constexpr (std::is_same_v<std::invoke_result_t<TFill, TMessage&>, bool>) {
        if (!fill(typed))
            return false;
    } else {
        fill(typed);
    }
    return QueueServerRequest(connection, request);
}
