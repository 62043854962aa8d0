#pragma once
// Lines whose costly part is built by the drain thread instead of the caller.
#include "PokerCommon/Logging/Log.h"

#include <functional>
#include <string>

// Appends the rest of a line to what the caller formatted. It runs once, on
// the drain thread, just before the line is written; it must own everything
// it reads (the caller may be gone by then). A crash flush writes lines
// without their tails: it may not allocate.
using LogLineTail = std::function<void(std::string& line)>;

// As Log: the prefix and fmt are formatted now, on the calling thread, so the
// line keeps its time, thread and place among the other lines; tail appends
// the rest when the line is written.
void LogWithTail(int module, int level, LogLineTail tail, const char* fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 4, 5)))
#endif
    ;
