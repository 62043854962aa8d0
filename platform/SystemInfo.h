#pragma once
// Host and operating-system texts of this machine (QSysInfo).
#include <string>

namespace platform {

// The machine's host name; empty when there is none.
std::string HostName();
// A readable operating-system version text, e.g. "Debian GNU/Linux 12
// (bookworm) 6.1.0-18-amd64"; empty when unknown.
std::string SystemVersionText();

} // namespace platform
