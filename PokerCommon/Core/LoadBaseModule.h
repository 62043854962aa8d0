#pragma once

#include "PokerCommon/Core/RIraviObject.h"

// Makes a top-level module through the factory of the library that owns its
// type. On return `module` holds the module, or no object when the type has
// no factory.
void LoadBaseModule(EPokerModules type, long long code, RIraviObject* parent, CPokerSharedPointer<RIraviObject>& module);
// Runs the destroy hook of the module's type.
void DestroyBaseModule(RIraviObject* module);
// Empty hooks: closing a module, and the resource loading of a module type.
void PrepareDestroyBaseModule(EPokerModules type, long long code, RIraviObject* module);
void LoadModule(EPokerModules type);
void UnloadModule(EPokerModules type);
