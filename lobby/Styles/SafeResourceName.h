#pragma once
// Selector, theme and package names arrive from downloads and from the
// server; they become folder names ("+name") in resource paths, so only a
// plain word of letters, digits, "_" and "-" is accepted.
#include <QString>

inline bool IsSafeResourceName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
                        u == '-';
        if (!ok)
            return false;
    }
    return true;
}
