#pragma once

#include <QEvent>
#include <string>
#include <utility>
#include <vector>

using ServerList = std::vector<std::pair<std::string, int>>;

// Fixed custom event numbers of the socket and the server connection.
enum ESocketEventTypes
{
    ESET_OPEN_CONNECTION = 51001,
    ESET_DELETE_CONNECTION = 51002,
    ESET_CLOSE_SERVER_CONNECTION = 51003,
    ESET_WRITE = 51004,
    ESET_DISCONNECT_RETRY = 51005,
    ESET_DISABLE_RECONNECT = 51006,
    ESET_FORCE_DISCONNECT = 51007,
};

class CSocketOpenConnectionEvent : public QEvent
{
public:
    CSocketOpenConnectionEvent(ServerList servers, bool useTls, bool verifyPeer)
        : QEvent(QEvent::Type(ESET_OPEN_CONNECTION)), m_vecServers(std::move(servers)), m_bUseTls(useTls),
          m_bVerifyPeer(verifyPeer)
    {
    }
    ServerList m_vecServers;
    bool m_bUseTls;
    bool m_bVerifyPeer;
};

// Carries one whole frame; the buffer passes to the socket, which releases it
// with array delete once written (or dropped). An event destroyed without
// being handled releases it too.
class CSocketWriteEvent : public QEvent
{
public:
    CSocketWriteEvent(int size, char* frame) : QEvent(QEvent::Type(ESET_WRITE)), m_iSize(size), m_pFrame(frame) {}
    ~CSocketWriteEvent() override { delete[] m_pFrame; }
    char* TakeFrame()
    {
        char* frame = m_pFrame;
        m_pFrame = nullptr;
        return frame;
    }
    int m_iSize;
    char* m_pFrame;
};

class CForceDisconnectEvent : public QEvent
{
public:
    explicit CForceDisconnectEvent(ServerList servers)
        : QEvent(QEvent::Type(ESET_FORCE_DISCONNECT)), m_vecServers(std::move(servers))
    {
    }
    ServerList m_vecServers;
};
