#pragma once
// What QML web views report about their pages: each navigation, new-window
// request and script result. Decides whether a URL is an ordinary navigation,
// goes to the system's browser or mail client (http, https and mailto only),
// opens a client pop-up window or resizes the view.
#include <QJSValue>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <map>
#include <string>

class QJSEngine;
class QQmlEngine;

class CWebPageNavigationRequestHelper : public QObject
{
    Q_OBJECT
public:
    using cmdData = std::function<void(QSharedPointer<std::map<std::string, std::string>>)>;

    static CWebPageNavigationRequestHelper* Instance(QQmlEngine* = nullptr, QJSEngine* = nullptr);

    // False when the view must not load the URL itself.
    Q_INVOKABLE bool acceptNavigationRequest(QString sClientTrackingID, QString requestUrl,
                                             QJSValue evaluateJavaScriptCallback = QJSValue(), int iNavigationType = 0,
                                             int iLinkDelegatePolicy = 0, QJSValue linkClickedCallback = QJSValue(),
                                             QJSValue hideContentCallback = QJSValue(),
                                             std::function<void(QRect)> newSizeCallback = nullptr);
    Q_INVOKABLE void newVewRequested(QString sClientTrackingID, QString sUrl, QJSValue evaluateJavaScriptCallback,
                                     QJSValue hideContentCallback, int iPosX, int iPosY, int iWidth, int iHeight);

    bool ProcessNavigationRequest(const QString& url, std::function<void(QRect)> newSizeCallback = nullptr);
    void PopUpWebview(const QString& url, const QString& features);
    bool IsMailToRequest(const QString& url) const { return url.startsWith(QLatin1String("mailto:")); }
    // True when the URL went to the system browser and the window has nothing to load.
    static bool ParseStartupUrl(QString& url);

signals:
    void commandReceived(QSharedPointer<std::map<std::string, std::string>> mapCommandParams);
    void signalForceClose();
    void geometryChangeRequested(QRect geometry);
    void signalNavigated(QString url);
    void signalNewViewRequest(QString sUrl, int iPosX, int iPosY, int iWidth, int iHeight);

private:
    CWebPageNavigationRequestHelper() = default;
};
