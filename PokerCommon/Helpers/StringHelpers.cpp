#include "PokerCommon/Helpers/StringHelpers.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <vector>
#include <zlib.h>

void ReplaceStrAll(std::string& text, const std::string& search, const std::string& replacement)
{
    if (search.empty())
        return;
    size_t pos = 0;
    while ((pos = text.find(search, pos)) != std::string::npos) {
        text.replace(pos, search.size(), replacement);
        pos += replacement.size();
    }
}

std::string ReplaceStr(std::string text, const std::string& search, const std::string& replacement)
{
    const size_t pos = text.find(search);
    if (pos != std::string::npos)
        text.replace(pos, search.size(), replacement);
    return text;
}

std::string StringReplaceTags(const std::string& text, const std::map<std::string, std::string>& tags)
{
    std::string result = text;
    for (const auto& [name, value] : tags) {
        const std::string tag = "[" + name + "]";
        // Search on after each inserted value: a value that holds its own tag
        // (server and configuration texts) must not make this loop forever.
        size_t pos = 0;
        while ((pos = result.find(tag, pos)) != std::string::npos) {
            result.replace(pos, tag.size(), value);
            pos += value.size();
        }
    }
    return result;
}

std::string ReplaceTagsEx(const std::string& text, const char* names, ...)
{
    std::map<std::string, std::string> tags;
    if (!names || !*names)
        return text;

    std::vector<std::string> list;
    std::string current;
    for (const char* p = names; *p; ++p) {
        if (*p == '|') {
            if (current.empty()) {
                current += '|';
            } else {
                list.push_back(current);
                current.clear();
            }
        } else {
            current += *p;
        }
    }
    if (!current.empty())
        list.push_back(current);

    va_list args;
    va_start(args, names);
    for (const std::string& name : list) {
        const char* value = va_arg(args, const char*);
        tags[name] = value ? value : "";
    }
    va_end(args);
    return StringReplaceTags(text, tags);
}

std::string ValidateHTMLString(const char* text)
{
    std::string out;
    if (!text)
        return out;
    for (const char* p = text; *p; ++p) {
        switch (*p) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        case '\r':
        case '\n': break;
        default: out += *p; break;
        }
    }
    return out;
}

int StringToInt(const std::string& text)
{
    if (text.empty())
        return -1;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return -1;
    return static_cast<int>(value);
}

long long StringToInt64(const std::string& text)
{
    if (text.empty())
        return -1;
    return std::strtoll(text.c_str(), nullptr, 10);
}

double StringToDouble(const std::string& text)
{
    if (text.empty())
        return -1.0;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(begin, &end);
    if (end == begin || errno == ERANGE)
        return -1.0;
    return value;
}

int ClampIntBetween(int value, int lower, int upper)
{
    if (value < lower)
        return lower;
    if (value < upper)
        return value;
    return upper;
}

uint32_t CalculateCRC32(std::string text)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    return static_cast<uint32_t>(crc);
}

std::string strToLower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string PadNumber(int value)
{
    if (value <= 9)
        return "0" + std::to_string(value);
    return std::to_string(value);
}

std::string GetFilterValue(const std::string& filter, const std::string& name)
{
    if (name.empty())
        return {};
    const size_t pos = filter.rfind(name);
    if (pos == std::string::npos)
        return {};
    const size_t start = pos + name.size();
    const size_t end = filter.find_first_of(" )", start);
    return filter.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
