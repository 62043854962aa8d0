#include "lobby/MainLobby/LobbyClientServices.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "PokerCommon/Helpers/SessionTime.h"
#include "PokerCommon/Logging/Log.h"

namespace LobbyClientServices
{
namespace {

bool IsOn(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.toBool(false) || value.toString() == QLatin1String("true");
}

} // namespace

bool ReadTimeLimitFlags(const std::string& configuration, STimeLimitFlags& flags)
{
    if (configuration.empty()) {
        flags = STimeLimitFlags{};
        return true;
    }
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(configuration));
    if (!document.isObject())
        return false;
    const QJsonObject object = document.object();
    flags.m_bCountdownEnabled = IsOn(object, "countdownEnabled");
    flags.m_bExternalPageNavigation = IsOn(object, "enableExternalPageNavigation");
    return true;
}

bool ApplyTimeLimitService(const ClientServicesMap& services)
{
    auto it = services.find(EPS_ENABLE_TIME_LIMITS);
    if (it == services.end() || !it->second.m_bEnabled)
        return false;
    STimeLimitFlags flags;
    if (!ReadTimeLimitFlags(it->second.m_sProperties, flags)) {
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_ERR, "%s: time-limit configuration is not a JSON object\n",
            "HandleEnabledClientServices");
        return false;
    }
    SetTimeLimitCountdownEnabled(flags.m_bCountdownEnabled);
    SetTimeLimitExternalPageNavigation(flags.m_bExternalPageNavigation);
    return true;
}
} // namespace LobbyClientServices
