// The casino game server against real WebSocket clients on loopback and a
// stand-in game application that records how it was started.
#include "lobby/CasinoGames/CCasinoGameServer.h"

#include "lobby/SharedQml/CGlobalPropertiesHelper.h"
#include "tests/support/TestWait.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QWebSocket>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A game application's side of the connection.
struct SGameClient
{
    explicit SGameClient(const QString& origin = QString()) : m_socket(origin)
    {
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { m_received << text; });
    }
    bool Open(const QUrl& url)
    {
        m_socket.open(url);
        return WaitUntil([&] {
            return m_socket.state() == QAbstractSocket::ConnectedState ||
                   m_socket.state() == QAbstractSocket::UnconnectedState;
        }) && m_socket.state() == QAbstractSocket::ConnectedState;
    }
    // Closed by the peer once it has looked at the request.
    bool WaitClosedByPeer() { return WaitUntil([&] { return m_socket.state() == QAbstractSocket::UnconnectedState; }); }
    bool WaitFor(const QString& text) { return WaitUntil([&] { return m_received.contains(text); }); }

    QWebSocket m_socket;
    QStringList m_received;
};

// What the server's signals carried.
struct SSignals
{
    explicit SSignals(CCasinoGameServer& server)
    {
        QObject::connect(&server, &CCasinoGameServer::signalHtcmdReceived, [this](const QString& t) { htcmd << t; });
        QObject::connect(&server, &CCasinoGameServer::signalOpenNewBrowser, [this](const QString& t) { browser << t; });
        QObject::connect(&server, &CCasinoGameServer::signalSendPostMessageCommand,
                         [this](const QString& t) { post << t; });
    }
    QStringList htcmd;
    QStringList browser;
    QStringList post;
};

class CasinoGameServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Records its one argument and the token it was given, one line each.
        const QString script = m_dir.filePath("CasinoGame");
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nprintf '%s\\n' \"$%2\" >> '%3'\n")
                       .arg(m_dir.filePath("args"), CCasinoGameServer::kTokenVariable, m_dir.filePath("tokens"))
                       .toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_server = std::make_unique<CCasinoGameServer>();
        m_server->SetGameProgram(script);
        m_baseline = CGlobalPropertiesHelper::Instance()->GetRunningCasinoGamesCount();
    }

    QUrl UrlWithToken(const QByteArray& token) const
    {
        return QUrl(m_server->GetServerUrl() + "/?token=" + QString::fromLatin1(token));
    }
    QStringList Lines(const char* name) const
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // The launch objects of the applications started so far.
    std::vector<QJsonObject> Launches() const
    {
        std::vector<QJsonObject> launches;
        for (const QString& line : Lines("args"))
            launches.push_back(QJsonDocument::fromJson(line.toUtf8()).object());
        return launches;
    }
    int Running() const { return CGlobalPropertiesHelper::Instance()->GetRunningCasinoGamesCount() - m_baseline; }
    void Open(const std::string& name, const QList<QVariant>& cookies = {})
    {
        m_server->OpenFlashGame(name, "https://games.example/" + name, "post=1", "https://games.example/session",
                                "sessionToken=s3cret", "en", 40, 10, 20, true, false, cookies);
    }
    // Starts a game and connects its application.
    void Connect(const std::string& name, SGameClient& client)
    {
        const size_t before = Launches().size();
        Open(name);
        ASSERT_TRUE(WaitUntil([&] { return Launches().size() == before + 1; }));
        ASSERT_TRUE(client.Open(UrlWithToken(m_server->GetTokenForTests())));
        client.m_socket.sendTextMessage("start_game::" + QString::fromStdString(name));
        ASSERT_TRUE(WaitUntil([&] {
            return std::any_of(client.m_received.begin(), client.m_received.end(),
                               [](const QString& t) { return t.startsWith("launch_data::"); });
        }));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CCasinoGameServer> m_server;
    int m_baseline = 0;
};

