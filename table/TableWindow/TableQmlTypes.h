#pragma once

#include <vector>

// Registers the table's QML data types, each in a module named like the type
// (version 1.0), before a table window's QML is loaded. Safe to call again.
void RegisterTableQmlTypes();
// The QML names registered so far, in registration order.
const std::vector<const char*>& RegisteredTableQmlTypes();
