#include "PokerCommon/Application/ExternalUrl.h"

#include "PokerCommon/Logging/Log.h"
#include "platform/DesktopServices.h"

#include <QUrl>

bool OpenURLExt(const std::string& url)
{
    const QUrl parsed(QString::fromStdString(url), QUrl::TolerantMode);
    if (!parsed.isValid())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || parsed.host().isEmpty()) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: refused to open a non-web address (scheme [%s])\n", "OpenURLExt",
            scheme.toUtf8().constData());
        return false;
    }
    return PokerPlatform::OpenUrl(parsed);
}

bool LockFileDenyWriteDelete(const std::string&, int&)
{
    return false;
}

void RemoveDenyWriteDeleteLockFromFile(int)
{
}

bool CreateBlockingProcessElevatedWin32(const std::wstring&, const std::string&)
{
    return false;
}
