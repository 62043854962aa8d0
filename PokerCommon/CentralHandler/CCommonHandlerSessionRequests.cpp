// Requests of the session road: handshake, client registrations, reconnect,
// alive ping and pong, server-time poll, heart-beat and the session's debug
// reports.
#include "PokerCommon/CentralHandler/CCommonHandlerServer.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/EnumTexts.h"
#include "PokerCommon/Helpers/LocaleHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"

#include "channel/client_server_handshake_request.pb.h"
#include "channel/heart_beat_request.pb.h"
#include "channel/poker_reconnect_request.pb.h"
#include "publisher/register_client_request.pb.h"
#include "publisher/register_logged_in_client_request.pb.h"

#include <QDateTime>

namespace {

namespace gen = ::com::corvalde::poker::protocols::generated;

constexpr int kAliveTimeOutPing = 60005;
constexpr int kAliveTimeOutPong = 60006;
constexpr int kHandshakeRequest = 60200;
constexpr int kRegisterClientRequest = 50001;
constexpr int kRegisterLoggedInClientRequest = 50002;
constexpr int kReconnectRequest = 60013;
constexpr int kServerTimeRequest = 50025;
constexpr int kHeartBeatRequest = 60250;
constexpr int kServerTimePeriodMs = 60000;
// The desktop client's platform number on the wire.
constexpr int kClientPlatform = 27;

// The message of the class id, when the factory made exactly the expected class.
template <class TMessage>
CPokerSharedPointer<CProtoLayerCommon> MakeRequest(int classId, TMessage*& body)
{
    CPokerSharedPointer<CProtoLayerCommon> request(CProtoLayerFactory::GetObjectByClassId(classId));
    ::google::protobuf::Message* message = request ? request->GetCommonMsg() : nullptr;
    body = message && message->GetDescriptor() == TMessage::descriptor() ? static_cast<TMessage*>(message) : nullptr;
    return request;
}

bool SendOn(RIraviServerConnection* connection, const CPokerSharedPointer<CProtoLayerCommon>& request)
{
    return connection && request && request->GetCommonMsg() && connection->Send(request);
}

// Play money unless the configured client type is exactly "real".
bool IsFunClient()
{
    return getPokerConfigInstance()->GetValue("client-type") != "real";
}

} // namespace

long long CCommonHandler::NowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

bool CCommonHandler::SendClientServerHandshakeRequest()
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s \n", "SendClientServerHandshakeRequest");
    gen::ClientServerHandshakeRequest* body = nullptr;
    CPokerSharedPointer<CProtoLayerCommon> request = MakeRequest(kHandshakeRequest, body);
    if (!body)
        return false;
    CPDataHolder holder = GetDataHolder();
    body->set_flag(1);
    body->set_casino_name(holder->GetServerConfig().m_sCasinoName);
    return SendOn(m_pServerConnection.load(), request);
}

CPokerSharedPointer<CProtoLayerCommon> CCommonHandler::CreateRegisterClientRequest()
{
    gen::RegisterClientRequest* body = nullptr;
    CPokerSharedPointer<CProtoLayerCommon> request = MakeRequest(kRegisterClientRequest, body);
    if (!body)
        return CPokerSharedPointer<CProtoLayerCommon>();
    CPDataHolder holder = GetDataHolder();
    const CServerConfig& config = holder->GetServerConfig();
    body->set_casino_short_name(config.m_sCasinoShortName);
    body->set_language_code(ParseLanguageCode(holder->GetActiveLanguage()));
    body->set_casino_name(config.m_sCasinoName);
    body->set_casino_skin(config.m_sCasinoSkin);
    body->set_preview_client(false);
    body->set_is_beginner(false);
    body->set_is_fun(IsFunClient());
    body->set_client_platform(kClientPlatform);
    body->set_client_version(config.m_sClientVersion);
    body->set_subscribe_client_services(true);
    return request;
}

bool CCommonHandler::SendRegisterClientRequest()
{
    CPokerSharedPointer<CProtoLayerCommon> request = CreateRegisterClientRequest();
    return request && SendOn(m_pServerConnection.load(), request);
}

