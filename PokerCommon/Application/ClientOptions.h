#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Options read from the command line: key -> the rest of the argument.
using ClientOptions = std::map<std::string, std::string>;

// Recognises "-browser", "-name", "-useparentfolder" and "-clientLanguage" at
// the very start of any argument (the program path included); a later
// argument replaces an earlier value.
ClientOptions ParseClientOptions(const std::vector<std::string>& arguments);

// Environment setting with the web engine's remote-debugging port; nothing
// else switches remote debugging on.
inline constexpr const char* kRemoteDebuggingPortEnv = "POKERCLIENT_REMOTE_DEBUGGING_PORT";

// The configured port (1..65535), if any and valid.
std::optional<int> ConfiguredRemoteDebuggingPort();

// Sets the web-engine variables of the "-browser" option. Remote debugging is
// bound to the loopback interface and only when a port is configured; an
// inherited QTWEBENGINE_REMOTE_DEBUGGING is always dropped.
void ApplyWebEngineEnvironment(bool browser);

// The web-engine switches of the "-browser" option.
const char* WebEngineChromiumFlags();

// Arguments (after the program path) that are URLs with a scheme: deep links
// handed to the client by the desktop.
QStringList DeepLinkArguments(const std::vector<std::string>& arguments);
