#pragma once
// Names of module, tab and view numbers for logs and readable state names.
// The last argument chooses the enumerator name (true) or the display text.
#include "PokerCommon/Core/EPokerModules.h"
#include "PokerCommon/Records/EGamesTabs.h"
#include "PokerCommon/ModuleStates/ESettingsTabs.h"

#include <string>

// Unknown values give their decimal text.
std::string MainModuleToString(EPokerModules module, bool enumName);
// Unknown values give an empty text.
std::string SettingsTabsToString(ESettingsTabs tab, bool enumName);
// Unknown values give their decimal text.
std::string GamesTabToString(EGamesTabs tab, bool enumName);
// Unknown values give their decimal text.
std::string GamesTabViewToString(EGamesTabsView view, bool enumName);

// The sub module of a main module: an account page under 11, a games section
// under 12, otherwise its number.
std::string SubModuleToString(EPokerModules main, int sub, bool enumName);
// The inside module of a main module: a settings tab (else a page) under 11,
// a games view under 12, otherwise its number.
std::string InsideModuleToString(EPokerModules main, int inside, bool enumName);
