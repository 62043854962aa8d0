#include "PokerCommon/Client/SingleInstanceCheck.h"

#include "PokerCommon/Client/ClientEntry.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Logging/Log.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <memory>
#include <mutex>

namespace {

std::mutex s_lockMutex;
std::unique_ptr<PokerPlatform::CSingleInstanceLock> s_pOwnLock;

} // namespace

QString InstanceLockName(const std::string& networkName)
{
    return networkName.empty() ? QStringLiteral("default") : QString::fromStdString(networkName);
}

bool GetAppAlreadyRunning(const std::map<std::string, std::string>& instanceNames)
{
    for (const auto& entry : instanceNames) {
        if (!entry.second.empty() && PokerPlatform::CSingleInstanceLock::IsRunningElsewhere(QString::fromStdString(entry.second)))
            return true;
    }
    return false;
}

bool CheckApplicationAlreadyRun(const std::string& networkName)
{
    {
        std::lock_guard<std::mutex> guard(s_lockMutex);
        const QString name = InstanceLockName(networkName);
        if (s_pOwnLock && s_pOwnLock->InstanceName() != PokerPlatform::CSingleInstanceLock::NormalisedName(name))
            s_pOwnLock.reset();
        if (!s_pOwnLock) {
            s_pOwnLock = std::make_unique<PokerPlatform::CSingleInstanceLock>(name);
            // Later starts hand their deep links to this client.
            QObject::connect(s_pOwnLock.get(), &PokerPlatform::CSingleInstanceLock::messageReceived,
                             s_pOwnLock.get(), [](const QString& link) { HandleDeepLink(link); });
        }
        if (!s_pOwnLock->TryAcquire()) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s: network [%s] is held by another client\n",
                "CheckApplicationAlreadyRun", networkName.c_str());
            return true;
        }
    }
    return GetAppAlreadyRunning(getPokerConfigInstance()->GetMapFromNode("macos.network.bundle.ids"));
}

bool CloseApplicationChecker()
{
    std::lock_guard<std::mutex> guard(s_lockMutex);
    s_pOwnLock.reset();
    return true;
}

bool ForwardDeepLinksToRunningInstance(const std::string& networkName, const QStringList& links)
{
    if (links.isEmpty())
        return false;
    return PokerPlatform::CSingleInstanceLock::SendToRunningInstance(InstanceLockName(networkName), links);
}
