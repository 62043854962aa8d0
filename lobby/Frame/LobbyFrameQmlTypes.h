#pragma once
// Registers the lobby frame's QML data types, each under a module named like
// the type, version 1.0. The lobby window controllers call it before loading
// the lobby trees; later calls return at once. GUI thread only.
void RegisterLobbyFrameQmlTypes();
