#pragma once
// The web view the client's pages run in, as the rest of the client sees it:
// load a page, run a script in it, and hear what the page sends and where it
// navigates, with the origin and frame each message came from. The recording
// view stands in where no browser engine is present (tests, headless runs).
#include <QObject>
#include <QString>
#include <QUrl>

#include <vector>

namespace platform {

class IWebView : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void Load(const QUrl& url) = 0;
    virtual void RunJavaScript(const QString& script) = 0;
    virtual QUrl CurrentUrl() const = 0;

signals:
    // A message the page posted to the client.
    void signalPageMessage(QUrl origin, bool mainFrame, QString text);
    // A navigation the page started (links, "htcmd:" commands).
    void signalNavigationRequested(QUrl url, QUrl origin, bool mainFrame);
    void signalLoadStarted(QUrl url);
    void signalLoadFinished(QUrl url);
    void signalLoadFailed(QUrl url, QString error);
};

// Keeps what was asked of it; a test plays the page by emitting its signals.
class CRecordingWebView : public IWebView
{
    Q_OBJECT
public:
    using IWebView::IWebView;
    void Load(const QUrl& url) override
    {
        m_loads.push_back(url);
        m_current = url;
    }
    void RunJavaScript(const QString& script) override { m_scripts.push_back(script); }
    QUrl CurrentUrl() const override { return m_current; }

    const std::vector<QUrl>& Loads() const { return m_loads; }
    const std::vector<QString>& Scripts() const { return m_scripts; }

private:
    std::vector<QUrl> m_loads;
    std::vector<QString> m_scripts;
    QUrl m_current;
};

} // namespace platform
