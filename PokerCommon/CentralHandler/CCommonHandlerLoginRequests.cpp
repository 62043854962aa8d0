// The login request and the authorisation at password-protected tables.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/RequestBuilder.h"

#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CServerConfig.h"
#include "PokerCommon/Helpers/JsonHelpers.h"
#include "PokerCommon/Helpers/LocaleHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Platform/PokerPlatform.h"
#include "PokerCommon/Platform/SettingHelper.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "channel/authorize_request.pb.h"
#include "channel/poker_login_request.pb.h"

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

// The services this client announces at login, with their versions, in order.
struct SAnnouncedService
{
    generated::PokerServices service;
    int version;
};
constexpr SAnnouncedService kAnnouncedServices[] = {
    {generated::VIP_LEVELS, 3}, {generated::POINT_BALANCE_UPDATES, 2}, {generated::QUICK_CHAT, -1},
    {generated::SIX_PLUS, 1},   {generated::MISSIONS, 1},              {generated::BONUS_ACTIVATION, 1},
};

} // namespace

bool CCommonHandler::SendPokerLoginRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_INF, "%s Send PokerLoginRequest to server \n", "SendPokerLoginRequest");
    const auto* data = static_cast<const CPokerLoginSendData*>(p.get());
    const CServerConfig config = GetServerConfig();
    // The guard is held across the send.
    CPDataHolder holder = GetDataHolder();
    return BuildServerRequest<generated::PokerLoginRequest>(GetServerConnection(), 60108, [&](auto& message) {
        if (!data)
            return false;
        message.set_casino_name(config.m_sCasinoName);
        message.set_username_or_nickname(data->IsUsernameLogin() ? data->GetUsername() : data->GetNickname());
        message.set_username_login(data->IsUsernameLogin());
        message.set_language_code(ParseLanguageCode(holder->GetActiveLanguage()));
        message.set_temp_token(data->GetTempToken());
        message.set_client_platform(config.m_eClientPlatformId);
        message.set_client_version(config.m_sClientVersion);
        message.set_real_mode(data->GetRealMode());
        message.set_soft_serial(holder->GetSoftwareSerial());
        message.set_hard_serial(holder->GetHardwareSerial());
        std::string hostName;
        GetHostName(hostName);
        message.set_device_name(hostName);
        message.set_device_family(SettingHelper::GetDeviceFamily());
        message.set_device_type(SettingHelper::GetDeviceType());
        std::string osVersion;
        GetOSDisplayString(osVersion);
        message.set_os_version(osVersion);
        message.set_platform_type(1);
        message.set_login_type(config.m_iLoginType);
        for (const SAnnouncedService& announced : kAnnouncedServices) {
            generated::PokerService* service = message.add_supported_poker_services();
            service->set_service(announced.service);
            service->set_version(announced.version);
        }
        return true;
    });
}

bool CCommonHandler::SendAuthorizeRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CPokerSendAuthorizeRequest*>(p.get());
    // The guard is held across the send.
    CPDataHolder holder = GetDataHolder();
    return BuildServerRequest<generated::AuthorizeRequest>(GetServerConnection(), 10013, [&](auto& message) {
        if (!data)
            return false;
        if (!data->GetClientTrackingID().empty())
            message.set_player_metadata(GetJSONFromMap({{"clientTrackingID", data->GetClientTrackingID()}}));
        // What the seating flow needs when the answer comes stays in the
        // store, also when the request cannot be sent.
        if (data->GetTableCode() > 0) {
            if (CPokerSharedPointer<CCashTable> table = holder->GetTable(data->GetTableCode())) {
                table->SetTablePassword(data->GetPassword());
                if (data->GetSeatIndex() > 0)
                    holder->AddPassProtTableSeat(data->GetTableCode(), data->GetSeatIndex());
            }
        } else if (data->GetGroupCode() > 0) {
            holder->AddPasswordProtectedCommonGroup(data->GetGroupCode(), data->GetPassword());
        }
        message.set_password(data->GetPassword());
        message.set_container_code(data->GetTableCode());
        message.set_common_group(data->GetGroupCode());
        return true;
    });
}
