#pragma once

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"

#include <google/protobuf/message.h>

// The generated message of a received message when it is exactly T (not a
// derived or other class), else null.
template <class T>
const T* ProtoMessageAs(const CPokerSharedPointer<CProtoLayerCommon>& message)
{
    const ::google::protobuf::Message* body = message ? message->GetCommonMsg() : nullptr;
    if (!body || body->GetDescriptor() != T::descriptor())
        return nullptr;
    return static_cast<const T*>(body);
}
