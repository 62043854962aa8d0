#include "lobby/Login/CLoginWindowNativeGUI.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Core/RIraviObject.h"
#include "platform/CookieStore.h"
#include "PokerCommon/Logging/Log.h"
#include "lobby/Login/CLoginWindowData.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Downtime/CPokerCreateLoginNotification.h"
#include "notifications/Login/LoginMessages.h"
#include "platform/DesktopServices.h"
#include "platform/SecureStorage.h"

#include <QCoreApplication>
#include <QDate>
#include <QIcon>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>

namespace {

constexpr const char* kCredentialsKey = "credentials";

int ToInt(const std::string& text)
{
    bool ok = false;
    const int value = QString::fromStdString(text).trimmed().toInt(&ok);
    return ok ? value : -1;
}

// Limits used when the configuration gives none: any name a player would
// pick, never an empty one.
constexpr int kDefaultMinLength = 1;
constexpr int kDefaultMaxLength = 254;

} // namespace

CLoginWindowNativeGUI::CLoginWindowNativeGUI(RIraviCommandObject* commandObject) : CLoginWindowGUI(commandObject) {}

CLoginWindowNativeGUI::~CLoginWindowNativeGUI()
{
    if (m_pWindow)
        delete m_pWindow.data();
}

void CLoginWindowNativeGUI::ReadLoginParameters()
{
    const SPokerConfigItem& item = (*HelpersConfig())["native.login.parameters"];
    if (item.m_mapChildren.empty())
        return;
    m_parameters.configured = true;
    const auto value = [&](const char* key) -> const std::string* {
        const auto it = item.m_mapChildren.find(key);
        return it == item.m_mapChildren.end() ? nullptr : &it->second.m_sValue;
    };
    const auto readInt = [&](const char* key, int& out) {
        if (const std::string* v = value(key))
            out = ToInt(*v);
    };
    const auto readText = [&](const char* key, QString& out) {
        if (const std::string* v = value(key))
            out = QString::fromStdString(*v);
    };
    const auto readFlag = [&](const char* key, bool& out) {
        if (const std::string* v = value(key))
            out = *v == "true";
    };
    readInt("usernameMinLength", m_parameters.usernameMinLength);
    readInt("usernameMaxLength", m_parameters.usernameMaxLength);
    readInt("nicknameMinLength", m_parameters.nicknameMinLength);
    readInt("nicknameMaxLength", m_parameters.nicknameMaxLength);
    readInt("passwordMinLength", m_parameters.passwordMinLength);
    readInt("passwordMaxLength", m_parameters.passwordMaxLength);
    readText("usernameAllowedSymbols", m_parameters.usernameAllowedSymbols);
    readText("nicknameAllowedSymbols", m_parameters.nicknameAllowedSymbols);
    readText("passwordAllowedSymbols", m_parameters.passwordAllowedSymbols);
    readInt("loginType", m_parameters.loginType);
    readFlag("birthdayValidation", m_parameters.birthdayValidation);
    readFlag("forgotPasswordBirthdayValidation", m_parameters.forgotPasswordBirthdayValidation);
    readFlag("externalForgotPassword", m_parameters.externalForgotPassword);
    readFlag("rememberPasswordVisible", m_parameters.rememberPasswordVisible);
    readFlag("signUpVisible", m_parameters.signUpVisible);
    readFlag("signUpExternal", m_parameters.signUpExternal);
    readFlag("forgotPasswordVisible", m_parameters.forgotPasswordVisible);
    if (const std::string* mail = value("casinoSupportEmail"))
        m_sSupportMail = *mail;
}

void CLoginWindowNativeGUI::SetFormData(CLoginWindowData* data)
{
    m_pFormData = data;
    ConnectForm();
}

