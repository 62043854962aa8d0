#include "platform/CookieStore.h"

#include <QMutex>
#include <QNetworkCookieJar>

namespace platform {
namespace {
QMutex g_mutex;
QNetworkCookieJar* g_jar = nullptr;

QNetworkCookieJar* OwnJar()
{
    static QNetworkCookieJar* jar = new QNetworkCookieJar();
    return jar;
}
} // namespace

QNetworkCookieJar* ClientCookieJar()
{
    QMutexLocker lock(&g_mutex);
    return g_jar ? g_jar : OwnJar();
}

void SetClientCookieJar(QNetworkCookieJar* jar)
{
    QMutexLocker lock(&g_mutex);
    g_jar = jar;
}

int StoreCookies(const QUrl& url, const QList<QNetworkCookie>& cookies)
{
    QNetworkCookieJar* jar = ClientCookieJar();
    int stored = 0;
    for (QNetworkCookie cookie : cookies) {
        if (cookie.path().isEmpty())
            cookie.setPath(QStringLiteral("/"));
        // The jar's own rules decide (domain must match the page, expired
        // cookies delete); a cookie without domain takes the url's host.
        QList<QNetworkCookie> one{cookie};
        if (cookie.domain().isEmpty()) {
            if (jar->setCookiesFromUrl(one, url))
                ++stored;
            continue;
        }
        // An explicit domain is kept as given, as the system store would.
        QUrl origin;
        origin.setScheme(cookie.isSecure() ? QStringLiteral("https") : QStringLiteral("http"));
        QString host = cookie.domain();
        if (host.startsWith(QLatin1Char('.')))
            host.remove(0, 1);
        origin.setHost(host);
        origin.setPath(cookie.path());
        if (jar->setCookiesFromUrl(one, origin))
            ++stored;
    }
    return stored;
}

} // namespace platform
