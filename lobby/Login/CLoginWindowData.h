#pragma once
// The state behind the native login form: what it shows, what the player
// typed, which page is active. QML creates it as "loginWindowData"; the
// native login controller finds it and drives it.
#include <QObject>
#include <QString>

#define LOGIN_DATA_PROPERTY(Type, prefix, Name, Default)                                               \
public:                                                                                                \
    Type Get##Name() const { return m_##prefix##Name; }                                                \
    void Set##Name(const Type& value)                                                                  \
    {                                                                                                  \
        if (m_##prefix##Name == value)                                                                 \
            return;                                                                                    \
        m_##prefix##Name = value;                                                                      \
        emit signal##Name##Changed();                                                                  \
    }                                                                                                  \
                                                                                                       \
private:                                                                                               \
    Type m_##prefix##Name = Default;

class CLoginWindowData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sUsernameText READ GetUsernameText WRITE SetUsernameText NOTIFY signalUsernameTextChanged)
    Q_PROPERTY(QString sPasswordText READ GetPasswordText WRITE SetPasswordText NOTIFY signalPasswordTextChanged)
    Q_PROPERTY(bool bLoginTypeSectionVisible READ GetLoginTypeSectionVisible WRITE SetLoginTypeSectionVisible NOTIFY
                   signalLoginTypeSectionVisibleChanged)
    Q_PROPERTY(bool bEmailVisible READ GetEmailVisible WRITE SetEmailVisible NOTIFY signalEmailVisibleChanged)
    Q_PROPERTY(bool bUsernameChecked READ GetUsernameChecked WRITE SetUsernameChecked NOTIFY signalUsernameCheckedChanged)
    Q_PROPERTY(bool bNicknameChecked READ GetNicknameChecked WRITE SetNicknameChecked NOTIFY signalNicknameCheckedChanged)
    Q_PROPERTY(bool bEmailChecked READ GetEmailChecked WRITE SetEmailChecked NOTIFY signalEmailCheckedChanged)
    Q_PROPERTY(bool bBirthdayValidationVisible READ GetBirthdayValidationVisible WRITE SetBirthdayValidationVisible
                   NOTIFY signalBirthdayValidationVisibleChanged)
    Q_PROPERTY(bool bForgotPasswordBirthdayValidationVisible READ GetForgotPasswordBirthdayValidationVisible NOTIFY
                   signalForgotPasswordBirthdayValidationVisibleChanged)
    Q_PROPERTY(bool bRememberPasswordChecked READ GetRememberPasswordChecked WRITE SetRememberPasswordChecked NOTIFY
                   signalRememberPasswordCheckedChanged)
    Q_PROPERTY(bool bChangePasswordActive READ GetChangePasswordActive WRITE SetChangePasswordActive NOTIFY
                   signalChangePasswordActiveChanged)
    Q_PROPERTY(bool bForgotPasswordActive READ GetForgotPasswordActive WRITE SetForgotPasswordActive NOTIFY
                   signalForgotPasswordActiveChanged)
    Q_PROPERTY(bool bRememberPasswordVisible READ GetRememberPasswordVisible WRITE SetRememberPasswordVisible NOTIFY
                   signalRememberPasswordVisibleChanged)
    Q_PROPERTY(bool bSignUpVisible READ GetSignUpVisible WRITE SetSignUpVisible NOTIFY signalSignUpVisibleChanged)
    Q_PROPERTY(bool bSignUpPageActive READ GetSignUpPageActive WRITE SetSignUpPageActive NOTIFY
                   signalSignUpPageActiveChanged)
    Q_PROPERTY(QString sSignUpURL READ GetSignUpURL WRITE SetSignUpURL NOTIFY signalSignUpURLChanged)
    Q_PROPERTY(bool bForgotPasswordVisible READ GetForgotPasswordVisible WRITE SetForgotPasswordVisible NOTIFY
                   signalForgotPasswordVisibleChanged)
    Q_PROPERTY(bool bSignInAnimationActive READ GetSignInAnimationActive WRITE SetSignInAnimationActive NOTIFY
                   signalSignInAnimationActiveChanged)

    LOGIN_DATA_PROPERTY(QString, s, UsernameText, {})
    LOGIN_DATA_PROPERTY(QString, s, PasswordText, {})
    LOGIN_DATA_PROPERTY(bool, b, LoginTypeSectionVisible, false)
    LOGIN_DATA_PROPERTY(bool, b, EmailVisible, true)
    LOGIN_DATA_PROPERTY(bool, b, UsernameChecked, false)
    LOGIN_DATA_PROPERTY(bool, b, NicknameChecked, false)
    LOGIN_DATA_PROPERTY(bool, b, EmailChecked, false)
    LOGIN_DATA_PROPERTY(bool, b, BirthdayValidationVisible, false)
    LOGIN_DATA_PROPERTY(bool, b, ForgotPasswordBirthdayValidationVisible, false)
    LOGIN_DATA_PROPERTY(bool, b, RememberPasswordChecked, false)
    LOGIN_DATA_PROPERTY(bool, b, ChangePasswordActive, false)
    LOGIN_DATA_PROPERTY(bool, b, ForgotPasswordActive, false)
    LOGIN_DATA_PROPERTY(bool, b, RememberPasswordVisible, false)
    LOGIN_DATA_PROPERTY(bool, b, SignUpVisible, false)
    LOGIN_DATA_PROPERTY(bool, b, SignUpPageActive, false)
    LOGIN_DATA_PROPERTY(QString, s, SignUpURL, {})
    LOGIN_DATA_PROPERTY(bool, b, ForgotPasswordVisible, false)
    LOGIN_DATA_PROPERTY(bool, b, SignInAnimationActive, false)

