#include "lobby/OAuth/COAuthManager.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Logging/Log.h"
#include "lobby/Downloads/CCustomNetworkAccessManager.h"
#include "lobby/Login/LoginText.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace {

COAuthManager* g_instance = nullptr;

constexpr const char* kTokenRequest = "oauthTokenRequest";
constexpr const char* kSessionTokenRequest = "oauthSessionTokenRequest";
constexpr const char* kUserInfoRequest = "oauthUserInfoRequest";

QJsonObject ReadObject(QNetworkReply* reply)
{
    const QByteArray body = reply->readAll();
    if (body.isEmpty())
        return {};
    return QJsonDocument::fromJson(body).object();
}

QString Text(const QJsonObject& object, const char* key) { return object.value(QLatin1String(key)).toString(); }

QByteArray RandomBytes(int count)
{
    QByteArray bytes(count, '\0');
    for (char& b : bytes)
        b = char(QRandomGenerator::system()->bounded(256));
    return bytes;
}

} // namespace

COAuthManager* COAuthManager::Instance(QQmlEngine*, QJSEngine*)
{
    if (!g_instance)
        g_instance = new COAuthManager();
    return g_instance;
}

COAuthManager::COAuthManager()
    : m_sDeeplinkScheme(QString::fromStdString(HelpersConfig()->GetValue("macos.deeplink.scheme")))
{
}

COAuthManager::~COAuthManager()
{
    if (g_instance == this)
        g_instance = nullptr;
    for (auto& [name, reply] : m_mapPending) {
        disconnect(reply, &QNetworkReply::finished, this, &COAuthManager::slotRequestFinished);
        reply->deleteLater();
    }
}

QByteArray COAuthManager::GenerateCodeVerifier()
{
    static const QString kAlphabet =
        QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz0123456789-._~");
    const int length = int(QRandomGenerator::system()->bounded(43, 65)) + 1;
    QString text;
    for (int i = 0; i < length; ++i)
        text += kAlphabet.at(int(QRandomGenerator::system()->bounded(kAlphabet.size())));
    return text.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QString COAuthManager::RedirectUri() const
{
    return m_sDeeplinkScheme + QStringLiteral("://") + QString::fromStdString(m_loginData.sCallback);
}

QByteArray COAuthManager::GenerateLoginURL()
{
    // Each login page gets its own verifier and state: a code caught from an
    // older page, or one not asked for, is never exchanged.
    m_codeVerifier = GenerateCodeVerifier();
    m_sState = QString::fromLatin1(
        RandomBytes(24).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    const QByteArray challenge = QCryptographicHash::hash(m_codeVerifier, QCryptographicHash::Sha256)
                                     .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QByteArray::fromStdString(m_loginData.sLoginUrl) + "/authorize?response_type=code&client_id=" +
           QByteArray::fromStdString(m_loginData.sClientId) + "&code_challenge_method=S256&redirect_uri=" +
           RedirectUri().toUtf8() + "&scope=openid%20profile%20email%20offline_access&state=" + m_sState.toUtf8() +
           "&audience=" + QByteArray::fromStdString(m_loginData.sAuthorizeAudience) +
           "&prompt=login&code_challenge=" + challenge;
}

void COAuthManager::Post(const char* name, const QByteArray& body)
{
    QNetworkRequest request(QUrl(QString::fromStdString(m_loginData.sLoginUrl) + QStringLiteral("/oauth/token")));
    if (request.url().scheme() != QLatin1String("https")) {
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_WRN, "%s: refused, not an https address\n", "COAuthManager::Post");
        return;
    }
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = CCustomNetworkAccessManager::Get()->post(request, body);
    if (!reply)
        return;
    m_mapPending[name] = reply;
    reply->setObjectName(QString::fromLatin1(name));
    connect(reply, &QNetworkReply::finished, this, &COAuthManager::slotRequestFinished);
}

void COAuthManager::HandleDeeplinkCallback(const QUrl& url)
{
    const QUrlQuery query(url);
    QString code;
    QString state;
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (name == QLatin1String("code"))
            code = value;
        else if (name == QLatin1String("state"))
            state = value;
    }
    if (code.isEmpty() || HasPendingRequest(kTokenRequest))
        return;
    // Only the answer to the page we opened, and only once.
    if (m_sState.isEmpty() || state != m_sState) {
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_WRN, "%s: callback refused, its state does not match\n",
            "HandleDeeplinkCallback");
        emit signalOAuthLoginError(QStringLiteral("invalid_state"), QStringLiteral("oauth_login_state_mismatch_txt"));
        return;
    }
    m_sState.clear();
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("responseType"), QStringLiteral("json"));
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
    form.addQueryItem(QStringLiteral("client_id"), QString::fromStdString(m_loginData.sClientId));
    form.addQueryItem(QStringLiteral("code"), code);
    form.addQueryItem(QStringLiteral("redirect_uri"), RedirectUri());
    form.addQueryItem(QStringLiteral("code_verifier"), QString::fromLatin1(m_codeVerifier));
    Post(kTokenRequest, form.toString(QUrl::FullyEncoded).toUtf8());
}

