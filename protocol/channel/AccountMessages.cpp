#include "protocol/channel/AccountMessages.h"

#include "protocol/channel/TablePlayMessages.h"

#include "big_decimal.pb.h"
#include "channel/buy_chips_request.pb.h"
#include "channel/change_avatar_request.pb.h"
#include "channel/enum_client_action_type.pb.h"

namespace AccountMessages {

void FillBuyChipsRequest(gen::BuyChipsRequest& request, std::int64_t tableCode,
                         std::int64_t sessionCode, std::int64_t chipsHundredths,
                         std::int64_t ticketId, std::int64_t clientTrackingEventId)
{
    request.set_container_code(tableCode);
    request.set_session_code(sessionCode);
    TablePlayMessages::SetHundredths(*request.mutable_chips(), chipsHundredths);
    if (ticketId > 0)
        request.set_ticket_id(ticketId);
    request.set_client_tracking_event_id(clientTrackingEventId);
}

void FillChangeAvatarRequest(gen::ChangeAvatarRequest& request, int avatarNumber)
{
    request.set_new_avatar(avatarNumber == 0 ? -1 : avatarNumber);
}

int ClientActionTypeFor(int clientAction)
{
    if (clientAction >= gen::CAT_CHANGE_TABLE_THEME && clientAction <= gen::CAT_ADD_FAVORITE)
        return clientAction;
    return gen::CAT_CHANGE_AVATAR;
}

} // namespace AccountMessages
