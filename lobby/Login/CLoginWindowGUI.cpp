#include "lobby/Login/CLoginWindowGUI.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Helpers/HtcmdHelpers.h"
#include "PokerCommon/Core/RIraviObject.h"
#include "PokerCommon/Logging/Log.h"
#include "lobby/Downloads/CCustomNetworkAccessManager.h"
#include "lobby/Login/SAccountServiceReply.h"
#include "notifications/ConnectionTracking/CClientConnectionTrackingNotification.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Downtime/CPokerCreateLoginNotification.h"
#include "notifications/Htcmd/CPokerHtcmdNotification.h"
#include "notifications/Login/LoginMessages.h"
#include "notifications/Session/SessionMessages.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <mutex>

namespace {

std::mutex g_geoSinkMutex;
std::function<void(const SGeoComplyData&)> g_geoSink;

template <class T>
CPokerSharedPointer<RIraviShareCommunication> Shared(T* object)
{
    return CPokerSharedPointer<RIraviShareCommunication>(object);
}

EPokerNotifications Id(int id) { return static_cast<EPokerNotifications>(id); }

std::string Param(const std::map<std::string, std::string>& map, const char* key)
{
    const auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}

// How long an account-service request may take before it counts as failed.
int RequestTimeoutMs()
{
    const int configured = HelpersConfig()->GetValueAsInt("login.pasApi.request.timeout.ms", 0);
    return configured > 0 ? configured : 30000;
}

} // namespace

void SetLoginGeoComplyDataSink(std::function<void(const SGeoComplyData&)> sink)
{
    std::lock_guard lock(g_geoSinkMutex);
    g_geoSink = std::move(sink);
}

CLoginWindowGUI::CLoginWindowGUI(RIraviCommandObject* commandObject)
    : QObject(nullptr), m_pCommandObject(commandObject)
{
    m_sExternalLoginUrlID = HelpersConfig()->GetValue("externalLoginUrlID");
    m_sSupportMail = HelpersConfig()->GetValue("casinoSupportEmail");
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
}

CLoginWindowGUI::~CLoginWindowGUI()
{
    for (auto& [tag, reply] : m_mapPendingRequests) {
        disconnect(reply, nullptr, this, nullptr);
        reply->deleteLater();
    }
    delete m_pPingTimer;
}

void CLoginWindowGUI::ReportToModule(RIraviShareCommunication* notification)
{
    CPokerSharedPointer<RIraviShareCommunication> shared(notification);
    if (RIraviCommandObject* module = m_pCommandObject.load())
        module->Command(shared, false);
}

void CLoginWindowGUI::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    if (!p)
        return;
    switch (PokerNotificationId(p)) {
    case EPN_HIDE_MODULE: {
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s EPN_HIDE_MODULE \n", "Command");
        // On the GUI thread itself the hide runs now: waiting there would
        // wait for ourselves.
        if (QThread::currentThread() == thread()) {
            QEvent hide{QEvent::Type(ELWE_HIDE)};
            customEvent(&hide);
            m_hideDone.Reset();
            return;
        }
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(ELWE_HIDE)));
        // Bounded: a GUI thread that never comes back must not hold the
        // module thread for ever.
        const int limit = HelpersConfig()->GetValueAsInt("login.hide.wait.ms", 0);
        if (m_hideDone.Wait(unsigned(limit > 0 ? limit : 10000)) != POKER_WAIT_OBJECT_0)
            Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_WRN, "%s hide was not done in time\n", "Command");
        break;
    }
    case EPN_SHOW_LOGIN_MODULE:
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_INF, "%s: Show login module \n", "Command");
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(ELWE_SHOW)));
        break;
    case EPN_POKER_CREATE_LOGIN:
        HandleCreateLoginNotification(p);
        break;
    default:
        if (PokerNotificationId(p) == Id(147)) {
            // The update check lets the login window appear.
            if (PokerStaticCast<CAppUpdateNotification>(p)->GetStartLoadLogin())
                QCoreApplication::postEvent(this, new QEvent(QEvent::Type(ELWE_START_LOGIN)));
        } else if (PokerNotificationId(p) == Id(788)) {
            QCoreApplication::postEvent(this, new QEvent(QEvent::Type(ELWE_TC_ACCEPTED)));
        } else if (PokerNotificationId(p) == Id(825)) {
            auto autoLogin = PokerStaticCast<CAutoLoginToAnotherCasinoNotification>(p);
            QCoreApplication::postEvent(this, new CLoginToAnotherCasinoEvent(autoLogin->GetLoginToCasino()));
        }
        break;
    }
}

