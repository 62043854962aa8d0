#include "PokerCommon/CommandHandlers/Session/OperatorHosts.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/DataStore/CServerConfig.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <mutex>

namespace {

std::mutex s_mutex;
std::string s_testHosts;

QStringList ConfiguredHosts()
{
    std::string text;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        text = s_testHosts;
    }
    if (text.empty())
        text = PokerConfig::instance()->GetValue("operator-hosts");
    QStringList hosts;
    for (const QString& host :
         QString::fromStdString(text).split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts))
        hosts << host.toLower();
    if (!hosts.isEmpty())
        return hosts;
    // The domains the game servers live in.
    CServerConfig config;
    config.LoadConfig();
    for (const auto& server : config.m_vecServers) {
        const QString host = QString::fromStdString(server.first).toLower();
        if (host.isEmpty() || !QHostAddress(host).isNull())
            continue;
        const QStringList labels = host.split(QLatin1Char('.'), Qt::SkipEmptyParts);
        if (labels.size() >= 2)
            hosts << labels.mid(labels.size() - 2).join(QLatin1Char('.'));
    }
    return hosts;
}

} // namespace

bool IsOperatorHost(const std::string& hostText)
{
    const QString host = QString::fromStdString(hostText).toLower();
    if (host.isEmpty())
        return false;
    for (const QString& entry : ConfiguredHosts())
        if (host == entry || host.endsWith(QLatin1Char('.') + entry))
            return true;
    return false;
}

bool IsOperatorHttpsUrl(const std::string& url)
{
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    return parsed.isValid() && parsed.scheme().toLower() == QLatin1String("https") && parsed.userInfo().isEmpty() &&
           IsOperatorHost(parsed.host().toStdString());
}

void SetOperatorHostsForTests(const std::string& hosts)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_testHosts = hosts;
}
