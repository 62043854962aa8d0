#pragma once

// The one pattern every notification class of the table block follows: the
// two constructors, Construct(id, type, code)/Destruct, the length-prefixed
// class name for log lines, and plain virtual accessors generated from a
// field list, so that no class drifts from its twins. (Read-data and
// send-data classes come from notifications/DataObjects.)

#include "PokerCommon/Core/CPokerSharedNotification.h"

#include <cstring>
#include <string>
#include <type_traits>

template <class TBase>
struct STableFamilyTraits;

template <>
struct STableFamilyTraits<CPokerSharedNotification>
{
    using IdType = EPokerNotifications;
    static constexpr IdType kDefaultId = EPokerNotifications(-1);
};

// "25CTableMessageNotification": the class name preceded by its length.
inline std::string TableFamilyName(const char* name)
{
    return std::to_string(std::strlen(name)) + name;
}

template <class TDerived, class TBase>
class CTableFamily : public TBase
{
public:
    using IdType = typename STableFamilyTraits<TBase>::IdType;

    CTableFamily() : TBase(STableFamilyTraits<TBase>::kDefaultId, EPokerModules(0), 0) {}
    CTableFamily(IdType id, EPokerModules type, unsigned long long code) : TBase(id, type, code) {}

    static TDerived* Construct(IdType id, EPokerModules type, unsigned long long code)
    {
        return new TDerived(id, type, code);
    }
    static void Destruct(TDerived* object) { delete object; }

    std::string GetNotificationIDStr() const override { return TableFamilyName(TDerived::kClassName); }
};

// Numbers and flags are returned by value, strings and containers by a
// read-only reference.
template <class T>
using TTableGetter = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

#define POKER_TABLE_CLASS(Name, Base)                                                                           \
    class Name : public CTableFamily<Name, Base>                                                                \
    {                                                                                                           \
    public:                                                                                                     \
        static constexpr const char* kClassName = #Name;                                                        \
        Name() = default;                                                                                       \
        Name(IdType id, EPokerModules type, unsigned long long code) : CTableFamily<Name, Base>(id, type, code) \
        {                                                                                                       \
        }

// A field with the accessors SetStem / GetStem.
#define POKER_TABLE_FIELD(Type, Stem, Default) POKER_TABLE_FIELD_AS(Type, Stem, Set##Stem, Get##Stem, Default)

// A field whose accessors are named otherwise.
#define POKER_TABLE_FIELD_AS(Type, Stem, Setter, Getter, Default)      \
public:                                                                \
    virtual void Setter(const Type& value) { m_##Stem = value; }       \
    virtual TTableGetter<Type> Getter() const { return m_##Stem; }     \
                                                                       \
private:                                                               \
    Type m_##Stem = Default;

// A code field whose setter stores -1 for every negative value.
#define POKER_TABLE_CODE_FIELD(Stem)                                         \
public:                                                                      \
    virtual void Set##Stem(int value) { m_##Stem = value < 0 ? -1 : value; } \
    virtual int Get##Stem() const { return m_##Stem; }                       \
                                                                             \
private:                                                                     \
    int m_##Stem = -1;

#define POKER_TABLE_CLASS_END() \
    }                           \
    ;