void CLoginWindowGUI::HandleCreateLoginNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (!p)
        return;
    auto create = PokerStaticCast<CPokerCreateLoginNotification>(p);
    m_pGuiRoot = create->GetGUIRoot();
    m_pQmlEngine = create->GetGUIEngine();
    m_sLoginUrl = create->GetLoginUrl();
    m_mapLoginParams = create->GetLoginParams();
    m_sLoginAndGetTokenUrl = create->GetLoginAndGetTokenUrl();
    m_sLoginPasApiUrl = create->GetLoginPasApiUrl();
    m_mapSupportedCasinos = create->GetLoginSupportedCasinos();
    SendLoginDebugMessage("pokerlogin urls", "login url is: " + m_sLoginUrl + " loginAndGetToken url is: " +
                                                 m_sLoginAndGetTokenUrl + " loginPasApi url is: " + m_sLoginPasApiUrl);
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(ELWE_CREATE)));
}

void CLoginWindowGUI::Create()
{
    if (!m_pPingTimer) {
        m_pPingTimer = new QTimer();
        m_pPingTimer->setInterval(15000);
        connect(m_pPingTimer, &QTimer::timeout, this, &CLoginWindowGUI::slotPingTimerTriggered);
    }
    ReportToModule(CPokerGuiInitNotification::Construct(EPN_GUI_INITIALIZED, EPokerModules(0), 0));
}

void CLoginWindowGUI::Show() { Create(); }

void CLoginWindowGUI::Destroy()
{
    for (auto it = m_mapPendingRequests.begin(); it != m_mapPendingRequests.end();) {
        disconnect(it->second, &QNetworkReply::finished, this, &CLoginWindowGUI::slotRequestFinished);
        it->second->deleteLater();
        it = m_mapPendingRequests.erase(it);
    }
    if (m_pPingTimer) {
        m_pPingTimer->stop();
        m_pPingTimer->deleteLater();
        m_pPingTimer = nullptr;
    }
    m_pGuiRoot = nullptr;
    m_pQmlEngine = nullptr;
}

void CLoginWindowGUI::customEvent(QEvent* event)
{
    switch (int(event->type())) {
    case ELWE_CREATE:
        Create();
        break;
    case ELWE_HIDE:
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s HIDE_EVENT \n", "customEvent");
        if (m_pPingTimer && m_pPingTimer->isActive()) {
            m_pPingTimer->stop();
            m_iPingCount = 0;
        }
        Destroy();
        m_hideDone.Set();
        break;
    case ELWE_SHOW:
        Show();
        break;
    case ELWE_TC_ACCEPTED:
        HandleTCAcceptedEvent();
        break;
    case ELWE_LOGIN_TO_ANOTHER_CASINO: {
        const CLoginSupportedCasino& casino = static_cast<CLoginToAnotherCasinoEvent*>(event)->GetCasino();
        m_mapLoginParams["clientSkin"] = casino.GetCasinoSkin();
        m_mapLoginParams["casinoname"] = casino.GetCasinoName();
        m_mapLoginParams["systemId"] = std::to_string(casino.GetSystemId());
        SendLoginAndGetTempTokenNetworkRequest(casino.GetLoginVars());
        break;
    }
    default:
        QObject::customEvent(event);
        break;
    }
}

// --- ping cycle ------------------------------------------------------------------

void CLoginWindowGUI::StartPingTimer()
{
    if (!m_pPingTimer || m_pPingTimer->isActive())
        return;
    m_iPingCount = 0;
    m_pPingTimer->start();
    SendPing();
}

void CLoginWindowGUI::HandlePageReadyRequest() { StartPingTimer(); }

void CLoginWindowGUI::StopPingTimer()
{
    if (m_pPingTimer && m_pPingTimer->isActive()) {
        m_iPingCount = 0;
        m_pPingTimer->stop();
    }
}

void CLoginWindowGUI::slotPingTimerTriggered()
{
    if (m_iPingCount < m_iPingRetryLimit) {
        RetryPing();
        return;
    }
    m_iPingCount = 0;
    if (m_pPingTimer)
        m_pPingTimer->stop();
    Show();
}