public:
    explicit CLoginWindowData(QObject* parent = nullptr);

signals:
    void signalUsernameTextChanged();
    void signalPasswordTextChanged();
    void signalLoginTypeSectionVisibleChanged();
    void signalEmailVisibleChanged();
    void signalUsernameCheckedChanged();
    void signalNicknameCheckedChanged();
    void signalEmailCheckedChanged();
    void signalBirthdayValidationVisibleChanged();
    void signalForgotPasswordBirthdayValidationVisibleChanged();
    void signalRememberPasswordCheckedChanged();
    void signalChangePasswordActiveChanged();
    void signalForgotPasswordActiveChanged();
    void signalRememberPasswordVisibleChanged();
    void signalSignUpVisibleChanged();
    void signalSignUpPageActiveChanged();
    void signalSignUpURLChanged();
    void signalForgotPasswordVisibleChanged();
    void signalSignInAnimationActiveChanged();

    void signalBiometricLogin();
    void signalLogin(QString user, QString password, QString day, QString month, QString year);
    void signalChangePassword(QString oldPassword, QString newPassword, QString confirmation);
    void signalSendForgotPassword(QString user, QString email, QString day, QString month, QString year);
    void signalUsernameChecked();
    void signalNicknameChecked();
    void signalEmailChecked();
    void signalRememberPasswordChecked(bool bChecked);
    void signalShowInitialLoginPage();
    void signalForgotPasswordClicked();
    void signalCreateAccountClicked();
    void signalSignUpPageBackClicked();

private slots:
    void slotUsernameChecked() { ChooseKind(true, false, false); }
    void slotNicknameChecked() { ChooseKind(false, true, false); }
    void slotEmailChecked() { ChooseKind(false, false, true); }
    void slotRememberPasswordChecked(bool bChecked) { SetRememberPasswordChecked(bChecked); }
    void slotShowInitialLoginPage();
    void slotSignUpPageBackClicked() { SetSignUpPageActive(false); }

private:
    void ChooseKind(bool username, bool nickname, bool email);
};

#undef LOGIN_DATA_PROPERTY