void CLoginWindowNativeGUI::ConnectForm()
{
    CLoginWindowData* form = m_pFormData;
    if (!form)
        return;
    connect(form, &CLoginWindowData::signalLogin, this, &CLoginWindowNativeGUI::slotLogin, Qt::UniqueConnection);
    connect(form, &CLoginWindowData::signalChangePassword, this, &CLoginWindowNativeGUI::slotChangePassword,
            Qt::UniqueConnection);
    connect(form, &CLoginWindowData::signalSendForgotPassword, this, &CLoginWindowNativeGUI::slotSendForgotPassword,
            Qt::UniqueConnection);
    connect(form, &CLoginWindowData::signalForgotPasswordClicked, this,
            &CLoginWindowNativeGUI::slotForgotPasswordClicked, Qt::UniqueConnection);
    connect(form, &CLoginWindowData::signalCreateAccountClicked, this, &CLoginWindowNativeGUI::slotCreateAccountClicked,
            Qt::UniqueConnection);
    form->SetBirthdayValidationVisible(m_parameters.birthdayValidation);
    form->SetForgotPasswordBirthdayValidationVisible(m_parameters.forgotPasswordBirthdayValidation);
    form->SetForgotPasswordVisible(m_parameters.forgotPasswordVisible);
    form->SetSignUpVisible(m_parameters.signUpVisible);
    form->SetRememberPasswordVisible(m_parameters.rememberPasswordVisible);
    switch (m_parameters.loginType) {
    case 1:
        form->SetLoginTypeSectionVisible(false);
        form->SetUsernameChecked(true);
        break;
    case 2:
        form->SetLoginTypeSectionVisible(false);
        form->SetNicknameChecked(true);
        break;
    case 4:
        form->SetLoginTypeSectionVisible(false);
        form->SetEmailChecked(true);
        break;
    default:
        form->SetLoginTypeSectionVisible(true);
        form->SetUsernameChecked(true);
        form->SetEmailVisible(false);
        break;
    }
    ReadCredentials();
}

void CLoginWindowNativeGUI::Create()
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: ENTER\n", "Create");
    if (!m_pGuiRoot || !m_pQmlEngine || m_pWindow)
        return;
    auto* engine = static_cast<QQmlEngine*>(m_pQmlEngine);
    const QUrl file(HelpersConfig()->GetValueAsBool("lobby.redesign", false)
                        ? QStringLiteral("qrc:/qml_redesign/LoginWindow/LoginWindow.qml")
                        : QStringLiteral("qrc:/qml/LoginWindow/LoginWindow.qml"));
    QQmlComponent component(engine, file);
    if (!component.isReady()) {
        qDebug() << "login create errors: " << component.errorString();
    } else {
        QObject* object = component.create();
        m_pWindow = qobject_cast<QQuickWindow*>(object);
        if (!m_pWindow) {
            delete object;
        } else {
            m_pWindow->setFlag(Qt::FramelessWindowHint, true);
            const std::string title = HelpersConfig()->GetValue("ornivo.release.ProductName");
            if (!title.empty())
                m_pWindow->setTitle(QString::fromStdString(title));
            m_pWindow->setIcon(QIcon(QStringLiteral(":/Images/Common/icon-client.ico")));
            ReadLoginParameters();
            m_pFormData = m_pWindow->findChild<CLoginWindowData*>(QStringLiteral("loginWindowData"));
            connect(m_pWindow, SIGNAL(signalCloseLobbyWindow()), this, SLOT(slotCloseButtonClicked()));
            ConnectForm();
        }
    }
    CLoginWindowGUI::Create();
}

void CLoginWindowNativeGUI::HandleCreateLoginNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (p)
        m_bPostLogout = PokerStaticCast<CPokerCreateLoginNotification>(p)->GetPostLogout();
    CLoginWindowGUI::HandleCreateLoginNotification(p);
}

void CLoginWindowNativeGUI::customEvent(QEvent* event)
{
    if (int(event->type()) != ELWE_START_LOGIN) {
        CLoginWindowGUI::customEvent(event);
        return;
    }
    m_bShowRequested = true;
    if (m_pWindow) {
        m_pWindow->showNormal();
        m_pWindow->raise();
    }
}

void CLoginWindowNativeGUI::Show()
{
    if (!m_pWindow) {
        CLoginWindowGUI::Show();
        return;
    }
    if (m_bShowRequested || m_bPostLogout) {
        m_pWindow->showNormal();
        m_pWindow->raise();
    }
}

void CLoginWindowNativeGUI::Destroy()
{
    m_pFormData = nullptr;
    if (m_pWindow) {
        m_pWindow->hide();
        m_pWindow->deleteLater();
        m_pWindow = nullptr;
    }
    m_mapPendingCredentials.clear();
    CLoginWindowGUI::Destroy();
}

void CLoginWindowNativeGUI::ProcessPasswordChangeRequest(bool active)
{
    if (m_pFormData)
        m_pFormData->SetChangePasswordActive(active);
}

