#include "lobby/WebViews/CWebScriptBridge.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Helpers/HtcmdHelpers.h"
#include "PokerCommon/Logging/Log.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

QStringList ConfigList(const char* key)
{
    return QString::fromStdString(HelpersConfig()->GetValue(key))
        .split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
}

// The login portal's message classes.
const QSet<int> kDefaultClassIds{2, 3, 6, 7, 8, 11, 15, 21, 22, 23, 24, 25, 26, 28, 29};
// The command word of an "htcmd:" link: what stands before its parameters.
QString CommandWord(const QString& link)
{
    const QString rest = link.mid(link.indexOf(QLatin1Char(':')) + 1);
    return rest.left(rest.indexOf(QLatin1Char('?'))).remove(QLatin1Char('/')).toLower();
}

// Each member of a page's JSON message as text, replacing entries of its name.
void AddJsonMembers(const QJsonObject& object, std::map<std::string, std::string>& command)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        command[it.key().toStdString()] = it.value().isDouble() ? QString::number(it.value().toDouble()).toStdString()
                                                                : it.value().toVariant().toString().toStdString();
}

const QSet<QString> kDefaultCommands{QStringLiteral("setEncryptedData"), QStringLiteral("getEncryptedData"),
                                     QStringLiteral("loginsuccess"),     QStringLiteral("portalReady"),
                                     QStringLiteral("close"),            QStringLiteral("exit"),
                                     QStringLiteral("resize"),           QStringLiteral("sendMessage")};

} // namespace

CWebScriptBridge::CWebScriptBridge(platform::IWebView* view, QObject* parent) : QObject(parent)
{
    for (const QString& host : ConfigList("operator-hosts"))
        m_allowedHosts << host.toLower();
    m_allowedClassIds = kDefaultClassIds;
    if (const QStringList ids = ConfigList("web.bridge.class.ids"); !ids.isEmpty()) {
        m_allowedClassIds.clear();
        for (const QString& id : ids)
            m_allowedClassIds.insert(id.toInt());
    }
    m_allowedCommands = kDefaultCommands;
    if (const QStringList commands = ConfigList("web.bridge.commands"); !commands.isEmpty())
        m_allowedCommands = QSet<QString>(commands.begin(), commands.end());
    if (view) {
        connect(view, &platform::IWebView::signalPageMessage, this, &CWebScriptBridge::slotPageMessage);
        connect(view, &platform::IWebView::signalNavigationRequested, this, &CWebScriptBridge::slotNavigationRequested);
    }
}

bool CWebScriptBridge::IsAllowedOrigin(const QUrl& origin, bool mainFrame) const
{
    if (!mainFrame || origin.scheme() != QLatin1String("https") || !origin.userInfo().isEmpty())
        return false;
    const QString host = origin.host().toLower();
    if (host.isEmpty())
        return false;
    for (const QString& entry : m_allowedHosts)
        if (host == entry || host.endsWith(QLatin1Char('.') + entry))
            return true;
    return false;
}

QString CWebScriptBridge::Refusal(const TCommand& command) const
{
    const auto classId = command.find("classId");
    if (classId != command.end()) {
        bool ok = false;
        const int id = QString::fromStdString(classId->second).toInt(&ok);
        if (!ok || !m_allowedClassIds.contains(id))
            return QStringLiteral("class id not allowed");
    }
    const auto name = command.find("Command");
    if (name != command.end() && !m_allowedCommands.contains(QString::fromStdString(name->second)))
        return QStringLiteral("command not allowed");
    if (classId == command.end() && name == command.end())
        return QStringLiteral("neither class id nor command");
    return {};
}

void CWebScriptBridge::Deliver(const QUrl& origin, bool mainFrame, const TCommand& command)
{
    QString refusal;
    if (!IsAllowedOrigin(origin, mainFrame))
        refusal = mainFrame ? QStringLiteral("origin not allowed") : QStringLiteral("not the main frame");
    else
        refusal = Refusal(command);
    if (!refusal.isEmpty()) {
        ++m_iRefused;
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_WRN, "%s: page command refused (%s) from [%s]: %s\n", "CWebScriptBridge",
            refusal.toUtf8().constData(), origin.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toUtf8().constData(),
            PrintStringMapParams(command).c_str());
        return;
    }
    emit signalCommandReceived(QSharedPointer<TCommand>::create(command));
}

void CWebScriptBridge::slotPageMessage(QUrl origin, bool mainFrame, QString text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    TCommand command;
    if (document.isObject())
        AddJsonMembers(document.object(), command);
    else
        command = ParseHtcmdToMap(text);
    Deliver(origin, mainFrame, command);
}

void CWebScriptBridge::slotNavigationRequested(QUrl url, QUrl origin, bool mainFrame)
{
    if (url.scheme() == QLatin1String("htcmd")) {
        HandleHtcmdLink(url, origin, mainFrame);
        return;
    }
    // Outside links go to the system browser only as http, https or mail.
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        emit signalExternalLink(url);
    else
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_WRN, "%s: link with scheme [%s] refused\n", "CWebScriptBridge",
            scheme.toUtf8().constData());
}

void CWebScriptBridge::HandleHtcmdLink(const QUrl& url, const QUrl& origin, bool mainFrame)
{
    const QString link = url.toString(QUrl::FullyEncoded);
    const QString word = CommandWord(link);
    // Only the command word decides: a parameter that mentions "close" or
    // "exit" does not close the window.
    if (word == QLatin1String("close") || word == QLatin1String("exit") || word == QLatin1String("resize")) {
        if (!IsAllowedOrigin(origin, mainFrame)) {
            ++m_iRefused;
            return;
        }
        if (word != QLatin1String("resize")) {
            emit signalCloseBrowserWindow();
            return;
        }
        const QStringList size = QUrlQuery(url).queryItemValue(QStringLiteral("size")).split(QLatin1Char('x'));
        if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0)
            emit signalCustomResizeCallback(QRect(0, 0, size[0].toInt(), size[1].toInt()));
        return;
    }
    if (word == QLatin1String("sendmessage") || word == QLatin1String("command")) {
        // A JSON message: its members, whole, with "Command" = "sendMessage".
        TCommand command{{"Command", "sendMessage"}};
        const QByteArray json = QByteArray::fromPercentEncoding(
            QUrlQuery(url).queryItemValue(QStringLiteral("message"), QUrl::FullyEncoded).toUtf8());
        AddJsonMembers(QJsonDocument::fromJson(json).object(), command);
        Deliver(origin, mainFrame, command);
        return;
    }
    Deliver(origin, mainFrame, ParseHtcmdToMap(link));
}
