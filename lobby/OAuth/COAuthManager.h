#pragma once
// The client's OAuth 2 login (authorisation code with PKCE) against the
// operator's account service, and later session tokens for web pages. One per
// process, on the GUI thread. Tokens, codes and verifiers stay in memory.
#include "lobby/OAuth/SOAuthLoginData.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <map>
#include <string>

class QJSEngine;
class QJsonObject;
class QNetworkReply;
class QQmlEngine;

class COAuthManager : public QObject
{
    Q_OBJECT
public:
    static COAuthManager* Instance(QQmlEngine* = nullptr, QJSEngine* = nullptr);
    ~COAuthManager() override;

    void SetOAuthLoginData(const SOAuthLoginData& data) { m_loginData = data; }
    // A fresh verifier and state for every login page.
    QByteArray GenerateLoginURL();
    void HandleDeeplinkCallback(const QUrl& url);
    void RequestSessionToken();
    void SetLoginExists(bool exists);
    void SetAutoLoginProcessed(bool processed) { m_bAutoLoginProcessed = processed; }
    bool GetAutoLoginProcessed() const { return m_bAutoLoginProcessed; }
    void SetRegisterURLExists(bool exists);
    bool GetRegisterURLExists() const { return m_bRegisterURLExists; }
    QString GetRegisterURL() const { return m_sRegisterURL; }
    void ProcessRegister() { emit signalOAuthOpenRegisterURL(m_sRegisterURL); }
    void ShowOAuthError(const QString& error, const QString& description) { emit signalOAuthLoginError(error, description); }
    static QByteArray GenerateCodeVerifier();

    bool HasPendingRequest(const std::string& name) const { return m_mapPending.count(name) != 0; }
    const QByteArray& GetCodeVerifier() const { return m_codeVerifier; }
    const QString& GetState() const { return m_sState; }

signals:
    void signalOAuthProcessLogin(QString sUsername, QByteArray sToken, QString sContactKey);
    void signalLoadLoginPage();
    void signalOAuthLoginError(QString sError, QString sDescription);
    void signalSessionTokenReceived(QString sToken);
    void signalOAuthOpenRegisterURL(QString sRegisterURL);

public slots:
    void slotHandleDeeplinkCallback(QUrl sUrl) { HandleDeeplinkCallback(sUrl); }
    void slotHandleDeeplinkRegister(QUrl sUrl);

private slots:
    void slotRequestFinished();

private:
    COAuthManager();
    QString RedirectUri() const;
    void Post(const char* name, const QByteArray& body);
    void ProcessLogin();
    void TakeRefreshTokenAndError(const QJsonObject& object);
    void ProcessOAuthTokenRequest(QNetworkReply* reply);
    void ProcessOAuthSessionTokenRequest(QNetworkReply* reply);
    void ProcessOAuthUserInfoRequest(QNetworkReply* reply);

    SOAuthLoginData m_loginData;
    QString m_sAccessToken;
    QString m_sRefreshToken;
    QByteArray m_codeVerifier;
    QString m_sState;
    QString m_sDeeplinkScheme;
    std::map<std::string, QNetworkReply*> m_mapPending;
    bool m_bLoginExists = true;
    bool m_bAutoLoginProcessed = false;
    QString m_sUserName;
    QString m_sContactKey;
    QString m_sRegisterURL;
    bool m_bRegisterURLExists = false;
};
