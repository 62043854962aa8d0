#include "PokerCommon/Platform/CMacOSNative.h"

#include "platform/CookieStore.h"
#include "platform/DesktopServices.h"
#include "platform/HardwareId.h"
#include "platform/SystemInfo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

bool CMacOSNative::OpenFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    return PokerPlatform::OpenLocalFile(path);
}

std::string CMacOSNative::GetAppIdentifier()
{
    static const std::string id = [] {
        QString org = QCoreApplication::organizationDomain();
        QString app = QCoreApplication::applicationName();
        if (org.isEmpty())
            return app.toStdString();
        return (org + QLatin1Char('.') + app).toStdString();
    }();
    return id;
}

std::string CMacOSNative::GetAppVersion()
{
    static const std::string version = QCoreApplication::applicationVersion().toStdString();
    return version;
}

std::string CMacOSNative::GetDeviceModel()
{
    return platform::HostName();
}

std::string CMacOSNative::GetSystemVersion()
{
    return platform::SystemVersionText();
}

std::string CMacOSNative::GetHardwareSerial()
{
    return platform::HardwareId::SystemUuid();
}

std::string CMacOSNative::GetPublicDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString();
}

void CMacOSNative::SaveCookies(const std::string& url, const QList<QNetworkCookie>& cookies)
{
    platform::StoreCookies(QUrl(QString::fromStdString(url)), cookies);
}

void CMacOSNative::SetWindowFrameless(unsigned long long windowId)
{
    if (windowId == 0 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    for (QWindow* w : QGuiApplication::allWindows()) {
        if (w->handle() && static_cast<unsigned long long>(w->winId()) == windowId) {
            QWindow* top = w;
            while (top->parent())
                top = top->parent();
            top->setMinimumSize(top->size());
            top->setMaximumSize(top->size());
            return;
        }
    }
}
