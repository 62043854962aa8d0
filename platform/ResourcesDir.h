#pragma once

#include <QString>
#include <QStringList>

namespace PokerPlatform {

// Environment variable that points the client at another resources folder.
inline constexpr const char* kResourcesDirEnv = "POKERCLIENT_RESOURCES_DIR";

// The folders searched for resource packages, in order: the environment
// setting alone when it is set, otherwise the "resources" folder beside the
// executable, then the install prefix's share folder.
QStringList ResourcesDirCandidates();

// The first candidate that exists; the first candidate when none exists, so
// that failures name the folder that was expected.
QString ResourcesDir();

// Absolute path of one package file inside ResourcesDir().
QString ResourcePackagePath(const QString& fileName);

} // namespace PokerPlatform
