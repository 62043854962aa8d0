#include "platform/CookieStore.h"

#include <QDateTime>
#include <QNetworkCookieJar>
#include <gtest/gtest.h>

namespace {
class Jar : public QNetworkCookieJar
{
public:
    QList<QNetworkCookie> All() const { return allCookies(); }
};

QNetworkCookie Find(const QList<QNetworkCookie>& all, const QByteArray& name)
{
    for (const QNetworkCookie& c : all)
        if (c.name() == name)
            return c;
    return QNetworkCookie();
}
} // namespace

TEST(CookieStore, CookiesKeepTheirOwnAttributes)
{
    Jar jar;
    platform::SetClientCookieJar(&jar);
    const QDateTime expiry = QDateTime::currentDateTimeUtc().addDays(3);

    QNetworkCookie session("session", "s1");   // session cookie, not secure
    session.setDomain("games.example.com");
    session.setPath("/lobby");
    QNetworkCookie strict("strict", "v2");
    strict.setDomain("games.example.com");
    strict.setHttpOnly(true);
    strict.setSecure(true);
    strict.setExpirationDate(expiry);
    strict.setSameSitePolicy(QNetworkCookie::SameSite::Strict);
    QNetworkCookie bare("bare", "v3");   // no domain, no path

    const int stored = platform::StoreCookies(QUrl("https://www.example.org/page"),
                                              {session, strict, bare});
    EXPECT_EQ(stored, 3);
    const auto all = jar.All();

    QNetworkCookie s = Find(all, "session");
    EXPECT_TRUE(s.isSessionCookie());
    EXPECT_FALSE(s.isSecure());
    EXPECT_FALSE(s.isHttpOnly());
    EXPECT_EQ(s.path(), "/lobby");

    QNetworkCookie t = Find(all, "strict");
    EXPECT_TRUE(t.isHttpOnly());
    EXPECT_TRUE(t.isSecure());
    EXPECT_EQ(t.sameSitePolicy(), QNetworkCookie::SameSite::Strict);
    EXPECT_EQ(t.expirationDate().toSecsSinceEpoch(), expiry.toSecsSinceEpoch());

    QNetworkCookie b = Find(all, "bare");
    EXPECT_EQ(b.domain(), "www.example.org");
    EXPECT_EQ(b.path(), "/");

    platform::SetClientCookieJar(nullptr);
    EXPECT_NE(platform::ClientCookieJar(), &jar);
}
