#pragma once

#include <cstdint>
#include <string>

// What the client itself puts into the table-play requests it builds, kept
// next to the schemas so that every builder fills them the same way.
namespace com::corvalde::poker::protocols::generated {
class ActionRequest;
class BigDecimal;
class JoinTableRequest;
class LeaveTableRequest;
class SetPsObRequest;
class SitDownRequest;
} // namespace com::corvalde::poker::protocols::generated

namespace TablePlayMessages {

namespace gen = ::com::corvalde::poker::protocols::generated;

// Action codes run from 0 to 74; the server knows no other.
constexpr int kActionCodeCount = 75;
constexpr const char* kJoinTableVersion = "5.0";
constexpr int kJoinTableSelectorsSupported = 2;
// Join type given when the requester names none; leaves the field out.
constexpr int kNoJoinType = -1;
// Session code of a leave request that names none.
constexpr std::int64_t kNoSessionCode = -1;

// Amounts go out in hundredths: val = amount, scale = 2, both present.
void SetHundredths(gen::BigDecimal& amount, std::int64_t hundredths);

// container_code, version "5.0", selectors_supported 2; the password only when
// not empty, the join type only when it is not kNoJoinType.
void FillJoinTableRequest(gen::JoinTableRequest& request, std::int64_t tableCode,
                          const std::string& password, int joinType);

// All four fields, the amount also when 0; never cards. False (and nothing
// set) for an action code outside 0..74.
bool FillActionRequest(gen::ActionRequest& request, std::int64_t tableCode, int actionCode,
                       std::int64_t amountHundredths, int actionSequence);

// Same rules for the pre-selected action.
bool FillSetPsObRequest(gen::SetPsObRequest& request, std::int64_t tableCode, int actionCode,
                        std::int64_t amountHundredths, int actionSequence);

// Fields 1 and 2 always; notify_when_sitting only when the client seats the
// player by itself (then true).
void FillSitDownRequest(gen::SitDownRequest& request, std::int64_t tableCode, int seatNumber,
                        bool playerSitting);

// container_code always; session_code only when it is not kNoSessionCode.
void FillLeaveTableRequest(gen::LeaveTableRequest& request, std::int64_t tableCode,
                           std::int64_t sessionCode);

// Request id of a random-reward draw: {"template_code":<code>}.
std::string DrawRandomRewardRequestId(std::int64_t templateCode);
// The pool code read back from such an id; -1 when the text is not a JSON
// object with an integer "template_code".
std::int64_t TemplateCodeFromRequestId(const std::string& requestId);

// Seat status bits of a Player record.
bool IsSeatedStatus(int status);       // 0x2 and 0x4 both set
bool IsSittingOutStatus(int status);   // status & 0xE == 0x6
bool IsInPlayStatus(int status);       // status & 0xE == 0xE
bool CountsAsPlayingStatus(int status); // non-zero and not sitting out

} // namespace TablePlayMessages
