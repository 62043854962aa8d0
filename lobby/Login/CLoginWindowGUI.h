#pragma once
// The login window's GUI controller: the common base of the native form and
// the web-portal window. Lives on the GUI thread; the login module orders it
// through Command and it reports back through the module's Command.
#include "PokerCommon/Core/CPokerEvent.h"
#include "PokerCommon/Core/RIraviCommandObject.h"
#include "PokerCommon/Records/CLoginSupportedCasino.h"
#include "PokerCommon/Records/SGeoComplyData.h"
#include "lobby/Login/LoginText.h"
#include "notifications/ConnectionTracking/EClientConnectionTracking.h"

#include <QEvent>
#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <string>

class QNetworkReply;
class QTimer;

// The portal page's message classes.
enum EJSONMessagesId : int
{
    EJSON_PING = 1,
    EJSON_PING_REQUEST = 2,
    EJSON_PAGE_LOADED = 3,
    EJSON_LOGIN_USER_PASS_REQUEST = 6,
    EJSON_LOGIN_USER_TOKEN_REQUEST = 7,
    EJSON_LOGIN_USERNAME_TOKEN_REQUEST = 8,
    EJSON_CLOSE = 11,
    EJSON_DEBUG = 15,
    EJSON_PAGE_LOADED_2 = 21,
    EJSON_PLAYER_LOCATION = 22,
    EJSON_SET_LOGIN_DATA = 23,
    EJSON_SET_TEMP_TOKEN = 24,
    EJSON_LOGIN_REQUEST = 25,
    EJSON_RESIZE = 26,
    EJSON_RESIZE_REPLY = 27,
    EJSON_OPEN_CREATE_ACCOUNT = 28,
    EJSON_OPEN_FORGOT_PASSWORD = 29,
};

// Custom events the controller posts to itself.
enum ELoginWindowEvents : int
{
    ELWE_CREATE = 3300,
    ELWE_HIDE = 3301,
    ELWE_SHOW = 3302,
    ELWE_START_LOGIN = 3303,
    ELWE_TC_ACCEPTED = 3305,
    ELWE_LOGIN_TO_ANOTHER_CASINO = 3306,
};

// Event 3306: the casino the client has just reconnected to.
class CLoginToAnotherCasinoEvent : public QEvent
{
public:
    explicit CLoginToAnotherCasinoEvent(const CLoginSupportedCasino& casino)
        : QEvent(QEvent::Type(ELWE_LOGIN_TO_ANOTHER_CASINO)), m_casino(casino)
    {
    }
    const CLoginSupportedCasino& GetCasino() const { return m_casino; }

private:
    CLoginSupportedCasino m_casino;
};

// Where a login reply's geolocation data goes; registered at start-up by the
// layer that keeps it. Nothing is kept when no sink is registered.
void SetLoginGeoComplyDataSink(std::function<void(const SGeoComplyData&)> sink);

class CLoginWindowGUI : public QObject, public RIraviCommandObject
{
    Q_OBJECT
public:
    using TStringMap = std::map<std::string, std::string>;

    // Tags of the account-service requests.
    static constexpr const char* kLoginRequest = "loginRequest";
    static constexpr const char* kLoginCookieRequest = "loginCookieRequest";
    static constexpr const char* kTcRequest = "tcRequest";
    static constexpr const char* kTcValidateRequest = "tcValidateRequest";
    static constexpr const char* kBirthdayValidateRequest = "birthdayValidateRequest";
    static constexpr const char* kPasswordChangeValidateRequest = "passwordChangeValidateRequest";
    static constexpr const char* kForgotPasswordRequest = "forgotPasswordRequest";

    explicit CLoginWindowGUI(RIraviCommandObject* commandObject);
    ~CLoginWindowGUI() override;

    // Orders from the login module (its thread).
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;

    virtual void Create();
    virtual void Show();
    virtual void Destroy();
    virtual void SendPing() = 0;
    virtual void SendCommandToBrowser(const QString& script) = 0;
    virtual void RefreshLoginPage() = 0;
    virtual void HandleCreateLoginNotification(CPokerSharedPointer<RIraviShareCommunication> p);
    virtual void HandlePageReadyRequest();
    virtual void HandleLoginTokenRequest(EJSONMessagesId id, TStringMap& message);
    virtual void HandleCloseMeRequest();
    virtual void HandleLoginRequest(const QString& script) { SendCommandToBrowser(script); }
    virtual void HandleResizeBrowserRequest(const QString&) {}
    virtual void ProcessPasswordChangeRequest(bool active);
    virtual void ProcessForgostPasswordRequest() {}
    virtual void SaveCookies(const std::string&, const QList<QNetworkCookie>&) {}
    virtual void LoginPasApiResponseReceived() {}
    // Called once the service accepted the credentials of the last login.
    virtual void LoginCredentialsAccepted() {}
    virtual void ProcessEncryptedDataCommand(const QString& command, const TStringMap& message);
    virtual void SetEncryptedData(const std::string&) {}
    virtual std::string GetDecryptedData() { return {}; }