void CLoginWindowGUI::PingTimedOut()
{
    m_iPingCount = 0;
    if (m_pPingTimer && m_pPingTimer->isActive())
        m_pPingTimer->stop();
    Show();
}

void CLoginWindowGUI::RetryPing()
{
    ++m_iPingCount;
    SendPing();
}

// --- reports ---------------------------------------------------------------------

void CLoginWindowGUI::CloseLoginBrowserWindow()
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: ENTER\n", "CloseLoginBrowserWindow");
    ReportToModule(CDestroyLoginModuleNotification::Construct(EPN_DESTROY_LOGIN_MODULE, EPM_LOBBY_WIDGET, 0));
}

void CLoginWindowGUI::slotClosingLoginBrowserWindow(QString) { CloseLoginBrowserWindow(); }

void CLoginWindowGUI::HandleCloseMeRequest()
{
    ReportToModule(CLoginCanceledByUserNotification::Construct(Id(161), EPM_LOGIN, 0));
}

void CLoginWindowGUI::SendLoginDebugMessage(const std::string& component, const std::string& message)
{
    if (!m_pCommandObject)
        return;
    auto* debug = CSendLoginDebugInfoNotification::Construct(Id(163), EPokerModules(0), 0);
    debug->SetDebugComponent(component);
    // Bodies and texts from the page may carry secrets; the server's debug
    // channel gets them masked.
    debug->SetDebugMessage(LoginText::MaskedForLog(QByteArray::fromStdString(message)));
    ReportToModule(debug);
}

void CLoginWindowGUI::SendClientConnectionTrackingNotification(EClientConnectionTracking value)
{
    if (!m_pCommandObject)
        return;
    auto* tracking = CClientConnectionTrackingNotification::Construct(EPN_CLIENT_CONNECTION_TRACKING, EPokerModules(0), 0);
    tracking->SetClientConnectionTracking(value);
    ReportToModule(tracking);
}

// --- errors and account links -------------------------------------------------------

CLoginWindowGUI::TStringMap CLoginWindowGUI::GetErrorParamsByCode(int code) const
{
    return LoginText::GetErrorParamsByCode(code, m_sSupportMail);
}

void CLoginWindowGUI::ShowLoginErrorDialog(int code, const QString& message, TStringMap tags)
{
    auto* dialog = CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPokerModules(0), 0);
    dialog->SetDialogId(EPokerModules(2022));
    dialog->SetOldTranslate(false);
    dialog->SetDialogText(message.isEmpty() ? "Poker login error: " + std::to_string(code) : message.toStdString());
    for (const auto& [name, value] : tags.empty() ? GetErrorParamsByCode(code) : tags)
        dialog->AddTag(name, value);
    dialog->SetButtonMask(1);
    dialog->SetIcon(2);
    dialog->SetModality(2);
    dialog->SetShowOnTop(true);
    if (m_pCommandObject)
        ReportToModule(dialog);
    else
        delete dialog;
}

void CLoginWindowGUI::OpenCreateAccount(bool external)
{
    if (!m_pCommandObject)
        return;
    auto* registerNow = CPokerCreateRegisterNowWindowNotification::Construct(EPN_CREATE_REGISTER_NOW_MODULE,
                                                                             EPokerModules(0), 0);
    registerNow->SetRegisterNowExternal(external);
    ReportToModule(registerNow);
    ReportToModule(CLoginCanceledByUserNotification::Construct(Id(161), EPM_LOGIN, 0));
}

void CLoginWindowGUI::OpenForgotPassword()
{
    if (m_pCommandObject)
        ReportToModule(COpenForgotPasswordNotification::Construct(EPN_OPEN_FORGOT_PASSWORD, EPokerModules(0), 0));
}

void CLoginWindowGUI::ProcessPasswordChangeRequest(bool active)
{
    // The portal has no change-password page: the player is told instead of
    // the login ending without a word.
    if (active)
        ShowLoginErrorDialog(0, QStringLiteral("native_login_password_change_required_txt"), {{"@errorCode", "0"}});
}

// --- account-service requests ----------------------------------------------------------

