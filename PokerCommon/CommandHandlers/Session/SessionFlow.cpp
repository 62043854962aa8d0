#include "PokerCommon/CommandHandlers/Session/SessionFlow.h"

#include "PokerCommon/Logging/Log.h"

#include <mutex>

namespace {

std::mutex s_flowMutex;
SSessionFlow s_flow;

} // namespace

namespace SessionFlow {

void Install(const SSessionFlow& flow)
{
    std::lock_guard<std::mutex> lock(s_flowMutex);
    s_flow = flow;
}

SSessionFlow Installed()
{
    std::lock_guard<std::mutex> lock(s_flowMutex);
    return s_flow;
}

void LogWaiting(const char* operation)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s: not done, the session flow does not provide it yet\n", operation);
}

} // namespace SessionFlow
