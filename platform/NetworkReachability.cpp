#include "platform/NetworkReachability.h"

#include <QMutex>
#include <QNetworkInformation>

namespace PokerPlatform {
namespace {

QMutex s_factoryMutex;
ReachabilityFactory s_factory;

class CQtNetworkReachability final : public INetworkReachability
{
public:
    explicit CQtNetworkReachability(QNetworkInformation* info) : m_pInfo(info) {}

    bool IsReachable() const override
    {
        // Unknown counts as reachable: the check must never block the client.
        return m_pInfo->reachability() != QNetworkInformation::Reachability::Disconnected;
    }

private:
    QNetworkInformation* m_pInfo; // process-wide singleton owned by Qt
};

} // namespace

ReachabilityFactory SetReachabilityFactory(ReachabilityFactory factory)
{
    QMutexLocker lock(&s_factoryMutex);
    std::swap(s_factory, factory);
    return factory;
}

std::unique_ptr<INetworkReachability> CreateNetworkReachability()
{
    ReachabilityFactory factory;
    {
        QMutexLocker lock(&s_factoryMutex);
        factory = s_factory;
    }
    if (factory)
        return factory();

    QNetworkInformation* info = QNetworkInformation::instance();
    if (!info) {
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return nullptr;
        info = QNetworkInformation::instance();
    }
    if (!info || !info->supports(QNetworkInformation::Feature::Reachability))
        return nullptr;
    return std::make_unique<CQtNetworkReachability>(info);
}

} // namespace PokerPlatform
