#include "lobby/CasinoGames/CCasinoGameServer.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "lobby/SharedQml/CGlobalPropertiesHelper.h"

namespace {

#define CGS_LOG(...) Log(LOGGER_MODULE_CGS, LOGGER_LEVEL_DBG, __VA_ARGS__)

// Text up to its first NUL, as UTF-8.
QString FromStd(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

QString Compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QByteArray MakeToken()
{
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex();
}

// Compares without an early exit, so the time says nothing about the token.
bool SameToken(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size() || a.isEmpty())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

void RunningGamesDown()
{
    CGlobalPropertiesHelper::Instance()->DecrementRunningCasinoGames();
}

} // namespace

CCasinoGameServer::CCasinoGameServer(QObject* parent)
    : QObject(parent), m_token(MakeToken()),
      m_sGameProgram(QCoreApplication::applicationDirPath() + "/CasinoGame/CasinoGame")
{
    CGS_LOG("%s casino game server created\n", "CCasinoGameServer");
    m_pWebSocketServer = new QWebSocketServer(QStringLiteral("CasinoGameServer"), QWebSocketServer::NonSecureMode, this);
    // Only this machine: the game application runs beside the client.
    if (!m_pWebSocketServer->listen(QHostAddress::LocalHost, 0))
        return;
    CGS_LOG("%s casino game server listening: %s\n", "CCasinoGameServer", GetServerUrl().toUtf8().constData());
    connect(m_pWebSocketServer, &QWebSocketServer::newConnection, this, &CCasinoGameServer::slotNewConnection);
    connect(m_pWebSocketServer, &QWebSocketServer::sslErrors, this, &CCasinoGameServer::slotSslErrors);
}

CCasinoGameServer::~CCasinoGameServer()
{
    if (m_pWebSocketServer)
        m_pWebSocketServer->close();
    m_pWebSocketServer = nullptr;
    CGS_LOG("%s casino game server deleted\n", "~CCasinoGameServer");
}

bool CCasinoGameServer::IsListening() const
{
    return m_pWebSocketServer && m_pWebSocketServer->isListening();
}

QString CCasinoGameServer::GetServerUrl() const
{
    const quint16 port = m_pWebSocketServer ? m_pWebSocketServer->serverPort() : 0;
    return QStringLiteral("ws://127.0.0.1:%1").arg(port);
}

bool CCasinoGameServer::IsAuthorised(QWebSocket* socket) const
{
    // A browser always names its page's origin; the game application does not.
    if (!socket->origin().isEmpty())
        return false;
    if (!socket->peerAddress().isLoopback())
        return false;
    const QUrlQuery query(socket->requestUrl());
    return SameToken(query.queryItemValue(QStringLiteral("token")).toUtf8(), m_token);
}

void CCasinoGameServer::slotNewConnection()
{
    CGS_LOG("%s server new connection received\n", "slotNewConnection");
    QWebSocket* socket = m_pWebSocketServer ? m_pWebSocketServer->nextPendingConnection() : nullptr;
    if (!socket)
        return;
    if (!IsAuthorised(socket)) {
        CGS_LOG("%s connection refused\n", "slotNewConnection");
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
        socket->deleteLater();
        return;
    }
    connect(socket, &QWebSocket::textMessageReceived, this, &CCasinoGameServer::slotProcessTextMessage);
    connect(socket, &QWebSocket::disconnected, this, &CCasinoGameServer::slotSocketDisconnected);
}

void CCasinoGameServer::slotProcessTextMessage(QString message)
{
    CGS_LOG("%s server receive message is: %s\n", "slotProcessTextMessage", message.toUtf8().constData());
    auto* socket = qobject_cast<QWebSocket*>(sender());
    if (!socket)
        return;
    const QStringList parts = message.split(QStringLiteral("::"), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return;
    const QString& command = parts[0];
    const QString& argument = parts[1];
    if (command == QLatin1String("start_game")) {
        auto it = m_mapGameSockets.find(argument);
        if (it == m_mapGameSockets.end())
            return;
        it->second = socket;
        SendLaunchSecrets(socket, argument);
    } else if (command == QLatin1String("htcmd")) {
        emit signalHtcmdReceived(argument);
    } else if (command == QLatin1String("newbrowser")) {
        emit signalOpenNewBrowser(argument);
    } else if (command == QLatin1String("sessionstarttime")) {
        m_qsSessionStartTime = argument;
    } else if (command == QLatin1String("casinohassession")) {
        m_bCasinoHasSession = StringToInt(argument.toStdString()) != 0;
    } else if (command == QLatin1String("postMessage")) {
        emit signalSendPostMessageCommand(argument);
    }
}

void CCasinoGameServer::SendLaunchSecrets(QWebSocket* socket, const QString& gameName)
{
    auto it = m_mapPendingLaunches.find(gameName);
    if (it == m_mapPendingLaunches.end())
        return;
    QJsonObject secrets;
    secrets.insert(QStringLiteral("sGameSessionParams"), FromStd(it->second.m_sSessionParams));
    secrets.insert(QStringLiteral("allClientCookies"), QJsonArray::fromVariantList(it->second.m_cookies));
    socket->sendTextMessage(QStringLiteral("launch_data::") + Compact(secrets));
    m_mapPendingLaunches.erase(it);
}

void CCasinoGameServer::slotSocketDisconnected()
{
    CGS_LOG("%s server socket disconnected received\n", "slotSocketDisconnected");
    auto* socket = qobject_cast<QWebSocket*>(sender());
    if (!socket)
        return;
    // A closed connection is of no further use, bound to a game or not.
    socket->deleteLater();
    for (auto it = m_mapGameSockets.begin(); it != m_mapGameSockets.end(); ++it) {
        if (it->second == socket) {
            m_mapGameSockets.erase(it);
            RunningGamesDown();
            return;
        }
    }
}

void CCasinoGameServer::slotSslErrors(const QList<QSslError>&)
{
    CGS_LOG("%s server ssl error received\n", "slotSslErrors");
}

void CCasinoGameServer::OpenFlashGame(const std::string& gameName, const std::string& gameUrl,
                                      const std::string& postParams, const std::string& sessionUrl,
                                      std::string sessionParams, const std::string& clientLanguage, int soundLevel,
                                      int x, int y, bool enableCasinoLocalServer, bool isKvx,
                                      const QList<QVariant>& allClientCookies)
{
    const QString name = FromStd(gameName);
    auto it = m_mapGameSockets.find(name);
    if (it != m_mapGameSockets.end()) {
        if (it->second)
            it->second->sendTextMessage(QStringLiteral("show_game"));
        return;
    }
    if (!m_pWebSocketServer)
        return;

    // Cookies and session parameters wait for the authenticated connection:
    // a command line is readable by every local user.
    QJsonObject launch;
    launch.insert(QStringLiteral("bIsKVX"), isKvx);
    launch.insert(QStringLiteral("sServerURL"), GetServerUrl());
    launch.insert(QStringLiteral("sGameName"), name);
    launch.insert(QStringLiteral("sGameURL"), FromStd(gameUrl));
    launch.insert(QStringLiteral("sGamePostParams"), FromStd(postParams));
    launch.insert(QStringLiteral("sGameSessionURL"), FromStd(sessionUrl));
    launch.insert(QStringLiteral("sClientLanguage"), FromStd(clientLanguage));
    launch.insert(QStringLiteral("iSoundLevel"), soundLevel);
    launch.insert(QStringLiteral("iX"), x);
    launch.insert(QStringLiteral("iY"), y);
    launch.insert(QStringLiteral("bEnableCasinoLocalServer"), enableCasinoLocalServer);
    if (!m_qsSessionStartTime.isEmpty())
        launch.insert(QStringLiteral("sSessionStartTime"), m_qsSessionStartTime);
    launch.insert(QStringLiteral("bHasSession"), m_bCasinoHasSession);
    launch.insert(QStringLiteral("qcixFeatures"), m_qcixFeatures);
    const QString json = Compact(launch);
    CGS_LOG("%s client command line arguments are: %s\n", "OpenFlashGame", json.toUtf8().constData());

    QProcess process;
    process.setProgram(m_sGameProgram);
    process.setArguments({json});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kTokenVariable), QString::fromLatin1(m_token));
    process.setProcessEnvironment(environment);
    if (!process.startDetached())
        return;
    m_mapGameSockets.emplace(name, nullptr);
    m_mapPendingLaunches[name] = SPendingLaunch{std::move(sessionParams), allClientCookies};
    CGS_LOG("%s client process started\n", "OpenFlashGame");
    CGlobalPropertiesHelper::Instance()->IncrementRunningCasinoGames();
}

void CCasinoGameServer::HideAllCasinoGames()
{
    for (auto& [name, socket] : m_mapGameSockets) {
        if (socket)
            socket->sendTextMessage(QStringLiteral("hide_game"));
    }
}

void CCasinoGameServer::CloseAllCasinoGames()
{
    CGS_LOG("%s close all flash games\n", "CloseAllCasinoGames");
    for (auto& [name, socket] : m_mapGameSockets) {
        if (socket) {
            socket->sendTextMessage(QStringLiteral("close_game"));
            socket->deleteLater();
        }
        // Every entry was counted when its application started.
        RunningGamesDown();
    }
    m_mapGameSockets.clear();
    m_mapPendingLaunches.clear();
}

void CCasinoGameServer::SendPostMessage(const QString& message)
{
    QJsonObject object;
    object.insert(QStringLiteral("message"), message);
    const QString text = QStringLiteral("sendMessage::") + Compact(object);
    for (auto& [name, socket] : m_mapGameSockets) {
        if (socket)
            socket->sendTextMessage(text);
    }
}
