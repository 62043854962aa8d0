#include "PokerCommon/Application/CAppleDowntimeManagerNativeHandler.h"

#include "platform/NetworkReachability.h"

CAppleDowntimeManagerNativeHandler::CAppleDowntimeManagerNativeHandler(QObject* parent)
    : CBaseDowntimeManagerHandler(parent), m_pReachability(PokerPlatform::CreateNetworkReachability())
{
}

CAppleDowntimeManagerNativeHandler::~CAppleDowntimeManagerNativeHandler() = default;

bool CAppleDowntimeManagerNativeHandler::GetConnectedToInternet()
{
    if (!m_pReachability)
        return true;
    return m_pReachability->IsReachable();
}
