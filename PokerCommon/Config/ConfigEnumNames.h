#pragma once

#include <map>
#include <span>
#include <string>
#include <utility>

// Enumerator names that the client configuration writes instead of numbers
// ("EPM_VIP", "EGTSF_MICRO", "pokermodules.vip", ...), to their values.
// Built once from one constant list; a name listed twice keeps its first value.
const std::map<std::string, int>& GetConfigEnumNames();

// The constant list itself, in order, repeats included.
std::span<const std::pair<const char*, int>> GetConfigEnumNameList();

// The table under its historical name; safe to use once main() has started.
extern const std::map<std::string, int>& s_mapConfigEnumNames;
