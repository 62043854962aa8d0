// Send-data handlers of the account, lobby and promotion screens.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "notifications/DataObjects/SendDataClasses.h"

void CCommonHandler::SendDataUrlIds(CPokerSharedPointer<RIraviShareCommunication>)
{
    // No module sends URL ids this way; they go as notification 18.
}

void CCommonHandler::SendDataTempToken(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CSendTempTokenRequest*>(p.get());
    if (data)
        SendTempTokenRequest(data->GetServiceType(), data->GetSystemId(), std::string(), std::string(), std::string());
}
