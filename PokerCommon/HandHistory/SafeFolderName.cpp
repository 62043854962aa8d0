#include "PokerCommon/HandHistory/SafeFolderName.h"

#include <QFileInfo>

bool IsSafeFolderName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

bool IsCanonicallyUnder(const QString& folder, const QString& base)
{
    const QString canonicalBase = QFileInfo(base).canonicalFilePath();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalBase.isEmpty() || canonicalFolder.isEmpty())
        return false;
    const QString prefix = canonicalBase.endsWith(QLatin1Char('/')) ? canonicalBase : canonicalBase + QLatin1Char('/');
    return canonicalFolder.startsWith(prefix);
}
