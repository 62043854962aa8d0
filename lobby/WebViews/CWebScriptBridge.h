#pragma once
// The gate between a web page and the client: a page's message or "htcmd:"
// navigation becomes a command only when it comes from the main frame of one
// of the operator's https origins and its class id or command is on the
// allow-list. Everything else is dropped and logged.
#include "platform/WebView.h"

#include <QObject>
#include <QRect>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <string>

class CWebScriptBridge : public QObject
{
    Q_OBJECT
public:
    using TCommand = std::map<std::string, std::string>;

    // The view is not owned; the bridge listens to it for its lifetime.
    explicit CWebScriptBridge(platform::IWebView* view, QObject* parent = nullptr);

    // The operator's hosts ("operator-hosts"), the class ids ("web.bridge.class.ids")
    // and commands ("web.bridge.commands") pages may send; tests may set them.
    void SetAllowedHosts(const QStringList& hosts) { m_allowedHosts = hosts; }
    void SetAllowedClassIds(const QSet<int>& ids) { m_allowedClassIds = ids; }
    void SetAllowedCommands(const QSet<QString>& commands) { m_allowedCommands = commands; }

    bool IsAllowedOrigin(const QUrl& origin, bool mainFrame) const;
    // Why a command was refused, or empty when it is allowed.
    QString Refusal(const TCommand& command) const;
    int RefusedCount() const { return m_iRefused; }

signals:
    void signalCommandReceived(QSharedPointer<std::map<std::string, std::string>> command);
    // A navigation to an outside address that the system browser may open.
    void signalExternalLink(QUrl url);
    // The page's "close" or "exit" command.
    void signalCloseBrowserWindow();
    // The page's "resize?size=WxH" command.
    void signalCustomResizeCallback(QRect newSize);

private slots:
    void slotPageMessage(QUrl origin, bool mainFrame, QString text);
    void slotNavigationRequested(QUrl url, QUrl origin, bool mainFrame);

private:
    void Deliver(const QUrl& origin, bool mainFrame, const TCommand& command);
    void HandleHtcmdLink(const QUrl& url, const QUrl& origin, bool mainFrame);

    QStringList m_allowedHosts;
    QSet<int> m_allowedClassIds;
    QSet<QString> m_allowedCommands;
    int m_iRefused = 0;
};
