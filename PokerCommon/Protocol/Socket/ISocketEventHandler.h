#pragma once

#include <QAbstractSocket>
#include <cstdint>
#include <string>

// What the TLS socket reports to its owner. Every call arrives on the thread
// the socket lives on (the GUI thread).
class ISocketEventHandler
{
public:
    virtual ~ISocketEventHandler() = default;

    // The bytes belong to the socket and are released when the call returns.
    virtual void onNewData(const char* data, int64_t count) = 0;
    virtual void onStateChanged(QAbstractSocket::SocketState state) = 0;
    // Host and port of the server being tried; empty host and 0 after a close.
    virtual void onConnectionInfoChanged(std::string host, int port) = 0;
    virtual void onDisconnected() = 0;
    virtual void onPingTimeout() = 0;
    // The link is ready for messages (after the TLS handshake).
    virtual void onConnected(bool newServerList, int openSequence) = 0;
    virtual void onError(QAbstractSocket::SocketError error, const std::string& text, int openSequence) = 0;
    virtual void onPeerVerifyError(std::string text, int openSequence) = 0;
    virtual void onSslErrors(std::string text, int openSequence) = 0;
    // The socket dropped the link on request: discard the requests waiting.
    virtual void ClearQueue() = 0;
};
