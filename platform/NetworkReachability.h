#pragma once

#include <functional>
#include <memory>

namespace PokerPlatform {

// Whether the device can reach the internet at all.
class INetworkReachability
{
public:
    virtual ~INetworkReachability() = default;
    virtual bool IsReachable() const = 0;
};

using ReachabilityFactory = std::function<std::unique_ptr<INetworkReachability>()>;

// A monitor over QNetworkInformation, or null when no backend loads (callers
// then treat the internet as reachable). Call on the GUI thread.
std::unique_ptr<INetworkReachability> CreateNetworkReachability();

// Replaces the factory (an empty one restores the system monitor); returns
// the previous one.
ReachabilityFactory SetReachabilityFactory(ReachabilityFactory factory);

} // namespace PokerPlatform
