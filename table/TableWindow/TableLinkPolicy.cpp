#include "table/TableWindow/TableLinkPolicy.h"

#include <QRegularExpression>
#include <QUrl>

#include <atomic>

namespace {

std::atomic<bool (*)(const std::string&)> s_hostCheck{nullptr};

bool Matches(const std::string& text, const QRegularExpression& pattern)
{
    return pattern.match(QString::fromStdString(text)).hasMatch();
}

} // namespace

namespace TableLinkPolicy {

void SetOperatorHostCheck(bool (*isOperatorHost)(const std::string& host))
{
    s_hostCheck = isOperatorHost;
}

bool IsAllowedBrowserTarget(const std::string& target)
{
    static const QRegularExpression urlId(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    if (Matches(target, urlId))
        return true;
    const QUrl url(QString::fromStdString(target), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        !url.userInfo().isEmpty() || url.host().isEmpty())
        return false;
    bool (*check)(const std::string&) = s_hostCheck.load();
    return check && check(url.host().toLower().toStdString());
}

bool IsSafeResourceName(const std::string& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return Matches(name, plain);
}

} // namespace TableLinkPolicy
