#pragma once

#include <cstdint>

// What the client itself puts into the account and player requests it builds.
namespace com::corvalde::poker::protocols::generated {
class BuyChipsRequest;
class ChangeAvatarRequest;
} // namespace com::corvalde::poker::protocols::generated

namespace AccountMessages {

namespace gen = ::com::corvalde::poker::protocols::generated;

// Table code, the stack asked for (hundredths, scale 2), the session code and
// the tracking id always; the ticket only when its id is positive.
void FillBuyChipsRequest(gen::BuyChipsRequest& request, std::int64_t tableCode,
                         std::int64_t sessionCode, std::int64_t chipsHundredths,
                         std::int64_t ticketId, std::int64_t clientTrackingEventId);

// Only new_avatar; the server takes -1 for avatar 0.
void FillChangeAvatarRequest(gen::ChangeAvatarRequest& request, int avatarNumber);

// The ClientActionType number sent for a client action value: 1 to 3 as they
// are, anything else 0.
int ClientActionTypeFor(int clientAction);

} // namespace AccountMessages
