#include "lobby/LobbyWindow/LobbyLinks.h"

#include <QUrl>
#include <set>

#include "PokerCommon/Helpers/HtcmdHelpers.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Helpers/UrlHelpers.h"

namespace LobbyLinks
{
namespace {

// Navigation only: nothing that logs in, moves money or changes settings.
const std::set<std::string> kAllowedCommands = {
    "openurl",     "opentourbycode",    "opentourinfo",       "openkalviratablebycode", "openstructuretab",
    "navigatetomission", "opencashier", "help",               "gotolobby",              "clientviewselection",
};

} // namespace

bool IsAllowedLinkCommand(const std::string& command)
{
    return kAllowedCommands.count(strToLower(command)) != 0;
}

SLobbyLink ClassifyLink(const QString& text)
{
    SLobbyLink link;
    const QString trimmed = text.trimmed();
    const QUrl url(trimmed, QUrl::TolerantMode);
    if (!url.isValid())
        return link;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("htcmd")) {
        // The command reader knows the scheme in lower case only.
        std::map<std::string, std::string> command = ParseHtcmdToMap(QStringLiteral("htcmd:") + trimmed.mid(6));
        auto name = command.find("Command");
        if (name == command.end() || !IsAllowedLinkCommand(name->second))
            return link;
        link.m_eKind = ELinkKind::Command;
        link.m_mapCommand = std::move(command);
        return link;
    }
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty()) {
        link.m_eKind = ELinkKind::Browser;
        link.m_sUrl = url.toString(QUrl::FullyEncoded).toStdString();
    }
    return link;
}

QString MakeOpenUrlCommand(const QString& vqsKey)
{
    return QStringLiteral("htcmd:openurl?vqskey=") + QString::fromStdString(URL_Encode(vqsKey.toStdString()));
}
} // namespace LobbyLinks
