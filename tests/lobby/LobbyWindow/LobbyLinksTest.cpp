// Links clicked in the lobby: commands only from the allow-list, the browser
// only for web addresses.
#include "lobby/LobbyWindow/LobbyLinks.h"

#include <gtest/gtest.h>

namespace {

using namespace LobbyLinks;

TEST(LobbyLinksTest, OnlyAllowListedCommandsAndWebAddressesDoAnything)
{
    struct SCase
    {
        const char* text;
        ELinkKind kind;
    };
    for (const SCase& c : {SCase{"htcmd:openurl?vqskey=promo", ELinkKind::Command},
                           SCase{"HTCMD:OpenTourByCode?code=42", ELinkKind::Command},
                           SCase{"htcmd:login?user=a&password=b", ELinkKind::Rejected},
                           SCase{"htcmd:setlogindata?token=x", ELinkKind::Rejected},
                           SCase{"htcmd:", ELinkKind::Rejected},
                           SCase{"https://www.example.com/rules", ELinkKind::Browser},
                           SCase{" http://example.com ", ELinkKind::Browser},
                           SCase{"file:///etc/passwd", ELinkKind::Rejected},
                           SCase{"javascript:alert(1)", ELinkKind::Rejected},
                           SCase{"https:///nohost", ELinkKind::Rejected},
                           SCase{"promo_page", ELinkKind::Rejected},
                           SCase{"", ELinkKind::Rejected}})
        EXPECT_EQ(ClassifyLink(c.text).m_eKind, c.kind) << c.text;

    const SLobbyLink command = ClassifyLink("htcmd:opentourbycode?code=42&clientTrackingID=7");
    EXPECT_EQ(command.m_mapCommand.at("Command"), "opentourbycode");
    EXPECT_EQ(command.m_mapCommand.at("code"), "42");
    EXPECT_EQ(ClassifyLink("https://example.com/a b").m_sUrl, "https://example.com/a%20b");
}

TEST(LobbyLinksTest, BackOfficeKeysAreEncodedIntoTheOpenUrlCommand)
{
    EXPECT_EQ(MakeOpenUrlCommand("promo"), "htcmd:openurl?vqskey=promo");
    EXPECT_EQ(MakeOpenUrlCommand("a&login=1"), "htcmd:openurl?vqskey=a%26login%3D1");
    // The encoded key stays one parameter when the command is read back.
    const SLobbyLink link = ClassifyLink(MakeOpenUrlCommand("a&login=1"));
    ASSERT_EQ(link.m_eKind, ELinkKind::Command);
    EXPECT_EQ(link.m_mapCommand.size(), 2u);
    EXPECT_EQ(link.m_mapCommand.at("vqskey"), "a%26login%3D1");
}

} // namespace
