#pragma once
// Server result codes as the text ids of the messages the player sees.
#include <string>

#include "PokerCommon/Helpers/EImportPlayerNotesErrors.h"

// The server's result codes; the full list comes with the protocol.
enum EPokerError : int;

std::string GetDefaultErrorStringID(int code);
std::string GetTournamentRegisterResponseError(int code, bool multiEntry, bool lateRegistration);
std::string GetTournamentUnregisterResponseError(int code);
bool IsResponsibleGamingError(int code);
bool ShowResponsibleGamingCashierOption(int code);
std::string GetPlayerNotesPokerErrorMessage(EPokerError code);
std::string DecodeImportPlayerNotesErrorMessage(EImportPlayerNotesErrors error, const std::string& details);
std::string GenerateWebcompFailLoadServerDebugString(const std::string& prefix, const std::string& url,
                                                     const std::string& description, int errorCode, int errorDomain);
