// The login portal page's messages and the replies written into the page.
#include "lobby/Login/CLoginWindowGUI.h"

#include "PokerCommon/Helpers/HtcmdHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/Htcmd/CPokerHtcmdNotification.h"
#include "notifications/Login/LoginMessages.h"
#include "notifications/Session/SessionMessages.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdlib>

namespace {

using TStringMap = CLoginWindowGUI::TStringMap;

std::string Value(const TStringMap& map, const char* key)
{
    const auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}

// Each non-empty value goes in front of what is collected, so the fields
// come out in the reverse of their reading order, the class field last.
QString Reply(const std::vector<std::pair<const char*, std::string>>& fields, int classId)
{
    QString collected = QStringLiteral("classId:%1").arg(classId);
    for (const auto& [name, value] : fields)
        if (!value.empty())
            collected = QString::fromLatin1(name) + u':' + LoginText::MakeQuoted(QString::fromStdString(value)) + u',' +
                        collected;
    return QStringLiteral("handleMessage({jsonMessage:{") + collected + QStringLiteral("}})");
}

// A debug text from the page with its quoted password field cut out.
std::string WithoutPasswordField(std::string text)
{
    const auto word = text.find("\"password\"");
    if (word == std::string::npos)
        return text;
    const auto comma = text.find(',', word + 10);
    if (comma == std::string::npos)
        return text;
    text.erase(word, comma - word + 1);
    return text;
}

} // namespace

void CLoginWindowGUI::slotHTCMDCommandReceived(QSharedPointer<std::map<std::string, std::string>> message)
{
    if (!message)
        return;
    TStringMap copy = *message;
    const std::string tracking = Value(copy, POKER_TRACKING_DATA_KEY);
    if (!tracking.empty() && m_pCommandObject) {
        auto* notification = CPokerTrackabilityNotification::Construct(EPokerNotifications(249), EPokerModules(0), 0);
        notification->SetSource(16);
        notification->SetTrackingData(tracking);
        ReportToModule(notification);
    }
    HandleHtcmd(copy);
}

void CLoginWindowGUI::HandleHtcmd(TStringMap& message)
{
    const bool externalLogin = !m_sExternalLoginUrlID.empty() && !m_sLoginAndGetTokenUrl.empty();
    const bool writeReplies = m_sExternalLoginUrlID.empty();
    TStringMap externalSession;
    const int classId = message.count("classId") ? std::atoi(message["classId"].c_str()) : 0;

    if (message.count("Command")) {
        const std::string command = message["Command"];
        if (command == "setEncryptedData" || command == "getEncryptedData") {
            ProcessEncryptedDataCommand(QString::fromStdString(command), message);
        } else if (command == "loginsuccess" && externalLogin) {
            Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s send login request from portal\n", "HandleHtcmd");
            SendLoginAndGetTempTokenNetworkRequest(message);
        }
    }
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s: HTCMD Params: \n %s \n", "HandleHtcmd",
        PrintStringMapParams(message).c_str());
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s: eClassId = %d \n", "HandleHtcmd", classId);

    switch (classId) {
    case EJSON_PING_REQUEST:
        StartPingTimer();
        break;
    case EJSON_PAGE_LOADED:
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_INF, "%s: Page loaded \n", "HandleHtcmd");
        HandlePageReadyRequest();
        break;
    case EJSON_LOGIN_USER_PASS_REQUEST:
        if (externalLogin) {
            Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s send login request token EJSON_LOGIN_USER_PASS_REQUEST\n",
                "HandleHtcmd");
            SendLoginAndGetTempTokenNetworkRequest(message);
        }
        break;
    case EJSON_LOGIN_USER_TOKEN_REQUEST:
    case EJSON_LOGIN_USERNAME_TOKEN_REQUEST:
        if (externalLogin) {
            Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s send login request token EJSON_LOGIN_USER_TOKEN_REQUEST\n",
                "HandleHtcmd");
            SendLoginAndGetTempTokenNetworkRequest(message);
        } else {
            HandleLoginTokenRequest(EJSONMessagesId(classId), message);
        }
        break;
    case EJSON_CLOSE:
        HandleCloseMeRequest();
        break;
    case EJSON_DEBUG: {
        const std::string text = WithoutPasswordField(Value(message, "message"));
        if (!text.empty())
            SendLoginDebugMessage(Value(message, "component"), text);
        break;
    }
    case EJSON_PAGE_LOADED_2:
        if (writeReplies)
            SendCommandToBrowser(QStringLiteral("handleMessage({jsonMessage:{classId:21}})"));
        SendLoginDebugMessage("pokerlogin", "pageloaded");
        break;
    case EJSON_PLAYER_LOCATION:
        if (writeReplies)
            SendCommandToBrowser(QStringLiteral("handleMessage({jsonMessage:{classId:22}})"));
        break;
    case EJSON_SET_LOGIN_DATA: {
        const std::string password = Value(message, "password");
        const QString reply = Reply({{"username", Value(message, "username")},
                                     {"password", password},
                                     {"realMode", Value(message, "realmode")},
                                     {"loginType", Value(message, "logintype")},
                                     {"rememberPassword", Value(message, "rememberpassword")}},
                                    23);
        if (writeReplies)
            SendCommandToBrowser(reply);
        break;
    }
    case EJSON_SET_TEMP_TOKEN:
        // Read and dropped: nothing uses the page's temporary token.
        break;
    case EJSON_LOGIN_REQUEST: {
        const std::string sessionToken = Value(message, "ExternalSessionToken");
        // An empty value never replaces a stored session token.
        if (!sessionToken.empty())
            externalSession["ExternalSessionToken"] = sessionToken;
        if (writeReplies) {
            HandleLoginRequest(Reply({{"lastLogin", Value(message, "LastLogin")},
                                      {"externalSessionToken", sessionToken},
                                      {"birthdate", Value(message, "birthdate")},
                                      {"type", Value(message, "type")},
                                      {"realMode", Value(message, "realmode")},
                                      {"password", Value(message, "password")},
                                      {"nickname", Value(message, "nickname")},
                                      {"username", Value(message, "username")}},
                                     25));
        }
        if (externalLogin) {
            Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s send login request token EJSON_LOGIN_REQUEST\n", "HandleHtcmd");
            SendLoginAndGetTempTokenNetworkRequest(message);
        }
        break;
    }
    case EJSON_RESIZE: {
        const std::string size = Value(message, "size");
        if (size.empty())
            break;
        HandleResizeBrowserRequest(QString::fromStdString(size));
        const QString quoted = LoginText::MakeQuoted(QString::fromStdString(size));
        if (writeReplies)
            SendCommandToBrowser(QStringLiteral("handleMessage({jsonMessage:{classId:27,height:") + quoted +
                                 QStringLiteral(",width:") + quoted + QStringLiteral("}})"));
        break;
    }
    case EJSON_OPEN_CREATE_ACCOUNT:
        OpenCreateAccount(false);
        break;
    case EJSON_OPEN_FORGOT_PASSWORD:
        OpenForgotPassword();
        break;
    default: {
        if (m_pCommandObject) {
            auto* htcmd = new CPokerHtcmdNotification(EPN_POKER_HTCMD, EPokerModules(0), 0);
            htcmd->SetHtcmdData(message);
            ReportToModule(htcmd);
        }
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "slotHTCMDCommandReceived:: Unknown class id ! \n");
        break;
    }
    }

    if (!externalSession.empty() && m_pCommandObject) {
        auto* session = CThirdPartyLoginDataNotification::Construct(EPokerNotifications(58), EPokerModules(0), 0);
        session->SetDataMap(externalSession);
        ReportToModule(session);
    }
}

