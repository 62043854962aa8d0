#pragma once
// The native services behind the platform functions, served on this system
// by the small interfaces in platform/.
#include <QList>
#include <QNetworkCookie>
#include <QString>
#include <string>

class CMacOSNative
{
public:
    static bool OpenFile(const QString& path);
    // The application's identifier and version (read once).
    static std::string GetAppIdentifier();
    static std::string GetAppVersion();
    static std::string GetDeviceModel();      // the host name
    static std::string GetSystemVersion();
    static std::string GetHardwareSerial();   // a stable machine UUID
    static std::string GetPublicDirectory();  // the Downloads folder
    // Stores the cookies in the client's cookie jar, each with its own
    // expiry, HttpOnly, Secure and SameSite.
    static void SaveCookies(const std::string& url, const QList<QNetworkCookie>& cookies);
    // Makes the top-level window with that native id non-resizable.
    static void SetWindowFrameless(unsigned long long windowId);
};
