#pragma once
// The native login form: a QML window of our own in place of the portal page.
// Checks what the player typed, remembers the credentials once the account
// service accepted them, and hands valid input to the base's requests.
#include "lobby/Login/CLoginWindowGUI.h"

#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

#include "lobby/Login/CLoginWindowData.h"

// The limits and switches of the form ("native.login.parameters").
struct SNativeLoginParameters
{
    int usernameMinLength = 0;
    int usernameMaxLength = 0;
    int nicknameMinLength = 0;
    int nicknameMaxLength = 0;
    int passwordMinLength = 0;
    int passwordMaxLength = 0;
    QString usernameAllowedSymbols;
    QString nicknameAllowedSymbols;
    QString passwordAllowedSymbols;
    int loginType = 0;
    bool birthdayValidation = false;
    bool forgotPasswordBirthdayValidation = false;
    bool externalForgotPassword = false;
    bool rememberPasswordVisible = false;
    bool signUpVisible = false;
    bool signUpExternal = false;
    bool forgotPasswordVisible = false;
    // False when the configuration names no parameter at all.
    bool configured = false;
};

class CLoginWindowNativeGUI : public CLoginWindowGUI
{
    Q_OBJECT
public:
    explicit CLoginWindowNativeGUI(RIraviCommandObject* commandObject);
    ~CLoginWindowNativeGUI() override;

    void Create() override;
    void Show() override;
    void Destroy() override;
    // The service's cookies go to the client's cookie jar as the service set them.
    void SaveCookies(const std::string& url, const QList<QNetworkCookie>& cookies) override;
    void SendPing() override {}
    void SendCommandToBrowser(const QString&) override {}
    void RefreshLoginPage() override {}
    void HandleCreateLoginNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void ProcessPasswordChangeRequest(bool active) override;
    void ProcessForgostPasswordRequest() override;
    void LoginPasApiResponseReceived() override;
    void LoginCredentialsAccepted() override;

    void ReadLoginParameters();
    void ProcessLogin(QString user, QString password, const QString& day, const QString& month, const QString& year,
                      bool skipBirthdayCheck);
    bool ValidateField(const QString& text, int min, int max, const QString& allowed, bool& invalidCharacters) const;
    void ShowRestrictAccessPopup(const std::string& textId);

    // Remembered credentials, in the secure storage.
    void ReadCredentials();
    void ResetCredentials();
    void StoreCredentials(const TStringMap& fields);

    const SNativeLoginParameters& GetParameters() const { return m_parameters; }
    CLoginWindowData* GetFormData() const { return m_pFormData; }
    QQuickWindow* GetWindow() const { return m_pWindow; }
    const QString& GetStoredBirthDate() const { return m_sStoredBirthDate; }
    // A form made by the caller (tests, or a form hosted elsewhere).
    void SetFormData(CLoginWindowData* data);

signals:
    void signalRequestLocationReceived(bool, const QString&);

public slots:
    void slotRequestLocationReceived(bool found, const QString& country);
    void slotNotifyUserToApproveLocation();
    void slotLinkClicked(const QUrl& url);
    void slotCloseButtonClicked() { CloseLoginBrowserWindow(); }
    void slotLogin(QString user, QString password, QString day, QString month, QString year);
    void slotChangePassword(QString oldPassword, QString newPassword, QString confirmation);
    void slotSendForgotPassword(QString user, QString email, QString day, QString month, QString year);
    void slotForgotPasswordClicked();
    void slotCreateAccountClicked();

protected:
    void customEvent(QEvent* event) override;

private:
    void ConnectForm();
    QString CredentialService() const;
    // A field refused by its rule: shows its text and says so.
    bool RefuseField(const QString& text, int min, int max, const QString& allowed, const char* lengthText,
                     const char* charactersText);

    QPointer<QQuickWindow> m_pWindow;
    QPointer<CLoginWindowData> m_pFormData;
    SNativeLoginParameters m_parameters;
    bool m_bPostLogout = false;
    bool m_bShowRequested = false;
    // The fields of the login under way, kept until the service accepts them.
    TStringMap m_mapPendingCredentials;
    bool m_bPendingRememberPassword = false;
};
