#pragma once
// The grammar of "htcmd" commands, their log form, tracking ids and the
// process-wide deep-link store.
#include <map>
#include <string>

#include <QString>

inline constexpr const char* CLIENT_TRACKING_ID_KEY = "clientTrackingID";
inline constexpr const char* CLIENT_TRACKING_DATA_KEY = "clientTrackingData";
inline constexpr const char* POKER_TRACKING_DATA_KEY = "pokertrackingdata";

// Splits at "?", "&" and "%5C"; "key=value" pieces become entries and the
// command word goes under "Command".
std::map<std::string, std::string> ParseHtcmdToMap(QString text);

// Removes what stands between each comma and the next quote ("%22" when urlEncoded).
void RemoveCommandWhiteSpaces(QString& text, bool urlEncoded);

// Log form of a command map. Secrets (passwords, tokens, sessions and the
// like) are redacted by parameter name, also inside URL-encoded and JSON values.
std::string PrintStringMapParams(const std::map<std::string, std::string>& params);

std::string GetClientTrackingIDFromHTCMD(const std::map<std::string, std::string>& params);
long long GetClientTrackingIDAsInt64(const std::string& id);

void SetDeeplinkHTCMD(const QString& command);
QString GetDeeplinkHTCMD();

// True for parameter and member names that carry secrets (any case).
bool IsSecretParameterName(const QString& name);
// A value with every secret member or parameter inside it replaced by "***".
std::string RedactSecretsInValue(const std::string& value);
