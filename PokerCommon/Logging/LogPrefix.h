#pragma once
#include "PokerCommon/Logging/Log.h"

// Tag of a module bit ("CMN", ...), "UNKNOWN" for anything else.
const char* GetModuleString(ELoggerModules module);
// Tag of a level bit ("ERR", ...), "UNKNOWN" for anything else.
const char* GetLevelString(ELoggerLevels level);

// Writes "dd.mm.yy hh:mm:ss:mmm MOD LVL th(<thread>)|" for the current local
// time and thread; returns what snprintf returns.
int printMessagePrefix(char* buffer, int size, ELoggerModules module, ELoggerLevels level);
// The same for a given moment and thread text.
int printMessagePrefixAt(char* buffer, int size, ELoggerModules module, ELoggerLevels level,
                         int year, int month, int day, int hour, int minute, int second,
                         int millisecond, const char* threadText);
// The calling thread's text as it stands in the prefix.
const char* CurrentThreadText();
