#pragma once

#include "PokerCommon/Core/CPokerSharedPointer.h"

#include <string>
#include <utility>
#include <vector>

class CProtoLayerCommon;

// The central handler's handle on the game-server connection. Every
// operation may be called from any thread.
class RIraviServerConnection
{
public:
    // Always TLS with the peer verified; the two switches are ignored.
    virtual bool OpenConnection(const std::vector<std::pair<std::string, int>>& servers, bool useTls,
                                bool verifyPeer) = 0;
    virtual bool CloseConnection() = 0;
    virtual void ForceDisconnectConnection(const std::vector<std::pair<std::string, int>>& servers) = 0;
    virtual void ForceDisconnectConnectionRetry() = 0;
    virtual void ForceDisableReconnect() = 0;
    virtual bool Send(CPokerSharedPointer<CProtoLayerCommon> request) = 0;
    virtual std::pair<std::string, int> GetCurrentConnectionInfo() = 0;
    virtual bool isConnected() = 0;
    virtual void SetServerQueueNotificationEvent() = 0;

protected:
    ~RIraviServerConnection() = default;
};

// The one connection, made on first use (first call on the GUI thread).
RIraviServerConnection* GetServerConnectionInstance();

// The connection when it exists, without making one (for timed jobs, which
// must not bring a closed connection back).
RIraviServerConnection* GetServerConnectionIfExists();