void CLoginWindowGUI::HandleLoginTokenRequest(EJSONMessagesId id, TStringMap& message)
{
    if (!m_sLoginPasApiUrl.empty())
        SendLoginCookieRequest(message);
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_INF, "%s classId = %d \n", "HandleLoginTokenRequest", int(id));
    auto* login = CPokerLoginDataNotification::Construct(EPokerNotifications(162), EPokerModules(0), 0);
    const bool byNickname = id == EJSON_LOGIN_USER_TOKEN_REQUEST;
    login->SetNickOrUsername(Value(message, byNickname ? "nickname" : "username"));
    login->SetLoginToken(Value(message, "temptoken"));
    login->SetUsernameLogin(!byNickname);
    login->SetRealMode(Value(message, "realMode") == "1");
    if (!m_pCommandObject) {
        delete login;
        return;
    }
    StopPingTimer();
    ReportToModule(login);
}

void CLoginWindowGUI::ProcessEncryptedDataCommand(const QString& command, const TStringMap& message)
{
    if (command == QLatin1String("setEncryptedData")) {
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s: Login set encrypted data received\n", "ProcessEncryptedDataCommand");
        QJsonObject object;
        const std::string stored = GetDecryptedData();
        if (!stored.empty()) {
            const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(stored));
            if (document.isObject())
                object = document.object();
        }
        const std::string key = Value(message, "key");
        if (!key.empty())
            object[QString::fromStdString(key)] = QString::fromStdString(Value(message, "data"));
        SetEncryptedData(QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString());
    } else if (command == QLatin1String("getEncryptedData")) {
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s: Login get encrypted data received\n", "ProcessEncryptedDataCommand");
        const std::string stored = GetDecryptedData();
        if (stored.empty())
            return;
        const QString key = QString::fromStdString(Value(message, "key"));
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(stored));
        const QString text = document.isObject() ? document.object().value(key).toString() : QString();
        if (key.isEmpty() || text.isEmpty())
            return;
        Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_DBG, "%s: Login QVSecureStorageHandler.processEncryptedData is sent\n",
            "ProcessEncryptedDataCommand");
        SendCommandToBrowser(QStringLiteral("QVSecureStorageHandler.processEncryptedData(") +
                             LoginText::MakeDoubleQuoted(key) + u',' + LoginText::MakeDoubleQuoted(text) +
                             QStringLiteral(");"));
    }
}
