#pragma once

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"

#include <google/protobuf/message.h>

// Base of every server-message handler. One object serves every message of its
// class id for the life of the central handler, on the server thread only, so
// handlers keep no state of their own.
class CPokerBaseCommandHandler
{
public:
    CPokerBaseCommandHandler() = default;
    virtual ~CPokerBaseCommandHandler() = default;

    // HandleToTable's answer when the handler has delivered the message to
    // its tables itself (one message for several tables).
    static constexpr long long kDeliveredByHandler = -2;

    virtual void Handle(CPokerSharedPointer<CProtoLayerCommon> message) = 0;
    // The container_code of the one table window the message is for, or -1
    // when the caller forwards it to none.
    virtual long long HandleToTable(CPokerSharedPointer<CProtoLayerCommon> message) { return -1; }
};

// Handler of a table message that only goes to its table: the table code is
// the message's container_code. T is a generated message class.
template <class T>
class CPokerBaseCommandHandlerToTable : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon>) override {}

    long long HandleToTable(CPokerSharedPointer<CProtoLayerCommon> message) override
    {
        return ContainerCodeOf(message.get());
    }

    // Exactly T (not a derived or other type) with container_code present,
    // whatever its value; -1 otherwise.
    static long long ContainerCodeOf(const CProtoLayerCommon* message)
    {
        const ::google::protobuf::Message* body = message ? message->GetCommonMsg() : nullptr;
        if (!body || body->GetDescriptor() != T::descriptor())
            return -1;
        const T* typed = static_cast<const T*>(body);
        return typed->has_container_code() ? static_cast<long long>(typed->container_code()) : -1;
    }
};
