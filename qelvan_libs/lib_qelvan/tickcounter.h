// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

namespace qelvan {

// 64-bit millisecond counter built from a wrapping 32-bit tick and a count of its wraps.
// Read it often enough (at least once per 49.7 days) for every wrap to be seen.
class TickCounter final
{
public:
    using TickSource = std::function<uint32_t()>;

    // The source defaults to the system's monotonic clock in milliseconds, low 32 bits.
    explicit TickCounter(TickSource source = nullptr);
    uint64_t now();
    static uint32_t systemTick();

private:
    TickSource source;
    uint32_t lastTick = 0;
    uint32_t wraps = 0;
    std::mutex lock;
};

} // namespace qelvan