void CLoginWindowGUI::SendRequest(const char* tag, const std::string& url, const LoginText::TFormPairs& form,
                                  bool userAgent, bool credentials)
{
    const QUrl target(QString::fromStdString(url));
    // Credentials and tokens travel over TLS only.
    if (credentials && target.scheme() != QLatin1String("https")) {
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_WRN, "%s: %s refused: not an https address\n", "SendRequest", tag);
        if (std::string(tag) == kLoginRequest)
            ShowLoginErrorDialog(0, QString(), {});
        return;
    }
    QNetworkRequest request(target);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    if (userAgent && HelpersConfig()->GetValueAsBool("network.request.add.user.agent.header", false))
        request.setRawHeader("User-Agent", "CorvaldePoker");
    request.setTransferTimeout(RequestTimeoutMs());
    // Replies carry session data: never cached.
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = CCustomNetworkAccessManager::Get()->post(request, LoginText::FormBody(form));
    if (!reply)
        return;
    m_mapPendingRequests[tag] = reply;
    reply->setObjectName(QString::fromLatin1(tag));
    connect(reply, &QNetworkReply::finished, this, &CLoginWindowGUI::slotRequestFinished);
}

namespace {
void AddIfPresent(LoginText::TFormPairs& form, const char* key, const std::map<std::string, std::string>& from,
                  const char* fromKey = nullptr)
{
    const auto it = from.find(fromKey ? fromKey : key);
    if (it != from.end())
        form.emplace_back(key, it->second);
}

const char* const kLoginVariables[] = {"clientType", "clientSkin", "languageCode", "clientVersion", "casinoname",
                                       "systemId"};
} // namespace

void CLoginWindowGUI::SendLoginAndGetTempTokenNetworkRequest(TStringMap params)
{
    if (HasPendingRequest(kLoginRequest))
        return;
    if (HelpersConfig()->GetValueAsBool("multiple.casino.support", false)) {
        const std::string current = Param(m_mapLoginParams, "casinoname");
        const std::string target = Param(params, "switchtocasino");
        const auto casino = m_mapSupportedCasinos.find(target);
        if (!current.empty() && !target.empty() && current != target && casino != m_mapSupportedCasinos.end()) {
            casino->second.SetLoginVars(params);
            if (m_pCommandObject) {
                auto* reconnect = CReconnectToAnotherCasinoNotification::Construct(Id(824), EPokerModules(0), 0);
                reconnect->SetSupportedCasino(casino->second);
                ReportToModule(reconnect);
            }
            return;
        }
    }
    m_mapLastLoginParams = params;

    const std::string type = params.count("type") ? params["type"] : std::string("1");
    LoginText::TFormPairs form{{"responseType", "json"}, {"serviceType", "GamePlay"}, {"realMode", "1"},
                               {"clientPlatform", "download"}};
    for (const char* key : {"username", "nickname", "email", "sessionToken", "externalToken"})
        AddIfPresent(form, key, params);
    if (params.count("token"))
        form.emplace_back(type == "4" ? "externalToken" : "sessionToken", params["token"]);
    if (params.count("password"))
        form.emplace_back(type == "3" ? "sessionToken" : type == "4" ? "externalToken" : "password", params["password"]);
    else if (params.count("temptoken"))
        form.emplace_back("sessionToken", params["temptoken"]);
    for (const char* key : kLoginVariables)
        AddIfPresent(form, key, m_mapLoginParams);

    for (const char* key : {"username", "nickname", "email", "sessionToken", "externalToken", "token", "password"})
        if (params.count(key))
            Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s: Login param key is: [%s], param length is: [%s]\n",
                "SendLoginAndGetTempTokenNetworkRequest", key, std::to_string(params[key].size()).c_str());
    QJsonObject debug;
    if (params.count("type")) {
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s: Login param key is: [%s], param value is: [%s]\n",
            "SendLoginAndGetTempTokenNetworkRequest", "type", params["type"].c_str());
        debug["type"] = QString::fromStdString(params["type"]);
    }
    for (const char* key : kLoginVariables) {
        const auto it = m_mapLoginParams.find(key);
        if (it == m_mapLoginParams.end())
            continue;
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s: Login param key is: [%s], param value is: [%s]\n",
            "SendLoginAndGetTempTokenNetworkRequest", key, it->second.c_str());
        debug[key] = QString::fromStdString(it->second);
    }
    if (!debug.isEmpty())
        SendLoginDebugMessage("pokerlogin pasApiRequest", QJsonDocument(debug).toJson(QJsonDocument::Compact).toStdString());
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s: Login request url is: [%s]\n", "SendLoginAndGetTempTokenNetworkRequest",
        RedactSecretsInValue(m_sLoginAndGetTokenUrl).c_str());
    SendRequest(kLoginRequest, m_sLoginAndGetTokenUrl, form, true, true);
}

