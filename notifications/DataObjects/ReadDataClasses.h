#pragma once

#include "PokerCommon/Core/CPokerSharedReadData.h"
#include "PokerCommon/Records/PokerGeometry.h"
#include "PokerCommon/Records/SPlayerNoteData.h"
#include "notifications/DataObjects/DataClassMacros.h"

#include <string>
#include <utility>
#include <vector>

// Remembered (sub-module, (view, flag)) entries of a module, in order.
using TRememberedSubModules = std::vector<std::pair<int, std::pair<int, bool>>>;

// The read-data classes listed in ReadDataClasses.def, generated from that
// table so that no class drifts from its twins.
#define POKER_READ_DATA_CLASS(Class, id, ...) POKER_DATA_CLASS(Class, CPokerSharedReadData, EPokerReadData, id, __VA_ARGS__)
#include "notifications/DataObjects/ReadDataClasses.def"
#undef POKER_READ_DATA_CLASS
