#pragma once

#include <string>

// The operator's web hosts: addresses the server hands over for the system
// browser (or that receive a token) must be https on one of them.
//
// The list is the configuration's "operator-hosts" (host names separated by
// commas or blanks); without it, the domains of the game servers of
// "server-list" (their last two labels). A host matches an entry when it
// equals it or ends with "." followed by it.
bool IsOperatorHost(const std::string& host);
bool IsOperatorHttpsUrl(const std::string& url);
// Replaces the configured list (tests; empty: back to the configuration).
void SetOperatorHostsForTests(const std::string& hosts);