void CLoginWindowGUI::SendLoginCookieRequest(TStringMap params)
{
    if (HasPendingRequest(kLoginCookieRequest))
        return;
    m_mapLastLoginParams = params;
    LoginText::TFormPairs form{{"responseType", "json"}, {"serviceType", "GamePlay"}, {"realMode", "1"},
                               {"clientPlatform", "download"}};
    for (const char* key : {"username", "nickname", "email"})
        AddIfPresent(form, key, params);
    AddIfPresent(form, "sessionToken", params, "temptoken");
    for (const char* key : kLoginVariables)
        AddIfPresent(form, key, m_mapLoginParams);

    QJsonObject debug;
    for (const char* key : {"username", "nickname", "email", "type"}) {
        const auto it = params.find(key);
        if (it == params.end())
            continue;
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s: Login param key is: [%s], param value is: [%s]\n",
            "SendLoginCookieRequest", key, it->second.c_str());
        const bool encoded = std::string(key) == "username" || std::string(key) == "nickname";
        debug[key] = encoded ? QString::fromLatin1(LoginText::PercentEncoding(it->second))
                             : QString::fromStdString(it->second);
    }
    for (const char* key : kLoginVariables) {
        const auto it = m_mapLoginParams.find(key);
        if (it == m_mapLoginParams.end())
            continue;
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s: Login param key is: [%s], param value is: [%s]\n",
            "SendLoginCookieRequest", key, it->second.c_str());
        debug[key] = QString::fromStdString(it->second);
    }
    if (!debug.isEmpty())
        SendLoginDebugMessage("pokerlogin pasApiCookieRequest",
                              QJsonDocument(debug).toJson(QJsonDocument::Compact).toStdString());
    const std::string url = m_sLoginPasApiUrl + "/SetLoginCookie.php?";
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s: Login request url is: [%s]\n", "SendLoginCookieRequest",
        RedactSecretsInValue(url).c_str());
    SendRequest(kLoginCookieRequest, url, form, true, true);
}

void CLoginWindowGUI::HandleTCAcceptedEvent()
{
    LoginText::TFormPairs form{{"responseType", "json"}, {"realMode", "1"}, {"validationType", "TCVersion"},
                               {"termVersionReference", m_sTermVersionReference.toStdString()}, {"accept", "1"}};
    AddIfPresent(form, "casinoname", m_mapLoginParams);
    SendRequest(kTcValidateRequest, m_sLoginPasApiUrl + "/ValidateLoginSession.php?", form, false, true);
}

void CLoginWindowGUI::SendBirthdayValidation()
{
    LoginText::TFormPairs form{{"responseType", "json"}, {"realMode", "1"}, {"validationType", "Birthdate"},
                               {"birthdate", m_sStoredBirthDate.toStdString()}};
    AddIfPresent(form, "casinoname", m_mapLoginParams);
    SendRequest(kBirthdayValidateRequest, m_sLoginPasApiUrl + "/ValidateLoginSession.php?", form, false, true);
}

void CLoginWindowGUI::SendTermsTextRequest(const QString& url)
{
    SendRequest(kTcRequest, url.toStdString(), {}, false, false);
}

void CLoginWindowGUI::SendValidatePasswordChange(const QString& oldPassword, const QString& newPassword)
{
    LoginText::TFormPairs form{{"responseType", "json"},          {"realMode", "1"},
                               {"validationType", "PasswordChange"}, {"oldPassword", oldPassword.toStdString()},
                               {"newPassword", newPassword.toStdString()}, {"changePassword", "1"}};
    AddIfPresent(form, "casinoname", m_mapLoginParams);
    SendRequest(kPasswordChangeValidateRequest, m_sLoginPasApiUrl + "/ValidateLoginSession.php?", form, false, true);
}