void CLoginWindowNativeGUI::ProcessForgostPasswordRequest()
{
    if (m_pFormData)
        m_pFormData->SetForgotPasswordActive(false);
}

void CLoginWindowNativeGUI::LoginPasApiResponseReceived()
{
    if (m_pFormData)
        m_pFormData->SetSignInAnimationActive(false);
}

// --- field rule and the form's requests ---------------------------------------------------

bool CLoginWindowNativeGUI::ValidateField(const QString& text, int min, int max, const QString& allowed,
                                          bool& invalidCharacters) const
{
    const QString trimmed = text.trimmed();
    const bool unconfigured = min == 0 && max == 0;
    if (unconfigured) {
        min = kDefaultMinLength;
        max = kDefaultMaxLength;
    }
    if (trimmed.size() < min || trimmed.size() > max)
        return false;
    if (trimmed.isEmpty())
        return true;
    if (unconfigured && allowed.isEmpty()) {
        for (const QChar c : trimmed)
            if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
                invalidCharacters = true;
                return false;
            }
        return true;
    }
    if (allowed.isEmpty()) {
        invalidCharacters = true;
        return false;
    }
    for (const QChar c : trimmed)
        if (!allowed.contains(c)) {
            invalidCharacters = true;
            return false;
        }
    return true;
}

bool CLoginWindowNativeGUI::RefuseField(const QString& text, int min, int max, const QString& allowed,
                                        const char* lengthText, const char* charactersText)
{
    bool invalidCharacters = false;
    // A credential is never empty, whatever the limits say.
    if (!text.trimmed().isEmpty() && ValidateField(text, min, max, allowed, invalidCharacters))
        return false;
    if (invalidCharacters) {
        ShowLoginErrorDialog(0, QString::fromLatin1(charactersText), {{"@errorCode", "0"}});
    } else {
        const bool unconfigured = min == 0 && max == 0;
        ShowLoginErrorDialog(0, QString::fromLatin1(lengthText),
                             {{"@minLength", std::to_string(unconfigured ? kDefaultMinLength : std::max(min, 1))},
                              {"@maxLength", std::to_string(unconfigured ? kDefaultMaxLength : max)}});
    }
    return true;
}

void CLoginWindowNativeGUI::slotLogin(QString user, QString password, QString day, QString month, QString year)
{
    ProcessLogin(user, password, day, month, year, false);
}

void CLoginWindowNativeGUI::ProcessLogin(QString user, QString password, const QString& day, const QString& month,
                                         const QString& year, bool skipBirthdayCheck)
{
    if (!m_pFormData)
        return;
    user = user.trimmed();
    password = password.trimmed();
    if (m_parameters.birthdayValidation && !skipBirthdayCheck) {
        if (!QDate(ToInt(year.toStdString()), ToInt(month.toStdString()), ToInt(day.toStdString())).isValid()) {
            ShowLoginErrorDialog(0, QStringLiteral("native_login_invalid_birthdate_txt"), {{"@errorCode", "0"}});
            return;
        }
        m_sStoredBirthDate = year + u'-' + month + u'-' + day;
    }
    const char* kind = m_pFormData->GetNicknameChecked() ? "nickname"
                       : m_pFormData->GetEmailChecked()  ? "email"
                                                         : "username";
    const SNativeLoginParameters& p = m_parameters;
    bool refused = false;
    if (std::string(kind) == "username")
        refused = RefuseField(user, p.usernameMinLength, p.usernameMaxLength, p.usernameAllowedSymbols,
                              "native_login_invalid_username_length_txt", "native_login_username_invalid_characters_txt");
    else if (std::string(kind) == "nickname")
        refused = RefuseField(user, p.nicknameMinLength, p.nicknameMaxLength, p.nicknameAllowedSymbols,
                              "native_login_invalid_nickname_length_txt", "native_login_nickname_invalid_characters_txt");
    else
        refused = RefuseField(user, p.passwordMinLength, p.passwordMaxLength, p.passwordAllowedSymbols,
                              "native_login_invalid_mail_txt", "native_login_invalid_mail_txt");
    if (refused)
        return;
    if (RefuseField(password, p.passwordMinLength, p.passwordMaxLength, p.passwordAllowedSymbols,
                    "native_login_invalid_password_min_max_length_txt", "native_login_password_invalid_characters_txt"))
        return;

    TStringMap fields{{kind, user.toStdString()}, {"password", password.toStdString()}, {"type", "1"}};
    // Remembered only once the service has accepted them.
    m_mapPendingCredentials = fields;
    m_bPendingRememberPassword = m_pFormData->GetRememberPasswordChecked();
    SendLoginAndGetTempTokenNetworkRequest(fields);
    m_pFormData->SetSignInAnimationActive(true);
}

