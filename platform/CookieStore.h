#pragma once
// The cookie jar that the client's own web views and network access share.
#include <QList>
#include <QNetworkCookie>
#include <QUrl>

class QNetworkCookieJar;

namespace platform {

// The jar in use: the one set with SetClientCookieJar, else one owned here.
QNetworkCookieJar* ClientCookieJar();
// Makes jar the client's jar (not owned; pass null to go back to the own one).
void SetClientCookieJar(QNetworkCookieJar* jar);

// Stores cookies in the client's jar, each with its own expiry, HttpOnly,
// Secure and SameSite. A cookie without a path gets "/"; one without a
// domain belongs to url's host. Cookies the jar refuses are skipped.
// Returns how many were stored.
int StoreCookies(const QUrl& url, const QList<QNetworkCookie>& cookies);

} // namespace platform
