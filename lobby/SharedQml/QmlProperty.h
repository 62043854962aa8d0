#pragma once
// One line per plain QML property of the frame's data objects: the property,
// its getter, its setter (storing on a change, or always), its notify signal
// and its member. The names are passed whole because the QML binds to names
// that do not always follow one pattern.
#include <type_traits>

#include "lobby/SharedQml/StoreChanged.h"

#define POKER_QML_PROPERTY_MEMBERS(Type, name, Getter, Setter, Signal, Store, Init)                         \
public:                                                                                                   \
    const Type& Getter() const { return m_##name; }                                                       \
    void Setter(const Type& value) { Store(this, m_##name, value, &std::remove_pointer_t<decltype(this)>::Signal); } \
    Q_SIGNAL void Signal();                                                                               \
                                                                                                          \
private:                                                                                                  \
    Type m_##name = Init;                                                                                 \
                                                                                                          \
public:

// Readable and writable from QML.
#define POKER_RW_PROPERTY(Type, name, Getter, Setter, Signal, Store, Init)                                  \
    Q_PROPERTY(Type name READ Getter WRITE Setter NOTIFY Signal)                                          \
    POKER_QML_PROPERTY_MEMBERS(Type, name, Getter, Setter, Signal, Store, Init)

// Read only in QML; the native side uses the setter.
#define POKER_RO_PROPERTY(Type, name, Getter, Setter, Signal, Store, Init)                                  \
    Q_PROPERTY(Type name READ Getter NOTIFY Signal)                                                       \
    POKER_QML_PROPERTY_MEMBERS(Type, name, Getter, Setter, Signal, Store, Init)
