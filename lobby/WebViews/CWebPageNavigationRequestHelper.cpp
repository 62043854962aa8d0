#include "lobby/WebViews/CWebPageNavigationRequestHelper.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Helpers/HtcmdHelpers.h"
#include "PokerCommon/Helpers/UrlHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "platform/DesktopServices.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// The system opener gets web and mail addresses only ("newtab:file:" and the
// like never reach it).
bool OpenWithSystem(const QString& text, const char* caller)
{
    const QUrl url(text, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    const bool allowed = scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                         scheme == QLatin1String("mailto");
    if (!allowed || !PokerPlatform::OpenUrl(url)) {
        Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_ERR, "%s : QDesktopServices::openUrl returned FALSE!\n", caller);
        return false;
    }
    return true;
}

// The base (text before a "?" that is not the first character) and the
// key=value parameters; with `commands`, a part made of the base and more
// gives "Command".
QString SplitUrl(const QString& url, QMap<QString, QString>& params, bool commands)
{
    const int question = url.indexOf(QLatin1Char('?'));
    const QString base = question >= 1 ? url.left(question) : url;
    if (base.isEmpty())
        return base;
    static const QRegularExpression kSeparators(QStringLiteral("\\?|&|%5C"));
    static const QRegularExpression kPair(QStringLiteral("(.+)=(.+)"));
    // Page text is matched as text, never as a pattern.
    const QRegularExpression command(QRegularExpression::escape(base) + QStringLiteral("(.+)"));
    for (const QString& part : url.split(kSeparators, Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch pair = kPair.match(part);
        if (pair.hasMatch()) {
            params[pair.captured(1)] = pair.captured(2);
        } else if (commands) {
            const QRegularExpressionMatch rest = command.match(part);
            if (rest.hasMatch())
                params[QStringLiteral("Command")] = rest.captured(1);
        }
    }
    return base;
}

} // namespace

CWebPageNavigationRequestHelper* CWebPageNavigationRequestHelper::Instance(QQmlEngine*, QJSEngine*)
{
    static CWebPageNavigationRequestHelper* instance = new CWebPageNavigationRequestHelper();
    return instance;
}

bool CWebPageNavigationRequestHelper::acceptNavigationRequest(QString, QString requestUrl, QJSValue, int, int, QJSValue,
                                                              QJSValue, std::function<void(QRect)> newSizeCallback)
{
    const std::string external = HelpersConfig()->GetValue("pokerbrowser.navigate.external.on.url.containing");
    if (!external.empty() && requestUrl.contains(QString::fromStdString(external))) {
        OpenWithSystem(requestUrl, "acceptNavigationRequest");
        return false;
    }
    Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "%s: received request url [%s]\n", "acceptNavigationRequest",
        RedactSecretsInValue(requestUrl.toStdString()).c_str());
    // Page commands are not navigations; they are carried out through the
    // page gate of the view that received them, never loaded.
    if (requestUrl.startsWith(QLatin1String("htcmd:"), Qt::CaseInsensitive))
        return false;
    return ProcessNavigationRequest(requestUrl, std::move(newSizeCallback));
}

void CWebPageNavigationRequestHelper::newVewRequested(QString, QString sUrl, QJSValue, QJSValue, int iPosX, int iPosY,
                                                      int iWidth, int iHeight)
{
    if (sUrl.startsWith(QLatin1String("htcmd:"), Qt::CaseInsensitive))
        return;
    emit signalNewViewRequest(sUrl, iPosX, iPosY, iWidth, iHeight);
}

bool CWebPageNavigationRequestHelper::ProcessNavigationRequest(const QString& url,
                                                               std::function<void(QRect)> newSizeCallback)
{
    if (IsMailToRequest(url))
        return OpenWithSystem(url, "ProcessNavigationRequest");
    QMap<QString, QString> params;
    const QString base = SplitUrl(url, params, true);
    int width = 0;
    int height = 0;
    QString features;
    const QString size = params.value(QStringLiteral("size")).toUpper();
    if (const int x = size.indexOf(QLatin1Char('X')); x >= 0) {
        features = QStringLiteral("width=") + size.left(x) + QStringLiteral(",height=") + size.mid(x + 1);
        width = size.left(x).toInt();
        height = size.mid(x + 1).toInt();
    }
    if (!base.isEmpty() && params.contains(QStringLiteral("poknw"))) {
        const QString target = params.value(QStringLiteral("poknw")).toUpper();
        if (target == QLatin1String("IN")) {
            PopUpWebview(PrepareParsedUrl(base, params), features);
            return false;
        }
        if (target == QLatin1String("EX")) {
            OpenWithSystem(PrepareParsedUrl(base, params), "ProcessNavigationRequest");
            return false;
        }
    }
    if (width > 0 && height > 0) {
        if (newSizeCallback)
            newSizeCallback(QRect(0, 0, width, height));
        else
            emit geometryChangeRequested(QRect(0, 0, width, height));
    }
    emit signalNavigated(url);
    return true;
}

void CWebPageNavigationRequestHelper::PopUpWebview(const QString& url, const QString& features)
{
    int left = 0, top = 0, width = 0, height = 0;
    for (const QString& piece : features.split(QLatin1Char(','))) {
        const QStringList pair = piece.split(QLatin1Char('='));
        if (pair.size() != 2)
            continue;
        const int value = int(pair[1].toDouble());
        if (pair[0] == QLatin1String("width"))
            width = value;
        else if (pair[0] == QLatin1String("height"))
            height = value;
        else if (pair[0] == QLatin1String("left"))
            left = value;
        else if (pair[0] == QLatin1String("top"))
            top = value;
    }
    emit signalNewViewRequest(url, left, top, width, height);
}

bool CWebPageNavigationRequestHelper::ParseStartupUrl(QString& url)
{
    if (url.contains(QLatin1String("htcmd:")) || url.toUpper().contains(QLatin1String("HTCMD.HTML")))
        return false;
    QMap<QString, QString> params;
    const QString base = SplitUrl(url, params, false);
    if (base.isEmpty() || !params.contains(QStringLiteral("poknw")))
        return false;
    const QString target = params.value(QStringLiteral("poknw")).toUpper();
    if (target == QLatin1String("EX")) {
        OpenWithSystem(PrepareParsedUrl(base, params), "ParseStartupUrl");
        return true;
    }
    if (target == QLatin1String("IN"))
        url = PrepareParsedUrl(base, params);
    return false;
}
