// Send-data handlers whose objects are session message classes: the
// nickname change, the side-game permission, the responsible-gaming session
// answer and the VQS dialog answer.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/RequestBuilder.h"

#include "notifications/Session/SessionMessages.h"

#include "channel/change_nickname_request.pb.h"

namespace generated = com::corvalde::poker::protocols::generated;

void CCommonHandler::SendChangeNicknameRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = dynamic_cast<const CSendChangeNicknameRequest*>(p.get());
    if (!data)
        return;
    // Held across the hand-over: the store knows the change before any answer.
    CPDataHolder holder = GetDataHolder();
    BuildServerRequest<generated::ChangeNicknameRequest>(GetServerConnection(), 60123, [&](auto& message) {
        message.set_nickname(data->GetNewNickname());
        message.set_display_country(data->GetCountryLocation());
        message.set_display_city(data->GetCityLocation());
        message.set_display_region(data->GetRegionLocation());
        holder->GetSessionState().SetNewNickname(data->GetNewNickname());
        holder->GetSessionState().SetCurrentNickname(data->GetCurrentNickname());
    });
}

void CCommonHandler::SendDataSideGameAllowedRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* data = static_cast<const CPokerSendSideGameAllowedRequest*>(p.get());
    SendSideGameAllowedRequest(data->GetGameName());
}

void CCommonHandler::SendDataRGExtendLogoutRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (const auto* data = dynamic_cast<const CPokerSendRGExtendLogoutRequest*>(p.get()))
        SendRGamingSessionRequest(data->GetIsCashTable(), data->GetGameCode(), data->GetExtendSession(),
                                  data->GetExtendTime(), data->GetSessionCode());
}

void CCommonHandler::SendDataVqsDialogRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (const auto* data = dynamic_cast<const CPokerSendVqsDialogRequest*>(p.get()))
        SendVqsDialogRequest(data->GetDialogId(), data->GetAccepted());
}
