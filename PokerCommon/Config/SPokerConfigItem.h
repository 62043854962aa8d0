#pragma once

#include <map>
#include <string>

// One item of the client configuration tree. A copy is deep.
struct SPokerConfigItem
{
    std::string m_sName;
    std::string m_sValue;
    // Ordered by name: a walk visits children in byte-wise name order.
    std::map<std::string, SPokerConfigItem> m_mapChildren;
    std::map<std::string, std::string> m_mapAttributes;

    // The child key, or the shared empty item.
    const SPokerConfigItem& operator[](const std::string& key) const;

    const std::string& GetValueAsString() const { return m_sValue; }
    bool GetValueAsBool(bool def) const;
    int GetValueAsInt(int def) const;
    double GetValueAsDouble(double def) const;
    long long GetValueAsInt64Cents(long long def) const;

    std::string GetCustomAttribute(const std::string& name, bool* found = nullptr) const;
    bool GetCustomAttributeAsBool(const std::string& name) const;
    int GetCustomAttributeAsInt(const std::string& name, int def) const;
    long long GetCustomAttributeAsInt64Cents(const std::string& name, long long def) const;
    // Enumerator name or decimal number; -1 when the attribute is missing.
    long long GetEnumAttribute(const std::string& name) const;

    // Answer of every lookup that finds nothing; never changes.
    static const SPokerConfigItem& Empty();
};

// The text rules of the configuration (exposed for the few callers that
// convert configuration texts themselves).
namespace PokerConfigText
{
// True only for exactly "true"; def for an empty text.
bool ToBool(const std::string& text, bool def);
// Leading decimal integer (white space and sign allowed, trailing text
// ignored); def when there is none or it is out of the int range.
int ToInt(const std::string& text, int def);
double ToDouble(const std::string& text, double def);
// Amount in cents, rounded to the nearest cent; def when not a number or
// out of range.
long long ToCents(const std::string& text, long long def);
// Enumerator name through the name table, else the decimal number.
long long ToEnumId(const std::string& text);
} // namespace PokerConfigText
