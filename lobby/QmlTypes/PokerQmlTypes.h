#pragma once
// Registration of the client's shared QML types and singletons. Runs once per
// process; later calls return at once. Call on the GUI thread before any QML
// that imports these modules is loaded.
extern "C" {
__attribute__((visibility("default"))) void registerTypes();
}