    // Portal page messages.
    void HandleHtcmd(TStringMap& message);

    // Account-service requests.
    void SendLoginAndGetTempTokenNetworkRequest(TStringMap params);
    void SendLoginCookieRequest(TStringMap params);
    void HandleTCAcceptedEvent();
    void SendValidatePasswordChange(const QString& oldPassword, const QString& newPassword);
    void SendForgotPasswordRequest(const QString& username, const QString& email, const QString& birthDate);

    // Errors and account links.
    QString GetErrorByCode(int code) const { return LoginText::GetErrorByCode(code); }
    TStringMap GetErrorParamsByCode(int code) const;
    void ShowLoginErrorDialog(int code, const QString& message, TStringMap tags);
    void OpenCreateAccount(bool external);
    void OpenForgotPassword();

    QString GetEditedCookies(const QList<QNetworkCookie>& cookies) const;

    void DetachCommandObject() { m_pCommandObject = nullptr; }

    void CloseLoginBrowserWindow();
    void SendLoginDebugMessage(const std::string& component, const std::string& message);
    void SendClientConnectionTrackingNotification(EClientConnectionTracking value);
    void StartPingTimer();
    void StopPingTimer();
    void PingTimedOut();
    void RetryPing();

    // Inspection.
    bool HasPendingRequest(const std::string& tag) const { return m_mapPendingRequests.count(tag) != 0; }
    const TStringMap& GetLoginVariables() const { return m_mapLoginParams; }
    const TStringMap& GetLastLoginParameters() const { return m_mapLastLoginParams; }
    const QString& GetTermVersionReference() const { return m_sTermVersionReference; }
    QTimer* GetPingTimer() const { return m_pPingTimer; }
    int GetPingCount() const { return m_iPingCount; }

public slots:
    void slotHTCMDCommandReceived(QSharedPointer<std::map<std::string, std::string>> message);
    void slotPingTimerTriggered();
    void slotClosingLoginBrowserWindow(QString);
    void slotRequestFinished();
    void slotOAuthProcessLogin(QString sUsername, QByteArray sToken, QString sContactKey);
    void slotShowLoginError(QString sError, QString sDescription);

protected:
    void customEvent(QEvent* event) override;
    void ReportToModule(RIraviShareCommunication* notification);
    void SendRequest(const char* tag, const std::string& url, const LoginText::TFormPairs& form, bool userAgent,
                     bool credentials);
    void SendBirthdayValidation();
    void SendTermsTextRequest(const QString& url);

    void ProcessLoginRequest(QNetworkReply* reply);
    void ProcessLoginCookieRequest(QNetworkReply* reply);
    void ProcessTCRequest(QNetworkReply* reply);
    void ProcessValidateRequest(QNetworkReply* reply, bool birthday);
    void ProcessAccountChangeRequest(QNetworkReply* reply, bool passwordChange);
    void ProcessReplyCookies(QNetworkReply* reply, const char* handler);
    bool ReportFailedReply(QNetworkReply* reply, const QByteArray& body);

    // Cleared by the module when it lets go of the controller, so events still
    // queued for the controller report to nobody.
    std::atomic<RIraviCommandObject*> m_pCommandObject;
    void* m_pGuiRoot = nullptr;
    void* m_pQmlEngine = nullptr;
    QTimer* m_pPingTimer = nullptr;
    std::string m_sLoginUrl;
    int m_iPingCount = 0;
    int m_iPingRetryLimit = 0;
    CPokerEvent m_hideDone{false, false};
    TStringMap m_mapLoginParams;
    std::string m_sLoginAndGetTokenUrl;
    std::string m_sLoginPasApiUrl;
    QString m_sTermVersionReference;
    TStringMap m_mapLastLoginParams;
    QString m_sStoredBirthDate;
    std::map<std::string, QNetworkReply*> m_mapPendingRequests;
    std::map<std::string, CLoginSupportedCasino> m_mapSupportedCasinos;
    std::string m_sExternalLoginUrlID;
    std::string m_sSupportMail;
};
