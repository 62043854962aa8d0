#include "lobby/Login/CLoginSecureStorageHandler.h"

#include "PokerCommon/Logging/Log.h"
#include "platform/SecureStorage.h"

#include <pwd.h>
#include <unistd.h>

QString CLoginSecureStorageHandler::GetPCUsername()
{
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name) {
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: ENTER get username successfully\n", "GetPCUsername");
        return QString::fromLocal8Bit(entry->pw_name);
    }
    return {};
}

void CLoginSecureStorageHandler::SetEncryptedData(const std::string& data)
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: ENTER\n", "SetEncryptedData");
    if (data.empty()) {
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: ENTER data to encrypt is empty\n", "SetEncryptedData");
        return;
    }
    const QString user = GetPCUsername();
    if (user.isEmpty()) {
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: ENTER username is empty\n", "SetEncryptedData");
        return;
    }
    const bool saved = platform::SecureStorage(QString::fromLatin1(kLoginServer)).Write(user, QByteArray::fromStdString(data));
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: ENTER credentials saved: [%s]\n", "SetEncryptedData",
        saved ? "true" : "false");
}

std::string CLoginSecureStorageHandler::GetDecryptedData()
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: ENTER\n", "GetDecryptedData");
    const QString user = GetPCUsername();
    if (user.isEmpty()) {
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: ENTER username is empty\n", "GetDecryptedData");
        return {};
    }
    const std::optional<QByteArray> data = platform::SecureStorage(QString::fromLatin1(kLoginServer)).Read(user);
    if (!data) {
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: ENTER get credentials failed\n", "GetDecryptedData");
        return {};
    }
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: ENTER get credentials succeed\n", "GetDecryptedData");
    return data->toStdString();
}
