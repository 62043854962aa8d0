#include "platform/DesktopServices.h"

#include <QDesktopServices>
#include <QMutex>

namespace PokerPlatform {
namespace {

QMutex s_openerMutex;
UrlOpener s_opener;

} // namespace

UrlOpener SetUrlOpener(UrlOpener opener)
{
    QMutexLocker lock(&s_openerMutex);
    std::swap(s_opener, opener);
    return opener;
}

bool OpenUrl(const QUrl& url)
{
    if (!url.isValid())
        return false;
    UrlOpener opener;
    {
        QMutexLocker lock(&s_openerMutex);
        opener = s_opener;
    }
    if (opener)
        return opener(url);
    return QDesktopServices::openUrl(url);
}

bool OpenLocalFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    return OpenUrl(QUrl::fromLocalFile(path));
}

} // namespace PokerPlatform
