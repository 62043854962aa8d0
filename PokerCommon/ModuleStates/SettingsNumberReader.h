#pragma once
// Reader of the number lists that the client keeps among the player's
// settings ("40,60,1024,726;" and the like).
#include <climits>
#include <string>

// Reads a signed decimal number at pos (0 when none stands there; clamped to
// the int range) and skips one separator character behind it unless the text
// ends there. Always advances while text remains.
inline int ReadSettingsNumber(const std::string& text, size_t& pos)
{
    bool negative = false;
    if (pos + 1 < text.size() && (text[pos] == '-' || text[pos] == '+') && text[pos + 1] >= '0' &&
        text[pos + 1] <= '9') {
        negative = text[pos] == '-';
        ++pos;
    }
    long long value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (value <= INT_MAX)
            value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    if (value > INT_MAX)
        value = negative ? static_cast<long long>(INT_MAX) + 1 : INT_MAX;
    if (negative)
        value = -value;
    if (pos < text.size())
        ++pos;
    return static_cast<int>(value);
}
