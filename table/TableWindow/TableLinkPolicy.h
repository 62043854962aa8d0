#pragma once

#include <string>

// What a table may hand on from server or page text: which browser targets
// it lets through, and which names may become resource paths.
namespace TableLinkPolicy {

// The operator's hosts live above this library; the client registers the
// check at start-up. Without one, no address is let through.
void SetOperatorHostCheck(bool (*isOperatorHost)(const std::string& host));

// A URL id (letters, digits, '_', '-', '.') or an http/https address without
// user info on one of the operator's hosts.
bool IsAllowedBrowserTarget(const std::string& target);

// A plain name ([A-Za-z0-9_-]+) that cannot leave its resource folder.
bool IsSafeResourceName(const std::string& name);

} // namespace TableLinkPolicy
