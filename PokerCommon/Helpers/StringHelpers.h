#pragma once
// Small byte-string helpers used everywhere: tag replacement, number readers
// with fixed failure values, escaping, CRC-32 and filter values.
#include <cstdint>
#include <map>
#include <string>

void ReplaceStrAll(std::string& text, const std::string& search, const std::string& replacement);
std::string ReplaceStr(std::string text, const std::string& search, const std::string& replacement);

// Replaces every "[name]" by its value. A value holding its own tag is inserted once.
std::string StringReplaceTags(const std::string& text, const std::map<std::string, std::string>& tags);
// names is "a|b|c"; one const char* value follows per name.
std::string ReplaceTagsEx(const std::string& text, const char* names, ...);

// Escapes a text for rich text / HTML (&, <, >, quotes) and drops line breaks.
std::string ValidateHTMLString(const char* text);

int StringToInt(const std::string& text);
long long StringToInt64(const std::string& text);
double StringToDouble(const std::string& text);

int ClampIntBetween(int value, int lower, int upper);
uint32_t CalculateCRC32(std::string text);
std::string strToLower(std::string text);
std::string PadNumber(int value);
std::string GetFilterValue(const std::string& filter, const std::string& name);
