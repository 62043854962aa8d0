#pragma once
// Feeds whole frames to the central handler at a steady pace, as the
// connection hands them over after reading each one, and reports the
// latencies its receiver recorded.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace paced_feed {

using Clock = std::chrono::steady_clock;

// Stamps each frame's hand-over in `sent` and returns once `done` counts
// every frame.
template <class TGap>
void Feed(CCommonHandler* handler, const std::vector<std::vector<char>>& frames, TGap gap,
          std::vector<Clock::time_point>& sent, std::atomic<int>& done)
{
    done = 0;
    auto next = Clock::now();
    for (size_t i = 0; i < frames.size(); ++i) {
        std::this_thread::sleep_until(next);
        next += gap;
        sent[i] = Clock::now();
        handler->AddServerMessageToHandler(frames[i]);
    }
    while (done.load(std::memory_order_acquire) < int(frames.size()))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

inline void Report(benchmark::State& state, std::vector<long long> latencyNs)
{
    std::sort(latencyNs.begin(), latencyNs.end());
    state.counters["median_us"] = latencyNs[latencyNs.size() / 2] / 1000.0;
    state.counters["p99_us"] = latencyNs[latencyNs.size() * 99 / 100] / 1000.0;
    state.counters["max_us"] = latencyNs.back() / 1000.0;
}

} // namespace paced_feed
