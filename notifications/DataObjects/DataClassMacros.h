#pragma once

#include "PokerCommon/Core/EPokerModules.h"

#include <string>
#include <utility>
#include <vector>

// Field and class macros of the read-data and send-data class tables
// (ReadDataClasses.def, SendDataClasses.def):
//   POKER_DATA_FIELD(type, Name, default)  Get<Name>() / Set<Name>()
//   POKER_DATA_FLAG(Name, default)         Is<Name>() / Set<Name>()
// Every class is made by Class::Construct(module type, module code) and
// always carries its own id.

#define POKER_DATA_FIELD(type, Name, value)                                                                     \
public:                                                                                                        \
    virtual type Get##Name() const { return m_##Name; }                                                        \
    virtual void Set##Name(const type& v) { m_##Name = v; }                                                    \
                                                                                                               \
private:                                                                                                       \
    type m_##Name = value;

#define POKER_DATA_FLAG(Name, value)                                                                            \
public:                                                                                                        \
    virtual bool Is##Name() const { return m_b##Name; }                                                        \
    virtual void Set##Name(bool v) { m_b##Name = v; }                                                          \
                                                                                                               \
private:                                                                                                       \
    bool m_b##Name = value;

#define POKER_DATA_CLASS(Class, Base, IdType, id, ...)                                                          \
    class Class : public Base                                                                                  \
    {                                                                                                          \
    public:                                                                                                    \
        static constexpr IdType kId = id;                                                                      \
        static Class* Construct(EPokerModules type, unsigned long long code) { return new Class(type, code); } \
        static void Destruct(Class* object) { delete object; }                                                 \
        std::string GetNotificationIDStr() const override { return #Class; }                                   \
        __VA_ARGS__                                                                                            \
    protected:                                                                                                 \
        Class(EPokerModules type, unsigned long long code) : Base(id, type, code) {}                           \
    };

// A list of key and value texts filled one pair at a time: Get<Name>() and Adder(key, value).
#define POKER_DATA_TEXT_PAIRS(Name, Adder)                                                                       \
public:                                                                                                        \
    virtual const std::vector<std::pair<std::string, std::string>>& Get##Name() const { return m_##Name; }     \
    virtual void Adder(const std::string& key, const std::string& value) { m_##Name.emplace_back(key, value); } \
                                                                                                               \
private:                                                                                                       \
    std::vector<std::pair<std::string, std::string>> m_##Name;
