#pragma once

// One template for every concrete message class whose only difference from
// its twins is its id family and its payload. A class is written as rows:
//
//   POKER_MESSAGE(Name, Base, IdEnum)    opens the class; Base is a family base
//                                        (CPokerSharedNotification, ...) or
//                                        another concrete class of the family
//     POKER_FIELD(Type, Name, Default)   GetName / SetName
//     POKER_FILTERED_FIELD(Type, Name, Default, Filter)  the setter stores Filter(value)
//     POKER_FLAG(Name, Default)          IsName / SetName (bool)
//     POKER_LIST(Type, Name, Adder)      Adder appends, GetName, SetName, ClearName
//     POKER_MAP(Name, Adder, Getter)     Adder(key, value) replaces, Getter(key)
//                                        returns a copy or "", GetNameMap, SetNameMap,
//                                        CopyName adds only absent keys
//     POKER_NESTED(Name)                 GetName / SetName over a counted message
//   POKER_MESSAGE_END()
//
// Every accessor is virtual, in row order. GetNotificationIDStr gives the
// class name with its length in front ("20CPokerReadModuleRoot"), the form the
// logs use for every family.

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/CPokerSharedReadData.h"
#include "PokerCommon/Core/CPokerSharedSendData.h"
#include "PokerCommon/Core/CPokerSharedWriteData.h"

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace PokerMessageClass {

// "<length><name>", as the logs print a message's type.
inline std::string TypeName(std::string_view name)
{
    return std::to_string(name.size()) + std::string(name);
}

// The id a default-constructed message reports: -1 for notifications, 0 for
// the other families.
template <class IdEnum>
constexpr IdEnum DefaultId()
{
    if constexpr (std::is_same_v<IdEnum, EPokerNotifications>)
        return EPN_UNDEFINED;
    else
        return IdEnum(0);
}

using TStringMap = std::map<std::string, std::string>;

} // namespace PokerMessageClass

#define POKER_MESSAGE(Name, Base, IdEnum)                                                            \
    class Name : public Base                                                                         \
    {                                                                                                \
    public:                                                                                          \
        using TIdEnum = IdEnum;                                                                      \
        Name() : Base(PokerMessageClass::DefaultId<IdEnum>(), EPokerModules(0), 0) {}               \
        Name(IdEnum id, EPokerModules type, unsigned long long code) : Base(id, type, code) {}       \
        static Name* Construct(IdEnum id, EPokerModules type, unsigned long long code)               \
        {                                                                                            \
            return new Name(id, type, code);                                                         \
        }                                                                                            \
        static void Destruct(Name* object) { delete object; }                                        \
        std::string GetNotificationIDStr() const override { return PokerMessageClass::TypeName(#Name); }

#define POKER_FIELD(T, Field, Default)                                                               \
    public:                                                                                          \
        using Field##_type = T;                                                                      \
        virtual const Field##_type& Get##Field() const { return m_##Field; }                         \
        virtual void Set##Field(const Field##_type& value) { m_##Field = value; }                    \
    private:                                                                                         \
        Field##_type m_##Field = Default;

// A field whose setter stores Filter(value) instead of the value.
#define POKER_FILTERED_FIELD(T, Field, Default, Filter)                                               \
    public:                                                                                          \
        using Field##_type = T;                                                                      \
        virtual const Field##_type& Get##Field() const { return m_##Field; }                         \
        virtual void Set##Field(const Field##_type& value) { m_##Field = Filter(value); }            \
    private:                                                                                         \
        Field##_type m_##Field = Default;

#define POKER_FLAG(Field, Default)                                                                   \
    public:                                                                                          \
        virtual bool Is##Field() const { return m_b##Field; }                                        \
        virtual void Set##Field(bool value) { m_b##Field = value; }                                  \
    private:                                                                                         \
        bool m_b##Field = Default;

#define POKER_LIST(Type, Field, Adder)                                                               \
    public:                                                                                          \
        virtual void Adder(const Type& value) { m_vec##Field.push_back(value); }                     \
        virtual const std::vector<Type>& Get##Field() const { return m_vec##Field; }                 \
        virtual void Set##Field(const std::vector<Type>& value) { m_vec##Field = value; }            \
        virtual void Clear##Field() { m_vec##Field.clear(); }                                        \
    private:                                                                                         \
        std::vector<Type> m_vec##Field;

#define POKER_MAP(Field, Adder, Getter)                                                              \
    public:                                                                                          \
        virtual void Adder(const std::string& key, const std::string& value) { m_map##Field[key] = value; } \
        virtual std::string Getter(const std::string& key) const                                     \
        {                                                                                            \
            const auto it = m_map##Field.find(key);                                                  \
            return it == m_map##Field.end() ? std::string() : it->second;                            \
        }                                                                                            \
        virtual const PokerMessageClass::TStringMap& Get##Field##Map() const { return m_map##Field; } \
        virtual void Set##Field##Map(const PokerMessageClass::TStringMap& value) { m_map##Field = value; } \
        virtual void Copy##Field(const PokerMessageClass::TStringMap& other) { m_map##Field.insert(other.begin(), other.end()); } \
    private:                                                                                         \
        PokerMessageClass::TStringMap m_map##Field;

#define POKER_NESTED(Field)                                                                          \
    public:                                                                                          \
        virtual CPokerSharedPointer<RIraviShareCommunication> Get##Field() const { return m_p##Field; } \
        virtual void Set##Field(CPokerSharedPointer<RIraviShareCommunication> value) { m_p##Field = value; } \
    private:                                                                                         \
        CPokerSharedPointer<RIraviShareCommunication> m_p##Field;

#define POKER_MESSAGE_END() \
    }                       \
    ;
