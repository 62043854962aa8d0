#pragma once
// The main lobby's reading of the client services the server switched on.
#include <string>

#include "PokerCommon/Helpers/EPokerServices.h"

namespace LobbyClientServices
{
struct STimeLimitFlags
{
    bool m_bCountdownEnabled = false;
    bool m_bExternalPageNavigation = false;
};

// Reads the time-limit service's configuration. A flag is on for the JSON
// value true or the text "true". False for a configuration that is not a
// JSON object: the flags are then left alone.
bool ReadTimeLimitFlags(const std::string& configuration, STimeLimitFlags& flags);

// Applies the time-limit service when the answer holds it enabled; a broken
// configuration ends only this service's handling. True when applied.
bool ApplyTimeLimitService(const ClientServicesMap& services);
} // namespace LobbyClientServices