void CLoginWindowGUI::SendForgotPasswordRequest(const QString& username, const QString& email, const QString& birthDate)
{
    LoginText::TFormPairs form{{"responseType", "json"},
                               {"realMode", "1"},
                               {"changePassword", "1"},
                               {"username", username.toStdString()},
                               {"email", email.toStdString()}};
    if (HelpersConfig()->GetValueAsBool("forgotPasswordBirthdayValidation", false))
        form.emplace_back("birthDate", birthDate.toStdString());
    AddIfPresent(form, "casinoname", m_mapLoginParams);
    SendRequest(kForgotPasswordRequest, m_sLoginPasApiUrl + "/ForgotPassword.php?", form, false, true);
}

// --- replies ---------------------------------------------------------------------------

void CLoginWindowGUI::slotRequestFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    const std::string tag = reply->objectName().toStdString();
    // Only the entry that refers to this reply goes: a newer request of the
    // same tag stays pending.
    const auto it = m_mapPendingRequests.find(tag);
    if (it != m_mapPendingRequests.end() && it->second == reply)
        m_mapPendingRequests.erase(it);
    if (tag == kLoginRequest)
        ProcessLoginRequest(reply);
    else if (tag == kLoginCookieRequest)
        ProcessLoginCookieRequest(reply);
    else if (tag == kTcRequest)
        ProcessTCRequest(reply);
    else if (tag == kTcValidateRequest)
        ProcessValidateRequest(reply, false);
    else if (tag == kBirthdayValidateRequest)
        ProcessValidateRequest(reply, true);
    else if (tag == kPasswordChangeValidateRequest)
        ProcessAccountChangeRequest(reply, true);
    else if (tag == kForgotPasswordRequest)
        ProcessAccountChangeRequest(reply, false);
    reply->deleteLater();
}

QString CLoginWindowGUI::GetEditedCookies(const QList<QNetworkCookie>& cookies) const
{
    QString result;
    bool changed = false;
    for (const QNetworkCookie& cookie : cookies) {
        Log(LOGGER_MODULE_CGC, LOGGER_LEVEL_DBG, "%s read and insert cookie\n", "GetEditedCookies");
        QString line = QString::fromUtf8(cookie.toRawForm(QNetworkCookie::Full));
        if (!line.contains(QLatin1String("SameSite")) && !line.contains(QLatin1String("samesite"))) {
            line += QLatin1String("; SameSite=None");
            changed = true;
        }
        if (!line.contains(QLatin1String("secure")) && !line.contains(QLatin1String("Secure"))) {
            line += QLatin1String("; Secure");
            changed = true;
        }
        result += line + QLatin1Char('\n');
    }
    return changed ? result : QString();
}

void CLoginWindowGUI::ProcessReplyCookies(QNetworkReply* reply, const char* handler)
{
    const QByteArray raw = reply->rawHeader("Set-Cookie");
    if (raw.isEmpty())
        return;
    QList<QNetworkCookie> cookies = QNetworkCookie::parseCookies(raw);
    if (cookies.isEmpty())
        return;
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s set pasApi cookies\n", handler);
    if (HelpersConfig()->GetValueAsBool("login.pasApi.cookies.add.same.site.none", false)) {
        const QString edited = GetEditedCookies(cookies);
        if (!edited.isEmpty())
            cookies = QNetworkCookie::parseCookies(edited.toUtf8());
    }
    if (HelpersConfig()->GetValueAsBool("login.pasApi.cookies.save.on.disk", false))
        SaveCookies(m_sLoginPasApiUrl, cookies);
}

// A failed transport, an HTTP error or an empty body: the player hears of it
// instead of waiting on a form that never answers.
bool CLoginWindowGUI::ReportFailedReply(QNetworkReply* reply, const QByteArray& body)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool failed = reply->error() != QNetworkReply::NoError || status >= 400 || body.isEmpty();
    if (!failed)
        return false;
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_WRN, "%s failed: network error %d, HTTP status %d, body %d bytes\n",
        reply->objectName().toUtf8().constData(), int(reply->error()), status, int(body.size()));
    // A body that still parses is the service's own answer; it is read as such.
    if (!body.isEmpty() && SAccountServiceReply::Decode(body).isObject)
        return false;
    ShowLoginErrorDialog(status >= 400 ? status : 0, QString(), {});
    return true;
}

