#pragma once
// The client's application-data folder (XDG data location through
// QStandardPaths), with a seam for tests.
#include <QString>

namespace platform {

// The folder, without a trailing separator. Not created here.
QString AppDataFolder();

// Points AppDataFolder at another folder (tests); an empty text restores the
// system location.
void SetAppDataFolderOverride(const QString& folder);

} // namespace platform
