#pragma once

#include "PokerCommon/Core/CPokerSharedSendData.h"

#include <string>

// The send-data classes listed in SendDataClasses.def, generated from that table
// so that no class drifts from its twins.

#define POKER_SEND_FIELD(type, Name, value)                                                                     \
public:                                                                                                        \
    virtual type Get##Name() const { return m_##Name; }                                                        \
    virtual void Set##Name(const type& v) { m_##Name = v; }                                                    \
                                                                                                               \
private:                                                                                                       \
    type m_##Name = value;

#define POKER_SEND_FLAG(Name, value)                                                                            \
public:                                                                                                        \
    virtual bool Is##Name() const { return m_b##Name; }                                                        \
    virtual void Set##Name(bool v) { m_b##Name = v; }                                                          \
                                                                                                               \
private:                                                                                                       \
    bool m_b##Name = value;

#define POKER_SEND_DATA_CLASS(Class, id, ...)                                                                   \
    class Class : public CPokerSharedSendData                                                                  \
    {                                                                                                          \
    public:                                                                                                    \
        static constexpr EPokerSendData kId = id;                                                              \
        static Class* Construct(EPokerModules type, unsigned long long code) { return new Class(type, code); } \
        static void Destruct(Class* object) { delete object; }                                                 \
        std::string GetNotificationIDStr() const override { return #Class; }                                   \
        __VA_ARGS__                                                                                            \
    protected:                                                                                                 \
        Class(EPokerModules type, unsigned long long code) : CPokerSharedSendData(id, type, code) {}           \
    };

#include "notifications/SendData/SendDataClasses.def"

#undef POKER_SEND_DATA_CLASS
#undef POKER_SEND_FLAG
#undef POKER_SEND_FIELD
