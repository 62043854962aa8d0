#pragma once

// Registers the action panel's data types for QML, each in a module named
// like the type; the table window calls it before it loads its QML.
void RegisterActionPanelQmlTypes();