bool CCommonHandler::SendRegisterLoggedInClientRequest(const std::string& nickname, bool isBeginner)
{
    gen::RegisterLoggedInClientRequest* body = nullptr;
    CPokerSharedPointer<CProtoLayerCommon> request = MakeRequest(kRegisterLoggedInClientRequest, body);
    if (!body)
        return false;
    body->set_nick_name(nickname);
    body->set_is_beginner(isBeginner);
    return SendOn(m_pServerConnection.load(), request);
}

bool CCommonHandler::SendPokerReconnectRequest()
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s \n", "SendPokerReconnectRequest");
    CPDataHolder holder = GetDataHolder();
    // Tournament tokens come again with the restored session.
    holder->ClearTokens();
    gen::PokerReconnectRequest* body = nullptr;
    CPokerSharedPointer<CProtoLayerCommon> request = MakeRequest(kReconnectRequest, body);
    if (!body)
        return false;
    body->set_nick_name(holder->GetAccountInfo().m_sNickname);
    body->set_token(holder->GetAccountInfo().m_sLoginToken);
    const SClientConnectionInfo& info = holder->GetConnectionHealth().GetClientConnectionInfo();
    if (info.m_bDisconnectTimeSet && info.m_bInternetStatusSet) {
        const long long now = NowMs();
        if (now > info.m_llDisconnectTime)
            body->set_reconnect_interval(now - info.m_llDisconnectTime);
        body->set_internet_connection_status(info.m_iInternetStatus);
    }
    return SendOn(m_pServerConnection.load(), request);
}

bool CCommonHandler::SendAliveTimeoutPing()
{
    return SendOn(m_pServerConnection.load(), CPokerSharedPointer<CProtoLayerCommon>(
                                                  CProtoLayerFactory::GetObjectByClassId(kAliveTimeOutPing)));
}

bool CCommonHandler::SendAliveTimeoutPong()
{
    return SendOn(m_pServerConnection.load(), CPokerSharedPointer<CProtoLayerCommon>(
                                                  CProtoLayerFactory::GetObjectByClassId(kAliveTimeOutPong)));
}

bool CCommonHandler::SendServerTimeRequest()
{
    if (m_pTimerWorker->IsProcessorExist(EOTOT_SEND_MESSAGE, kServerTimeRequest))
        return true;
    SOnTimerObjectParams params;
    params.m_eType = EOTOT_SEND_MESSAGE;
    params.m_iIdentity = kServerTimeRequest;
    params.m_iInterval = kServerTimePeriodMs;
    params.m_pMessage = CPokerSharedPointer<CProtoLayerCommon>(CProtoLayerFactory::GetObjectByClassId(kServerTimeRequest));
    m_pTimerWorker->AddProcessor(params);
    return true;
}

bool CCommonHandler::SendHeartBeatRequest(long long requestTimeMs)
{
    gen::HeartBeatRequest* body = nullptr;
    CPokerSharedPointer<CProtoLayerCommon> request = MakeRequest(kHeartBeatRequest, body);
    if (!body)
        return false;
    body->set_request_time(static_cast<uint64_t>(requestTimeMs));
    SHeartBeatRoundTripData roundTrip;
    {
        CPDataHolder holder = GetDataHolder();
        holder->GetConnectionHealth().GetHeartBeatRoundTripData(roundTrip);
    }
    if (roundTrip.m_bSet && roundTrip.m_iRoundTrip >= 0)
        body->set_roundtrip_time(static_cast<uint32_t>(roundTrip.m_iRoundTrip));
    return SendOn(m_pServerConnection.load(), request);
}

// ---- the session's debug reports --------------------------------------------

namespace {

std::string DateText(long long seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss").toStdString();
}

std::string AddressText(RIraviServerConnection* connection)
{
    const std::pair<std::string, int> info = connection ? connection->GetCurrentConnectionInfo()
                                                         : std::pair<std::string, int>(std::string(), 0);
    return info.first + ":" + std::to_string(info.second) + ";";
}

bool SameEvents(const std::vector<SSocketDebugInfo>& a, const std::vector<SSocketDebugInfo>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].m_eType != b[i].m_eType || a[i].m_iId != b[i].m_iId || a[i].m_sText2 != b[i].m_sText2)
            return false;
    }
    return true;
}

} // namespace