void CLoginWindowNativeGUI::LoginCredentialsAccepted()
{
    if (m_mapPendingCredentials.empty())
        return;
    TStringMap fields;
    fields.swap(m_mapPendingCredentials);
    if (!m_bPendingRememberPassword)
        fields.erase("password");
    ResetCredentials();
    StoreCredentials(fields);
}

void CLoginWindowNativeGUI::slotChangePassword(QString oldPassword, QString newPassword, QString confirmation)
{
    const QString oldTrimmed = oldPassword.trimmed();
    const QString newTrimmed = newPassword.trimmed();
    const QString confirmTrimmed = confirmation.trimmed();
    const auto refuse = [&](const char* textId) {
        ShowLoginErrorDialog(0, QString::fromLatin1(textId), {{"@errorCode", "0"}});
    };
    if (oldTrimmed.isEmpty())
        return refuse("native_login_provide_old_password_txt");
    if (newTrimmed == oldTrimmed)
        return refuse("native_login_new_same_as_old_password_txt");
    if (newTrimmed != confirmTrimmed)
        return refuse("native_login_new_passsword_not_match_txt");
    if (RefuseField(newTrimmed, m_parameters.passwordMinLength, m_parameters.passwordMaxLength,
                    m_parameters.passwordAllowedSymbols, "native_login_invalid_password_min_max_length_txt",
                    "native_login_password_invalid_characters_txt"))
        return;
    SendValidatePasswordChange(oldPassword, newPassword);
}

void CLoginWindowNativeGUI::slotSendForgotPassword(QString user, QString email, QString day, QString month, QString year)
{
    const QString trimmedUser = user.trimmed();
    const QString trimmedMail = email.trimmed();
    if (HelpersConfig()->GetValueAsBool("forgotPasswordBirthdayValidation", false) &&
        !QDate(ToInt(year.toStdString()), ToInt(month.toStdString()), ToInt(day.toStdString())).isValid()) {
        ShowLoginErrorDialog(0, QStringLiteral("native_login_invalid_birthdate_txt"), {{"@errorCode", "0"}});
        return;
    }
    const QString birthDate = year + u'-' + month + u'-' + day;
    if (RefuseField(trimmedUser, m_parameters.usernameMinLength, m_parameters.usernameMaxLength,
                    m_parameters.usernameAllowedSymbols, "native_login_invalid_username_length_txt",
                    "native_login_username_invalid_characters_txt"))
        return;
    static const QRegularExpression kMail(QStringLiteral("(\\w+)(\\.|_)?(\\w*)@(\\w+)(\\.(\\w+))+"));
    if (!kMail.match(email).hasMatch()) {
        ShowLoginErrorDialog(0, QStringLiteral("native_login_invalid_mail_txt"), {{"@errorCode", "0"}});
        return;
    }
    SendForgotPasswordRequest(trimmedUser, trimmedMail, birthDate);
}

void CLoginWindowNativeGUI::slotForgotPasswordClicked()
{
    if (m_parameters.externalForgotPassword)
        OpenForgotPassword();
    else if (m_pFormData)
        m_pFormData->SetForgotPasswordActive(true);
}

void CLoginWindowNativeGUI::slotCreateAccountClicked() { OpenCreateAccount(m_parameters.signUpExternal); }

void CLoginWindowNativeGUI::slotLinkClicked(const QUrl& url) { PokerPlatform::OpenUrl(url); }

// --- location restriction ----------------------------------------------------------------------

void CLoginWindowNativeGUI::slotRequestLocationReceived(bool found, const QString& country)
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s bResult [%s], sCountry [%s]", "slotRequestLocationReceived",
        found ? "true" : "false", country.toUtf8().constData());
    if (!found) {
        ShowRestrictAccessPopup("not_able_find_location");
        return;
    }
    if (country.isEmpty()) {
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s Country was not determinated. Access alowed",
            "slotRequestLocationReceived");
        return;
    }
    const SPokerConfigItem& item = (*HelpersConfig())["zelqo.restrict_access_by_country_code"];
    const auto list = item.m_mapChildren.find("allowed_country_list");
    if (list != item.m_mapChildren.end())
        for (const auto& [name, child] : list->second.m_mapChildren)
            if (child.m_sName == country.toStdString() || name == country.toStdString())
                return;
    ShowRestrictAccessPopup("access_restricted_from_location");
}

