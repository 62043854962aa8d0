#pragma once

#include "tests/support/CTestGameServer.h"

#include <QByteArray>
#include <google/protobuf/message.h>
#include <string>

// What the loopback game server answers on the session road.
struct STestSessionOptions
{
    bool m_bAcceptReconnect = true;  // 60014 error code 0, else 1
    bool m_bAnswerHeartBeats = true; // 60250 answered with 60251
    // The "heartBeatConnectionCheck" service's JSON properties pushed in the
    // client configuration (60601) after a login; empty: no push.
    std::string m_sHeartBeatProperties;
    std::string m_sNickname = "nick1";
    std::string m_sToken = "session-token-1";
};

// Makes a CTestGameServer answer the session as the operator's servers do:
// 60200->60201, 50001->50003, 60108->60109 (then pushes 60601, 60117 and
// 60218), 60110->60111, 60013->60014, 60250->60251 echoing the request time,
// 50025->50026. Lives on the server's thread.
class CTestSessionPeer
{
public:
    explicit CTestSessionPeer(CTestGameServer& server);

    STestSessionOptions& Options() { return m_options; }
    // Counts of what was answered.
    int LoginsAnswered() const { return m_iLogins; }
    int ReconnectsAnswered() const { return m_iReconnects; }

    static QByteArray Payload(const ::google::protobuf::Message& message);

private:
    void OnFrame(CTestGameServer& server, const SReceivedFrame& frame);

    STestSessionOptions m_options;
    int m_iLogins = 0;
    int m_iReconnects = 0;
};
