#include "protocol/channel/TournamentMessages.h"

#include "PokerCommon/Protocol/CProtoLayerFactory.h"

#include "big_decimal.pb.h"
#include "channel/registration_entry.pb.h"
#include "channel/srj_registration_request.pb.h"
#include "channel/srj_registration_response.pb.h"
#include "channel/tournament_register_request.pb.h"
#include "channel/tournament_register_response.pb.h"
#include "channel/tournament_unregister_request.pb.h"
#include "channel/unsubscribe_flights_grid_request.pb.h"
#include "channel/unsubscribe_satellites_grid_request.pb.h"

#include <charconv>

namespace TournamentMessages {

std::int64_t TrackingEventId(const std::string& trackingId)
{
    std::int64_t value = 0;
    const char* begin = trackingId.data();
    const char* end = begin + trackingId.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || value <= 0)
        return 0;
    return value;
}

static void AddMethodEntries(google::protobuf::RepeatedPtrField<gen::RegistrationEntry>& entries,
                             const std::vector<int>& methods)
{
    for (int method : methods) {
        gen::RegistrationEntry* entry = entries.Add();
        if (method != kNoRegistrationMethod && gen::RegistrationMethod_IsValid(method))
            entry->set_registration_method(static_cast<gen::RegistrationMethod>(method));
    }
}

void FillTournamentRegisterRequest(gen::TournamentRegisterRequest& request,
                                   std::int64_t tournamentCode,
                                   const std::vector<int>& methods, std::int64_t tokenCode,
                                   const std::string& password, std::int64_t trackingEventId)
{
    request.set_container_code(tournamentCode);
    request.set_client_tracking_event_id(trackingEventId);
    AddMethodEntries(*request.mutable_registrations(), methods);
    if (!password.empty())
        request.set_password(password);
    if (tokenCode != 0)
        request.set_token_code(tokenCode);
}

void FillTournamentUnregisterRequest(gen::TournamentUnregisterRequest& request,
                                     std::int64_t tournamentCode, const std::vector<int>& methods)
{
    request.set_container_code(tournamentCode);
    AddMethodEntries(*request.mutable_registrations(), methods);
}

void FillUnsubscribeFlightsGridRequest(gen::UnsubscribeFlightsGridRequest& request,
                                       std::int64_t tournamentCode)
{
    request.set_container_code(tournamentCode);
}

void FillUnsubscribeSatellitesGridRequest(gen::UnsubscribeSatellitesGridRequest& request,
                                          std::int64_t tournamentCode)
{
    request.set_container_code(tournamentCode);
}

std::vector<int> RegisterResponseErrorCodes(const gen::TournamentRegisterResponse& response)
{
    std::vector<int> codes;
    codes.reserve(static_cast<size_t>(response.registrations_size()));
    int last = 0;
    for (const auto& entry : response.registrations()) {
        if (entry.has_error_code())
            last = entry.error_code();
        codes.push_back(last);
    }
    return codes;
}

std::map<int, std::int64_t> RegisterResponseFailures(const gen::TournamentRegisterResponse& response)
{
    std::map<int, std::int64_t> failures;
    const std::vector<int> codes = RegisterResponseErrorCodes(response);
    for (int i = 0; i < response.registrations_size(); ++i) {
        if (codes[static_cast<size_t>(i)] == 0)
            continue;
        const auto& entry = response.registrations(i);
        failures[codes[static_cast<size_t>(i)]] = entry.has_registration_code() ? entry.registration_code() : -1;
    }
    return failures;
}

bool EntrySucceeded(const gen::RegistrationEntry& entry)
{
    return !entry.has_error_code() || entry.error_code() == 0;
}

bool IsAutomaticRegistration(const gen::TournamentRegisterResponse& response)
{
    for (const auto& entry : response.registrations()) {
        if (entry.has_error_code() && entry.error_code() == 0 && entry.has_auto_reg() && entry.auto_reg())
            return true;
    }
    return false;
}

bool ShowsAutomaticRegistration(const gen::TournamentRegisterResponse& response)
{
    return !response.has_show_reg_message() || response.show_reg_message();
}

int EntryRegistrationMethod(const gen::RegistrationEntry& entry)
{
    return entry.has_registration_method() ? static_cast<int>(entry.registration_method())
                                           : kNoRegistrationMethod;
}

std::int64_t WholeChips(const gen::BigDecimal& chips)
{
    const std::int64_t hundredths = CProtoLayerFactory::BigDecToI64(chips, 2);
    return hundredths > 0 ? hundredths / 100 : 0;
}

std::string SrjRequestId(std::uint64_t requestNumber)
{
    return "CL" + std::to_string(requestNumber);
}

void FillSrjRegistrationRequest(gen::SrjRegistrationRequest& request, std::uint64_t requestNumber,
                                const std::set<std::int64_t>& commonGroups, int method,
                                int numberOfRegistrations, const std::set<std::int64_t>& tokens,
                                const std::string& gameCodeName, bool playForMysteryBounty)
{
    for (std::int64_t group : commonGroups)
        request.add_common_groups(group);
    if (method != kNoRegistrationMethod && gen::RegistrationMethod_IsValid(method))
        request.set_registration_method(static_cast<gen::RegistrationMethod>(method));
    request.set_number_of_registrations(numberOfRegistrations);
    request.set_request_id(SrjRequestId(requestNumber));
    for (std::int64_t token : tokens)
        request.add_tokens(token);
    if (commonGroups.empty() && !gameCodeName.empty())
        request.add_game_code_names(gameCodeName);
    request.set_play_for_mystery_bounty(playForMysteryBounty);
}

std::int64_t SrjEntryTournamentCode(const gen::SrjRegistrationResponse& response,
                                    const gen::RegistrationEntry& entry)
{
    if (entry.has_tournament_code())
        return entry.tournament_code();
    return response.has_tournament_code() ? response.tournament_code() : -1;
}

} // namespace TournamentMessages
