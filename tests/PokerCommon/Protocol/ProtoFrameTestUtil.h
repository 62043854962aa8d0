#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace prototest {

// "00 00 00 05 02" -> bytes.
inline std::vector<char> Hex(const std::string& text)
{
    std::vector<char> out;
    std::istringstream in(text);
    std::string byte;
    while (in >> byte)
        out.push_back(static_cast<char>(std::stoi(byte, nullptr, 16)));
    return out;
}

inline std::string ToHex(const char* p, int n)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (int i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        if (i)
            s += ' ';
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

} // namespace prototest