void COAuthManager::RequestSessionToken()
{
    if (HasPendingRequest(kSessionTokenRequest))
        return;
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("responseType"), QStringLiteral("json"));
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("refresh_token"));
    form.addQueryItem(QStringLiteral("client_id"), QString::fromStdString(m_loginData.sClientId));
    form.addQueryItem(QStringLiteral("refresh_token"), m_sRefreshToken);
    form.addQueryItem(QStringLiteral("audience"), QString::fromStdString(m_loginData.sAudience));
    form.addQueryItem(QStringLiteral("scope"), QStringLiteral("openid profile email"));
    Post(kSessionTokenRequest, form.toString(QUrl::FullyEncoded).toUtf8());
}

void COAuthManager::SetLoginExists(bool exists)
{
    m_bLoginExists = exists;
    ProcessLogin();
}

void COAuthManager::SetRegisterURLExists(bool exists)
{
    m_bRegisterURLExists = exists;
    if (!exists)
        m_sRegisterURL.clear();
}

void COAuthManager::slotHandleDeeplinkRegister(QUrl sUrl)
{
    QString value;
    for (const auto& [name, item] : QUrlQuery(sUrl).queryItems(QUrl::FullyDecoded))
        if (name == QLatin1String("url"))
            value = item;
    m_sRegisterURL = value;
    if (m_sRegisterURL.isEmpty())
        return;
    m_bRegisterURLExists = true;
    if (m_bLoginExists)
        emit signalOAuthOpenRegisterURL(m_sRegisterURL);
}

void COAuthManager::slotRequestFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    const std::string name = reply->objectName().toStdString();
    const auto it = m_mapPending.find(name);
    if (it != m_mapPending.end() && it->second == reply)
        m_mapPending.erase(it);
    if (name == kTokenRequest)
        ProcessOAuthTokenRequest(reply);
    else if (name == kSessionTokenRequest)
        ProcessOAuthSessionTokenRequest(reply);
    else if (name == kUserInfoRequest)
        ProcessOAuthUserInfoRequest(reply);
    reply->deleteLater();
}

void COAuthManager::TakeRefreshTokenAndError(const QJsonObject& object)
{
    if (object.contains(QLatin1String("refresh_token")))
        m_sRefreshToken = Text(object, "refresh_token");
    const QString error = Text(object, "error");
    const QString description = Text(object, "error_description");
    if (!error.isEmpty() || !description.isEmpty())
        emit signalOAuthLoginError(error, description);
}

void COAuthManager::ProcessOAuthTokenRequest(QNetworkReply* reply)
{
    const QJsonObject object = ReadObject(reply);
    if (object.isEmpty())
        return;
    if (object.contains(QLatin1String("access_token"))) {
        m_sAccessToken = Text(object, "access_token");
        if (HasPendingRequest(kUserInfoRequest))
            return;
        QNetworkRequest request(QUrl(QString::fromStdString(m_loginData.sLoginUrl) + QStringLiteral("/userinfo")));
        request.setRawHeader("Authorization", "Bearer " + m_sAccessToken.toUtf8());
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        if (QNetworkReply* info = CCustomNetworkAccessManager::Get()->get(request)) {
            m_mapPending[kUserInfoRequest] = info;
            info->setObjectName(QString::fromLatin1(kUserInfoRequest));
            connect(info, &QNetworkReply::finished, this, &COAuthManager::slotRequestFinished);
        }
    }
    TakeRefreshTokenAndError(object);
}

void COAuthManager::ProcessOAuthSessionTokenRequest(QNetworkReply* reply)
{
    const QJsonObject object = ReadObject(reply);
    if (object.isEmpty())
        return;
    if (object.contains(QLatin1String("access_token"))) {
        m_sAccessToken = Text(object, "access_token");
        emit signalSessionTokenReceived(m_sAccessToken);
    }
    TakeRefreshTokenAndError(object);
}

void COAuthManager::ProcessOAuthUserInfoRequest(QNetworkReply* reply)
{
    const QJsonObject metadata = ReadObject(reply).value(QLatin1String("app_metadata")).toObject();
    if (metadata.isEmpty())
        return;
    if (metadata.contains(QLatin1String("contactKey")))
        m_sContactKey = Text(metadata, "contactKey");
    if (metadata.contains(QLatin1String("idCompte2010"))) {
        m_sUserName = Text(metadata, "idCompte2010");
        ProcessLogin();
    }
}

void COAuthManager::ProcessLogin()
{
    if (!m_bLoginExists || m_sUserName.isEmpty() || m_sAccessToken.isEmpty())
        return;
    m_bAutoLoginProcessed = true;
    const QByteArray token = LoginText::PercentEncoding(m_sAccessToken.toStdString());
    const QString user = m_sUserName;
    m_sUserName.clear();
    m_sAccessToken.clear();
    emit signalOAuthProcessLogin(user, token, m_sContactKey);
}
