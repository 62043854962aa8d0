#include "PokerCommon/Helpers/HelpersConfig.h"

#include <atomic>

#include "PokerCommon/Config/PokerConfig.h"

namespace {
std::atomic<PokerConfig*> s_pTestConfig{nullptr};
}

PokerConfig* HelpersConfig()
{
    PokerConfig* config = s_pTestConfig.load(std::memory_order_acquire);
    return config ? config : getPokerConfigInstance();
}

void SetHelpersConfigForTest(PokerConfig* config)
{
    s_pTestConfig.store(config, std::memory_order_release);
}
