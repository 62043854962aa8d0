#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// What the client puts into the tournament requests it builds, and the rules
// by which it reads the registration answers, kept beside the schemas so that
// every builder and handler agrees on them.
namespace com::corvalde::poker::protocols::generated {
class BigDecimal;
class RegistrationEntry;
class SrjRegistrationRequest;
class SrjRegistrationResponse;
class TournamentRegisterEvent;
class TournamentRegisterRequest;
class TournamentRegisterResponse;
class TournamentUnregisterRequest;
class UnsubscribeFlightsGridRequest;
class UnsubscribeSatellitesGridRequest;
} // namespace com::corvalde::poker::protocols::generated

namespace TournamentMessages {

namespace gen = ::com::corvalde::poker::protocols::generated;

// The client's "no registration method"; never written to a message.
constexpr int kNoRegistrationMethod = -1;
// Tournament code read from a message that carries none (or one not above 0).
constexpr std::int64_t kNoTournamentCode = -1;

// The tracking id of a user action as the register request carries it: the
// decimal text as a number; empty, unparsable or not positive gives 0.
std::int64_t TrackingEventId(const std::string& trackingId);

// container_code and client_tracking_event_id always (0 included); one entry
// per method in order, each with only registration_method, left empty for
// kNoRegistrationMethod; password only when not empty, token_code only when
// not 0. number_of_entries and the request's own method stay absent.
void FillTournamentRegisterRequest(gen::TournamentRegisterRequest& request,
                                   std::int64_t tournamentCode,
                                   const std::vector<int>& methods, std::int64_t tokenCode,
                                   const std::string& password, std::int64_t trackingEventId);

// container_code and one method-only entry per method; never a password.
void FillTournamentUnregisterRequest(gen::TournamentUnregisterRequest& request,
                                     std::int64_t tournamentCode, const std::vector<int>& methods);

void FillUnsubscribeFlightsGridRequest(gen::UnsubscribeFlightsGridRequest& request,
                                       std::int64_t tournamentCode);
void FillUnsubscribeSatellitesGridRequest(gen::UnsubscribeSatellitesGridRequest& request,
                                          std::int64_t tournamentCode);

// The tournament a register or unregister answer names: container_code when
// present and above 0, else kNoTournamentCode (the answer is then ignored).
template <class TMessage>
std::int64_t AnsweredTournamentCode(const TMessage& message)
{
    return message.has_container_code() && message.container_code() > 0 ? message.container_code()
                                                                         : kNoTournamentCode;
}

// The error code of each entry of a register response: an entry without one
// keeps the code of the entry before it, 0 for the first.
std::vector<int> RegisterResponseErrorCodes(const gen::TournamentRegisterResponse& response);

// The refused entries of a register response by error code (running code as
// above), each with the registration code of the last entry that had it (-1
// when that entry has none); ascending by code.
std::map<int, std::int64_t> RegisterResponseFailures(const gen::TournamentRegisterResponse& response);

// In events and unregister answers an absent error code means success.
bool EntrySucceeded(const gen::RegistrationEntry& entry);

// A register response is an automatic registration when one entry has
// error_code present and 0 and auto_reg true.
bool IsAutomaticRegistration(const gen::TournamentRegisterResponse& response);
// Whether the player is told of an automatic registration: show_reg_message
// absent or true.
bool ShowsAutomaticRegistration(const gen::TournamentRegisterResponse& response);

// The registration method of an entry, kNoRegistrationMethod when absent.
int EntryRegistrationMethod(const gen::RegistrationEntry& entry);

// Chips shown as whole chips: the amount at two decimals divided by 100,
// truncated; 0 when not positive.
std::int64_t WholeChips(const gen::BigDecimal& chips);

// Request id of a lottery sit-and-go registration: "CL" + running number.
std::string SrjRequestId(std::uint64_t requestNumber);

// request_id, number_of_registrations and play_for_mystery_bounty always;
// registration_method only when one was chosen; groups and tokens ascending;
// the game code name only when no group is given and it is not empty.
void FillSrjRegistrationRequest(gen::SrjRegistrationRequest& request, std::uint64_t requestNumber,
                                const std::set<std::int64_t>& commonGroups, int method,
                                int numberOfRegistrations, const std::set<std::int64_t>& tokens,
                                const std::string& gameCodeName, bool playForMysteryBounty);

// The tournament an entry of a lottery registration answer belongs to: its own
// tournament_code, else the response's, else -1.
std::int64_t SrjEntryTournamentCode(const gen::SrjRegistrationResponse& response,
                                    const gen::RegistrationEntry& entry);

} // namespace TournamentMessages
