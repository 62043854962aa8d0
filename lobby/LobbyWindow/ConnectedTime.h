#pragma once
// The connected time shown in the lobby (header and footer). It is a length
// of time, not a time of day: the hours go on past 24.
#include <string>

#include <QString>

namespace ConnectedTime
{
// "%H" total hours (at least two digits), "%M" minutes, "%S" seconds, "%%" a
// percent sign; other text stays. A negative count shows as zero.
QString Format(long long seconds, const std::string& format);
} // namespace ConnectedTime
