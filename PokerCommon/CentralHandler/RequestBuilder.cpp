#include "PokerCommon/CentralHandler/RequestBuilder.h"

bool QueueServerRequest(RIraviServerConnection* connection, const CPokerSharedPointer<CProtoLayerCommon>& request)
{
    if (!connection || !request || !connection->isConnected())
        return false;
    return connection->Send(request);
}
