#pragma once
// What UI automation reads of a dialog: its type's name and a compact JSON
// description built from the automation parameters of its request.
#include <QString>

#include <map>
#include <string>

namespace DialogAutomation {

// The automation name of a dialog type; empty for a type without one.
std::string DialogName(int dialogType);

// {"origin", "table_code", "session_id", "tournament_code", "dialog_id",
// "dialog_name"}, each only when its parameter is there; "{}" without any.
QString Describe(const std::map<std::string, std::string>& params);

} // namespace DialogAutomation
