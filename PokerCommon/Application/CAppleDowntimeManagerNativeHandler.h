#pragma once

#include "PokerCommon/Application/CBaseDowntimeManagerHandler.h"

#include <memory>

namespace PokerPlatform {
class INetworkReachability;
}

// The downtime check over the platform's reachability monitor. The name is
// kept from the client's other platforms, where the central handler's GUI
// companion creates this class.
class CAppleDowntimeManagerNativeHandler : public CBaseDowntimeManagerHandler
{
    Q_OBJECT
public:
    explicit CAppleDowntimeManagerNativeHandler(QObject* parent = nullptr);
    ~CAppleDowntimeManagerNativeHandler() override;

    // True unless the monitor reports no connection; true without a monitor.
    bool GetConnectedToInternet() override;
    bool HasReachability() const { return m_pReachability != nullptr; }

private:
    std::unique_ptr<PokerPlatform::INetworkReachability> m_pReachability;
};