TEST_F(CasinoGameServerTest, RefusesClientsWithoutTheTokenOrFromAWebPage)
{
    ASSERT_TRUE(m_server->IsListening());
    EXPECT_TRUE(m_server->GetServerUrl().startsWith("ws://127.0.0.1:"));
    SSignals seen(*m_server);
    const QStringList& htcmd = seen.htcmd;
    const QByteArray token = m_server->GetTokenForTests();
    ASSERT_EQ(token.size(), 64);

    struct SCase
    {
        const char* what;
        QUrl url;
        QString origin;
    };
    const std::vector<SCase> refused = {
        {"no token", QUrl(m_server->GetServerUrl()), {}},
        {"wrong token", UrlWithToken(QByteArray(64, 'a')), {}},
        {"short token", UrlWithToken(token.left(10)), {}},
        {"page origin", UrlWithToken(token), "https://casino.example"},
    };
    for (const SCase& c : refused) {
        SGameClient client(c.origin);
        client.m_socket.open(c.url);
        // Whether the handshake completes first or not, the server drops it.
        EXPECT_TRUE(client.WaitClosedByPeer()) << c.what;
        EXPECT_EQ(htcmd.count(), 0) << c.what;
    }

    SGameClient client;
    ASSERT_TRUE(client.Open(UrlWithToken(token)));
    client.m_socket.sendTextMessage("htcmd::{\"cmd\":\"x\"}");
    ASSERT_TRUE(WaitUntil([&] { return htcmd.count() == 1; }));
    EXPECT_EQ(htcmd.at(0), "{\"cmd\":\"x\"}");
}

TEST_F(CasinoGameServerTest, LaunchKeepsSecretsOffTheCommandLineAndHandsThemToTheConnectedGame)
{
    const QList<QVariant> cookies = {QVariantMap{{"name", "SID"}, {"value", "abc"}}};
    Open("poker-slots", cookies);
    // The stand-in game writes its arguments first, then its token.
    ASSERT_TRUE(WaitUntil([&] { return Launches().size() == 1 && !Lines("tokens").isEmpty(); }));
    const QJsonObject launch = Launches()[0];
    EXPECT_EQ(launch["sServerURL"].toString(), m_server->GetServerUrl());
    EXPECT_EQ(launch["sGameName"].toString(), "poker-slots");
    EXPECT_EQ(launch["sGameURL"].toString(), "https://games.example/poker-slots");
    EXPECT_EQ(launch["iSoundLevel"].toInt(), 40);
    EXPECT_EQ(launch["iY"].toInt(), 20);
    EXPECT_TRUE(launch["bEnableCasinoLocalServer"].toBool());
    EXPECT_FALSE(launch["bHasSession"].toBool());
    EXPECT_FALSE(launch.contains("sSessionStartTime"));
    EXPECT_FALSE(launch.contains("allClientCookies"));
    EXPECT_FALSE(launch.contains("sGameSessionParams"));
    EXPECT_FALSE(Lines("args").join('\n').contains("s3cret"));
    EXPECT_EQ(Lines("tokens"), QStringList{QString::fromLatin1(m_server->GetTokenForTests())});
    EXPECT_EQ(m_server->GetCasinoGamesCount(), 1);
    EXPECT_EQ(Running(), 1);

    // Started but not announced: a second open starts nothing.
    Open("poker-slots");
    PumpEvents(50);
    EXPECT_EQ(Launches().size(), 1u);

    SGameClient game;
    ASSERT_TRUE(game.Open(UrlWithToken(m_server->GetTokenForTests())));
    game.m_socket.sendTextMessage("start_game::poker-slots");
    ASSERT_TRUE(WaitUntil([&] { return !game.m_received.isEmpty(); }));
    const QString secrets = game.m_received.first();
    ASSERT_TRUE(secrets.startsWith("launch_data::"));
    const QJsonObject data = QJsonDocument::fromJson(secrets.mid(13).toUtf8()).object();
    EXPECT_EQ(data["sGameSessionParams"].toString(), "sessionToken=s3cret");
    EXPECT_EQ(data["allClientCookies"].toArray().at(0).toObject()["value"].toString(), "abc");

    // Connected: open shows it, hide and post messages reach it.
    Open("poker-slots");
    EXPECT_TRUE(game.WaitFor("show_game"));
    m_server->HideAllCasinoGames();
    EXPECT_TRUE(game.WaitFor("hide_game"));
    m_server->SendPostMessage("say \"hi\"");
    EXPECT_TRUE(game.WaitFor("sendMessage::{\"message\":\"say \\\"hi\\\"\"}"));
    EXPECT_EQ(Launches().size(), 1u);

    // What the application reports goes into the next launch.
    game.m_socket.sendTextMessage("sessionstarttime::2026-12-18 03:00");
    game.m_socket.sendTextMessage("casinohassession::yes");
    // Messages of one connection are handled in order: the post marks the end.
    SSignals seen(*m_server);
    game.m_socket.sendTextMessage("postMessage::sync");
    ASSERT_TRUE(WaitUntil([&] { return seen.post.size() == 1; }));
    Open("roulette");
    ASSERT_TRUE(WaitUntil([&] { return Launches().size() == 2; }));
    EXPECT_EQ(Launches()[1]["sSessionStartTime"].toString(), "2026-12-18 03:00");
    EXPECT_TRUE(Launches()[1]["bHasSession"].toBool());
    EXPECT_EQ(Running(), 2);

    // The connection going away ends the game.
    game.m_socket.close();
    ASSERT_TRUE(WaitUntil([&] { return m_server->GetCasinoGamesCount() == 1; }));
    EXPECT_EQ(Running(), 1);
    m_server->CloseAllCasinoGames();
    EXPECT_EQ(Running(), 0);
}

