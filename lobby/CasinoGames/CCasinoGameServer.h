#pragma once
// Local WebSocket server through which the client drives the separate casino
// game application: one connection per game once the application announced
// itself, its commands passed on as signals, show/hide/close/post-message
// sent to it. It listens on 127.0.0.1 only and takes a connection only when
// it carries the per-launch token, which the application gets in its
// environment, never on its command line. GUI thread only.

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QVariant>
#include <map>
#include <string>

class QWebSocket;
class QWebSocketServer;

class CCasinoGameServer : public QObject
{
    Q_OBJECT

public:
    // The environment variable that hands the token to the game application.
    static constexpr const char* kTokenVariable = "POKER_CASINO_GAME_TOKEN";

    explicit CCasinoGameServer(QObject* parent = nullptr);
    ~CCasinoGameServer() override;

    void OpenFlashGame(const std::string& gameName, const std::string& gameUrl, const std::string& postParams,
                       const std::string& sessionUrl, std::string sessionParams, const std::string& clientLanguage,
                       int soundLevel, int x, int y, bool enableCasinoLocalServer, bool isKvx,
                       const QList<QVariant>& allClientCookies);
    void HideAllCasinoGames();
    void CloseAllCasinoGames();
    void SendPostMessage(const QString& message);
    int GetCasinoGamesCount() const { return int(m_mapGameSockets.size()); }
    bool IsListening() const;

    // ws://127.0.0.1:<port>, without the token.
    QString GetServerUrl() const;
    // The feature list handed to every launch (kept by the layer that knows it).
    void SetQcixFeatures(const QJsonArray& features) { m_qcixFeatures = features; }
    // The application started for a game; by default beside the executable.
    void SetGameProgram(const QString& program) { m_sGameProgram = program; }
    // Test access to the token a started application receives.
    QByteArray GetTokenForTests() const { return m_token; }

signals:
    void signalHtcmdReceived(const QString& htcmd);
    void signalOpenNewBrowser(const QString& url);
    void signalSendPostMessageCommand(const QString& message);

private slots:
    void slotNewConnection();
    void slotProcessTextMessage(QString message);
    void slotSocketDisconnected();
    void slotSslErrors(const QList<QSslError>& errors);

private:
    struct SPendingLaunch
    {
        std::string m_sSessionParams;
        QList<QVariant> m_cookies;
    };

    bool IsAuthorised(QWebSocket* socket) const;
    void SendLaunchSecrets(QWebSocket* socket, const QString& gameName);

    QWebSocketServer* m_pWebSocketServer = nullptr;
    std::map<QString, QWebSocket*> m_mapGameSockets;
    // What a game gets only over its authenticated connection.
    std::map<QString, SPendingLaunch> m_mapPendingLaunches;
    QString m_qsSessionStartTime;
    bool m_bCasinoHasSession = false;
    QByteArray m_token;
    QJsonArray m_qcixFeatures;
    QString m_sGameProgram;
};
