// SPDX-License-Identifier: MIT
#include "lib_qelvan/tickcounter.h"

#include <utility>

namespace qelvan {

// An empty source falls back to systemTick, the monotonic clock in milliseconds.
TickCounter::TickCounter(TickSource source) : source(source ? std::move(source) : TickSource(&TickCounter::systemTick))
{
}

uint64_t TickCounter::now()
{
    std::lock_guard<std::mutex> guard(lock);
    const uint32_t tick = source();
    // A smaller tick than last time means the 32-bit source wrapped: after 0xFFFFFFF0 a tick of
    // 0x10 makes wraps 1 and returns 2^32 + 16.
    if (tick < lastTick)
        ++wraps;
    lastTick = tick;
    return (static_cast<uint64_t>(wraps) << 32) + tick;
}

} // namespace qelvan
