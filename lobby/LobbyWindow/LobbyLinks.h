#pragma once
// What a link clicked in the lobby (footer texts, regulation texts, pages
// shown in the window) may do: run one of the lobby's navigation commands,
// open a web page in the system browser, or nothing.
#include <map>
#include <string>

#include <QString>

namespace LobbyLinks
{
enum class ELinkKind
{
    Command, // an allow-listed "htcmd" command; m_mapCommand holds it
    Browser, // an http or https address; m_sUrl holds it
    Rejected,
};

struct SLobbyLink
{
    ELinkKind m_eKind = ELinkKind::Rejected;
    std::map<std::string, std::string> m_mapCommand;
    std::string m_sUrl;
};

// True for the commands a lobby link may run (compared without case).
bool IsAllowedLinkCommand(const std::string& command);
SLobbyLink ClassifyLink(const QString& text);
// The command that opens a back-office page by its key; the key is encoded.
QString MakeOpenUrlCommand(const QString& vqsKey);
} // namespace LobbyLinks
