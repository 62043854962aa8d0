#pragma once
// Checks for folders named after things that come from outside (nicknames,
// time stamps): such a name must stay one folder level below its base.
#include <QString>
#include <string>

// False for an empty name, ".", "..", or a name holding a separator or NUL.
bool IsSafeFolderName(const std::string& name);

// True when folder exists and its canonical path lies strictly inside the
// canonical path of base (symbolic links resolved).
bool IsCanonicallyUnder(const QString& folder, const QString& base);