void CCommonHandler::SendBadHeartBeatDebugInfo()
{
    const long long nowS = NowMs() / 1000;
    CPDataHolder holder = GetDataHolder();
    CConnectionHealthData& health = holder->GetConnectionHealth();
    const SHeartBeatReconnectConfig config = health.GetHeartBeatReconnectConfig();
    const std::map<int64_t, int32_t> bad = health.GetHeartBeatBadRequestDebugInfo();
    std::string text = "debug_bad_heart_beat_info " + holder->GetNickname() + ";";
    text += AddressText(m_pServerConnection.load());
    text += DateText(nowS) + ";";
    text += "casino[" + holder->GetServerConfig().m_sCasinoName + "];platform[" + std::to_string(kClientPlatform) + "];";
    text += std::string("config[enabled=") + (config.m_bEnableForceReconnect ? "true" : "false") +
            ";limit=" + std::to_string(config.m_iTimeLimit) + ";count=" + std::to_string(config.m_iBadCount) + "];";
    text += "bad requests[" + std::to_string(bad.size()) + "];";
    for (const auto& [key, roundTrip] : bad)
        text += "request[" + std::to_string(key) + ";" + std::to_string(roundTrip) + "];";
    SendDebugToServer(text);
}

void CCommonHandler::SendPreviousDisconnectionDebugInfo()
{
    const long long nowMs = NowMs();
    CPDataHolder holder = GetDataHolder();
    CConnectionHealthData& health = holder->GetConnectionHealth();
    const SClientConnectionInfo& info = health.GetClientConnectionInfo();
    const long long disconnectMs = info.m_llDisconnectTime;
    std::string text = "debug_prev_disconnection_info " + holder->GetNickname() + ";";
    text += AddressText(m_pServerConnection.load());
    text += std::to_string(nowMs) + ";" + DateText(nowMs / 1000) + ";";
    text += "casino[" + holder->GetServerConfig().m_sCasinoName + "];platform[" + std::to_string(kClientPlatform) + "];";

    std::vector<SSocketDebugInfo> last;
    int repeat = 1;
    long long lastConnectMs = -1;
    for (const auto& [sequence, events] : health.GetSocketDebugInfo()) {
        if (!last.empty() && SameEvents(events, last)) {
            ++repeat;
            continue;
        }
        if (repeat > 1)
            text += "Repeat[" + std::to_string(repeat) + "];";
        text += "Info{";
        for (const SSocketDebugInfo& event : events) {
            text += GetSocketDebugTypeString(event.m_eType).toStdString();
            if (event.m_eType == ESDT_ON_CONNECT || event.m_eType == ESDT_ON_RECONNECT) {
                text += ":time[" + std::to_string(event.m_llTime) + "][" + DateText(event.m_llTime / 1000) + "]";
                lastConnectMs = event.m_llTime;
            } else if (event.m_eType != ESDT_INTERNET_NO && event.m_eType != ESDT_INTERNET_YES) {
                if (event.m_iId >= 0)
                    text += ":id[" + std::to_string(event.m_iId) + "]";
                if (!event.m_sText.empty())
                    text += ":str[" + event.m_sText + "]";
                if (event.m_llRequestTime > 0 && event.m_llResponseTime > 0)
                    text += ":resp[" + std::to_string(event.m_llResponseTime - event.m_llRequestTime) + "ms]";
            }
            text += "|";
        }
        text += "};";
        last = events;
        repeat = 1;
    }
    if (repeat >= 2)
        text += "Repeat[" + std::to_string(repeat) + "];";
    text += "Last Connect time[" + std::to_string(lastConnectMs) + "][" + DateText(lastConnectMs / 1000) + "];";
    text += "Last Disconnect time[" + std::to_string(disconnectMs) + "][" + DateText(disconnectMs / 1000) +
            "] disconnect interval[" + std::to_string(nowMs - disconnectMs) + "] status[" +
            std::to_string(info.m_iInternetStatus) + "]";
    SendDebugToServer(text);
}