TEST_F(CasinoGameServerTest, MessagesAreSplitAtDoubleColonsAndOnlyKnownCommandsAct)
{
    SSignals seen(*m_server);
    const QStringList& htcmd = seen.htcmd;
    const QStringList& browser = seen.browser;
    const QStringList& post = seen.post;
    SGameClient client;
    ASSERT_TRUE(client.Open(UrlWithToken(m_server->GetTokenForTests())));
    for (const char* text : {"htcmd::first::second", "htcmd::", "htcmd", "HTCMD::x", "exec::rm", "newbrowser::https://a.example",
                             "postMessage::{}", "start_game::never-started"})
        client.m_socket.sendTextMessage(text);
    ASSERT_TRUE(WaitUntil([&] { return post.count() == 1; }));
    PumpEvents(50);
    ASSERT_EQ(htcmd.count(), 2);
    EXPECT_EQ(htcmd.at(0), "first");
    EXPECT_EQ(htcmd.at(1), "");
    ASSERT_EQ(browser.count(), 1);
    EXPECT_EQ(browser.at(0), "https://a.example");
    EXPECT_EQ(m_server->GetCasinoGamesCount(), 0);
}

TEST_F(CasinoGameServerTest, CloseAllEndsConnectedAndUnannouncedGamesAndLowersTheCountForEach)
{
    SGameClient connected;
    Connect("blackjack", connected);
    Open("baccarat");
    ASSERT_TRUE(WaitUntil([&] { return Launches().size() == 2; }));
    EXPECT_EQ(m_server->GetCasinoGamesCount(), 2);
    EXPECT_EQ(Running(), 2);

    m_server->CloseAllCasinoGames();
    EXPECT_TRUE(connected.WaitFor("close_game"));
    EXPECT_EQ(m_server->GetCasinoGamesCount(), 0);
    EXPECT_EQ(Running(), 0);
    // Opened again, a game starts a new application.
    Open("baccarat");
    ASSERT_TRUE(WaitUntil([&] { return Launches().size() == 3; }));
    m_server->CloseAllCasinoGames();
}

} // namespace