void CLoginWindowNativeGUI::ShowRestrictAccessPopup(const std::string& textId)
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s", "ShowRestrictAccessPopup");
    if (!m_pCommandObject)
        return;
    auto* dialog = CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPokerModules(0), 0);
    dialog->SetDialogId(EPokerModules(2022));
    dialog->SetIcon(-1);
    dialog->SetButtonMask(0);
    dialog->SetModality(3);
    dialog->SetDialogText(textId);
    dialog->AddDialogParam("m_iDialogViewType", "128");
    ReportToModule(dialog);
}

void CLoginWindowNativeGUI::slotNotifyUserToApproveLocation()
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s", "slotNotifyUserToApproveLocation");
    if (!m_pCommandObject)
        return;
    auto* dialog = CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPokerModules(0), 0);
    dialog->SetDialogId(EPokerModules(2148));
    dialog->SetButtonMask(0x20000000);
    dialog->SetCallToActionButton(0x20000000);
    dialog->SetModality(3);
    dialog->SetDialogText("location_permission_needed");
    dialog->AddDialogParam("m_iDialogViewType", "176");
    ReportToModule(dialog);
}

// --- remembered credentials -------------------------------------------------------------------

QString CLoginWindowNativeGUI::CredentialService() const
{
    const auto it = m_mapLoginParams.find("casinoname");
    if (it == m_mapLoginParams.end() || it->second.empty())
        return {};
    return QStringLiteral("com.corvalde.login.native/") + QString::fromStdString(it->second);
}

void CLoginWindowNativeGUI::ReadCredentials()
{
    const QString service = CredentialService();
    if (service.isEmpty() || !m_pFormData)
        return;
    platform::SecureStorage storage(service);
    const std::optional<QByteArray> stored = storage.Read(QString::fromLatin1(kCredentialsKey));
    if (!stored)
        return;
    QJsonObject entries = QJsonDocument::fromJson(*stored).object();
    const int type = m_parameters.loginType;
    const auto restore = [&](const char* key, bool username, bool nickname, bool email) {
        if (!entries.contains(QLatin1String(key)))
            return;
        m_pFormData->SetUsernameChecked(username);
        m_pFormData->SetNicknameChecked(nickname);
        m_pFormData->SetEmailChecked(email);
        m_pFormData->SetUsernameText(entries.value(QLatin1String(key)).toString());
    };
    if (type == 1 || type == 3)
        restore("username", true, false, false);
    if (type == 2 || type == 3)
        restore("nickname", false, true, false);
    if (type == 4)
        restore("email", false, false, true);
    if (entries.contains(QLatin1String("password"))) {
        m_pFormData->SetRememberPasswordChecked(m_parameters.rememberPasswordVisible);
        if (m_parameters.rememberPasswordVisible) {
            m_pFormData->SetPasswordText(entries.value(QLatin1String("password")).toString());
        } else {
            // Not offered any more: not kept either.
            entries.remove(QLatin1String("password"));
            storage.Write(QString::fromLatin1(kCredentialsKey), QJsonDocument(entries).toJson(QJsonDocument::Compact));
        }
    }
}

void CLoginWindowNativeGUI::ResetCredentials()
{
    const QString service = CredentialService();
    if (!service.isEmpty())
        platform::SecureStorage(service).Remove(QString::fromLatin1(kCredentialsKey));
}

void CLoginWindowNativeGUI::StoreCredentials(const TStringMap& fields)
{
    const QString service = CredentialService();
    if (service.isEmpty())
        return;
    QJsonObject entries;
    for (const auto& [key, value] : fields)
        entries[QString::fromStdString(key)] = QString::fromStdString(value);
    platform::SecureStorage(service).Write(QString::fromLatin1(kCredentialsKey),
                                           QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

void CLoginWindowNativeGUI::SaveCookies(const std::string& url, const QList<QNetworkCookie>& cookies)
{
    platform::StoreCookies(QUrl(QString::fromStdString(url)), cookies);
}
