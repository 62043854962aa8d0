#pragma once

#include "PokerCommon/Core/RIraviObject.h"

// The entry points of the library that owns a top-level module type. The
// module libraries sit above this one, so their factories are registered from
// above at start-up (WireClientLayers) rather than linked from here.
struct SBaseModuleFactory
{
    CPokerSharedPointer<RIraviObject> (*create)(RIraviObject* parent, long long code) = nullptr;
    void (*destroy)(RIraviObject* module) = nullptr;
};
// Registers (or, with an empty factory, removes) the factory of `type`.
void RegisterBaseModuleFactory(EPokerModules type, SBaseModuleFactory factory);

// Makes a top-level module through the factory registered for its type. On
// return `module` holds the module, or no object when the type has no factory.
void LoadBaseModule(EPokerModules type, long long code, RIraviObject* parent, CPokerSharedPointer<RIraviObject>& module);
// Runs the destroy hook of the module's type.
void DestroyBaseModule(RIraviObject* module);
// Empty hooks: closing a module, and the resource loading of a module type.
void PrepareDestroyBaseModule(EPokerModules type, long long code, RIraviObject* module);
void LoadModule(EPokerModules type);
void UnloadModule(EPokerModules type);