void CLoginWindowGUI::ProcessLoginRequest(QNetworkReply* reply)
{
    LoginPasApiResponseReceived();
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s\n", "ProcessLoginRequest");
    if (!reply)
        return;
    ProcessReplyCookies(reply, "ProcessLoginRequest");
    const QByteArray body = reply->readAll();
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s send login request data is received\n", "ProcessLoginRequest");
    if (ReportFailedReply(reply, body)) {
        if (!HelpersConfig()->GetValueAsBool("native.login.enabled", false))
            CloseLoginBrowserWindow();
        return;
    }
    SendLoginDebugMessage("pokerlogin pasApiResponse", body.toStdString());
    const SAccountServiceReply decoded = SAccountServiceReply::Decode(body);
    if (!decoded.parsed)
        return;
    m_sTermVersionReference.clear();
    if (!decoded.isObject)
        return;

    if (decoded.hasTermsDemand) {
        if (decoded.hasTermVersionReference)
            m_sTermVersionReference = decoded.termVersionReference;
        if (!decoded.tcVersionUrl.isEmpty() && !m_sTermVersionReference.isEmpty()) {
            SendTermsTextRequest(decoded.tcVersionUrl);
            return;
        }
    }
    if (decoded.birthdayDemand) {
        // Without a birth date there is nothing to validate: the player is
        // asked for it instead of the service receiving an empty one.
        if (m_sStoredBirthDate.isEmpty())
            ShowLoginErrorDialog(0, QStringLiteral("native_login_birthdate_required_txt"), {{"@errorCode", "0"}});
        else
            SendBirthdayValidation();
        return;
    }
    if (decoded.passwordChangeDemand) {
        ProcessPasswordChangeRequest(true);
        return;
    }
    if (decoded.hasToken)
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s send login request token\n", "ProcessLoginRequest");
    if (decoded.hasUsername)
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s send login request username [%s]\n", "ProcessLoginRequest",
            decoded.username.toUtf8().constData());
    if (decoded.hasUserId)
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s send login request user id [%s]\n", "ProcessLoginRequest",
            decoded.userId.toUtf8().constData());
    if (!decoded.geolocationLicense.isEmpty() && !decoded.userId.isEmpty()) {
        SGeoComplyData geo;
        geo.m_sLicense = decoded.geolocationLicense.toStdString();
        geo.m_sUserId = decoded.userId.toStdString();
        std::lock_guard lock(g_geoSinkMutex);
        if (g_geoSink)
            g_geoSink(geo);
    }
    const int code = decoded.hasErrorCode ? decoded.errorCode : 0;
    QString message;
    if (decoded.hasErrorCode) {
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s send login request errorCode [%s]\n", "ProcessLoginRequest",
            std::to_string(code).c_str());
        if (code > 0) {
            message = decoded.actionMessage;
            if (message.isEmpty() && decoded.hasPlayerMessage)
                message = decoded.playerMessage;
            if (message.isEmpty())
                message = GetErrorByCode(code);
            Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s send login request player message is [%s]\n",
                "ProcessLoginRequest", message.toUtf8().constData());
        }
    }
    // A locked (22) or closed (23) account never logs in, token or not.
    const bool accountBarred = code == 22 || code == 23;
    const QString token = decoded.token;
    if (!decoded.username.isEmpty() && !token.isEmpty() && !accountBarred) {
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s send login request\n", "ProcessLoginRequest");
        LoginCredentialsAccepted();
        if (!m_pCommandObject)
            return;
        auto* login = CPokerLoginDataNotification::Construct(Id(162), EPokerModules(0), 0);
        login->SetNickOrUsername(decoded.username.toStdString());
        login->SetLoginToken(token.toStdString());
        login->SetUsernameLogin(true);
        login->SetRealMode(true);
        StopPingTimer();
        ReportToModule(login);
    } else if (code > 0) {
        ShowLoginErrorDialog(code, message, {});
        if (!HelpersConfig()->GetValueAsBool("native.login.enabled", false))
            CloseLoginBrowserWindow();
    }
}

void CLoginWindowGUI::ProcessLoginCookieRequest(QNetworkReply* reply)
{
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s\n", "ProcessLoginCookieRequest");
    if (reply)
        ProcessReplyCookies(reply, "ProcessLoginCookieRequest");
}

