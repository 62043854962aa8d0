#pragma once
// The portal page's one kept text, in the desktop's secret service (or the
// encrypted-file fallback), under the login server name and the user's name.
#include <QObject>
#include <QString>

#include <string>

class CLoginSecureStorageHandler : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kLoginServer = "com.corvalde.login.secure.storage";

    explicit CLoginSecureStorageHandler(QObject* parent = nullptr) : QObject(parent) {}

    // An empty text leaves what is kept untouched.
    void SetEncryptedData(const std::string& data);
    // Empty when nothing is kept for this user.
    std::string GetDecryptedData();
    // The current user's login name, or empty.
    static QString GetPCUsername();
};
