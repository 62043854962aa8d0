#include "tests/support/CTestSessionPeer.h"

#include "tests/support/TestFrames.h"

#include "channel/client_configuration_event.pb.h"
#include "channel/client_server_handshake_response.pb.h"
#include "channel/friends/client_settings_event.pb.h"
#include "channel/cgt/dynamic_balances_update_event.pb.h"
#include "channel/heart_beat_request.pb.h"
#include "channel/heart_beat_response.pb.h"
#include "channel/poker_get_urls_request.pb.h"
#include "channel/poker_get_urls_response.pb.h"
#include "channel/poker_login_response.pb.h"
#include "channel/poker_reconnect_response.pb.h"
#include "publisher/register_client_response.pb.h"
#include "publisher/server_time_push.pb.h"

#include <QDateTime>

namespace gen = ::com::corvalde::poker::protocols::generated;

CTestSessionPeer::CTestSessionPeer(CTestGameServer& server)
{
    server.SetReplyScript([this](CTestGameServer& peer, const SReceivedFrame& frame) { OnFrame(peer, frame); });
}

QByteArray CTestSessionPeer::Payload(const ::google::protobuf::Message& message)
{
    std::string bytes;
    message.SerializePartialToString(&bytes);
    return QByteArray::fromStdString(bytes);
}

void CTestSessionPeer::OnFrame(CTestGameServer& server, const SReceivedFrame& frame)
{
    using TestFrames::Frame;
    switch (frame.classId) {
    case 60200:
        server.Send(Frame(60201, Payload(gen::ClientServerHandshakeResponse())));
        break;
    case 50001: {
        gen::RegisterClientResponse response;
        response.set_error_code(0);
        response.set_session_id("publisher-" + std::to_string(frame.connection));
        server.Send(Frame(50003, Payload(response)));
        break;
    }
    case 60108: {
        ++m_iLogins;
        gen::PokerLoginResponse response;
        response.set_error_code(0);
        response.set_username("user1");
        response.set_token(m_options.m_sToken);
        response.set_session_id(7);
        response.set_nickname(m_options.m_sNickname);
        response.set_real_mode(true);
        response.set_is_beginner(false);
        server.Send(Frame(60109, Payload(response)));
        if (!m_options.m_sHeartBeatProperties.empty()) {
            gen::ClientConfigurationEvent configuration;
            gen::ClientConfiguration* service = configuration.add_client_configurations();
            service->set_id("heartBeatConnectionCheck");
            service->set_enabled(true);
            service->set_properties(m_options.m_sHeartBeatProperties);
            server.Send(Frame(60601, Payload(configuration)));
        }
        gen::ClientSettingsEvent settings;
        gen::KeyValuePair* pair = settings.add_player_settings();
        pair->set_key("LanguageSection");
        pair->set_value("en");
        server.Send(Frame(60117, Payload(settings)));
        server.Send(Frame(60218, Payload(gen::DynamicBalancesUpdateEvent())));
        break;
    }
    case 60110: {
        gen::PokerGetUrlsRequest request;
        request.ParseFromArray(frame.payload.constData(), int(frame.payload.size()));
        gen::PokerGetUrlsResponse response;
        response.set_error_code(0);
        if (request.has_request_id())
            response.set_request_id(request.request_id());
        server.Send(Frame(60111, Payload(response)));
        break;
    }
    case 60013: {
        ++m_iReconnects;
        gen::PokerReconnectResponse response;
        response.set_error_code(m_options.m_bAcceptReconnect ? 0 : 1);
        server.Send(Frame(60014, Payload(response)));
        break;
    }
    case 60250: {
        if (!m_options.m_bAnswerHeartBeats)
            break;
        gen::HeartBeatRequest request;
        request.ParseFromArray(frame.payload.constData(), int(frame.payload.size()));
        gen::HeartBeatResponse response;
        response.set_request_time(request.request_time());
        server.Send(Frame(60251, Payload(response)));
        break;
    }
    case 50025: {
        gen::ServerTimePush push;
        push.set_db_time(QDateTime::currentMSecsSinceEpoch());
        push.set_casino_time_offset(0);
        server.Send(Frame(50026, Payload(push)));
        break;
    }
    default:
        break;
    }
}