void CLoginWindowGUI::ProcessTCRequest(QNetworkReply* reply)
{
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s\n", "ProcessTCRequest");
    if (!reply)
        return;
    const QByteArray body = reply->readAll();
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s send tc text request data is received\n", "ProcessTCRequest");
    // An error page is not the terms text.
    if (ReportFailedReply(reply, body))
        return;
    SendLoginDebugMessage("pokerlogin pasApiTCResponse", body.toStdString());
    if (!m_pCommandObject)
        return;
    auto* dialog = CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPokerModules(0), 0);
    dialog->SetDialogId(EPokerModules(2115));
    dialog->SetDialogTitle("txt_missions_tc_qml_text");
    dialog->SetDialogText(body.toStdString());
    dialog->SetButtonMask(192);
    dialog->SetCallToActionButton(64);
    dialog->SetModality(3);
    dialog->SetShowOnTop(true);
    ReportToModule(dialog);
}

void CLoginWindowGUI::ProcessValidateRequest(QNetworkReply* reply, bool birthday)
{
    const char* handler = birthday ? "ProcessBirthdayValidateRequest" : "ProcessTCValidateRequest";
    if (birthday)
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s\n", handler);
    if (!reply)
        return;
    const QByteArray body = reply->readAll();
    if (ReportFailedReply(reply, body))
        return;
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, birthday ? "%s send birthday validation data is: [%s]\n"
                                                      : "%s validation request data is: [%s]\n",
        handler, LoginText::MaskedForLog(body).c_str());
    SendLoginDebugMessage(birthday ? "pokerlogin pasApiBirthdayValidateResponse" : "pokerlogin pasApiTCValidateResponse",
                          body.toStdString());
    const SAccountServiceReply decoded = SAccountServiceReply::Decode(body);
    if (!decoded.isObject || !decoded.hasErrorCode)
        return;
    const int code = decoded.errorCode;
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, birthday ? "%s login birthday validation request errorCode [%s]\n"
                                                      : "%s login validation request errorCode [%s]\n",
        handler, std::to_string(code).c_str());
    if (code == 0) {
        SendLoginAndGetTempTokenNetworkRequest(m_mapLastLoginParams);
    } else if (code > 0) {
        QString message;
        if (decoded.hasPlayerMessage)
            message = decoded.playerMessage.isEmpty() ? GetErrorByCode(code) : decoded.playerMessage;
        ShowLoginErrorDialog(code, message, {});
    }
}

void CLoginWindowGUI::ProcessAccountChangeRequest(QNetworkReply* reply, bool passwordChange)
{
    const char* handler = passwordChange ? "ProcessPasswordChangeRequest" : "ProcessForgotPasswordRequest";
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s\n", handler);
    const auto finalHook = [&] {
        if (passwordChange)
            ProcessPasswordChangeRequest(false);
        else
            ProcessForgostPasswordRequest();
    };
    if (!reply)
        return finalHook();
    const QByteArray body = reply->readAll();
    if (ReportFailedReply(reply, body))
        return finalHook();
    SendLoginDebugMessage(passwordChange ? "pokerlogin pasApiPasswordChangeResponse"
                                         : "pokerlogin pasApiForgotPasswordResponse",
                          body.toStdString());
    const SAccountServiceReply decoded = SAccountServiceReply::Decode(body);
    if (!decoded.isObject || !decoded.hasErrorCode)
        return finalHook();
    const int code = decoded.errorCode;
    QString message;
    if (decoded.hasPlayerMessage)
        message = decoded.playerMessage.isEmpty() ? GetErrorByCode(code) : decoded.playerMessage;
    if (code == 0) {
        if (decoded.hasActionMessage)
            message = decoded.actionMessage;
    } else if (message.isEmpty()) {
        message = GetErrorByCode(code);
    }
    ShowLoginErrorDialog(code, message, {});
    finalHook();
}

// --- OAuth hand-off ---------------------------------------------------------------------

void CLoginWindowGUI::slotOAuthProcessLogin(QString sUsername, QByteArray sToken, QString)
{
    SendLoginAndGetTempTokenNetworkRequest({{"username", sUsername.toStdString()}, {"externalToken", sToken.toStdString()}});
}

void CLoginWindowGUI::slotShowLoginError(QString, QString sDescription)
{
    ShowLoginErrorDialog(0, sDescription, {});
    SendLoginDebugMessage("pokerlogin oauth error: ", sDescription.toStdString());
}
