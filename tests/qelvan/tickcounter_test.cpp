// SPDX-License-Identifier: MIT
#include <lib_qelvan/tickcounter.h>

#include <gtest/gtest.h>

#include <vector>

using namespace qelvan;

TEST(TickCounter, CountsWrapsOfTheSystemTick)
{
    // A drop from 0xFFFFFFF0 to 5 counts as one wrap, giving 2^32+5; the repeated 5 is no wrap;
    // 0xFFFFFFFF down to 1 wraps again, giving 2*2^32+1.
    const std::vector<uint32_t> ticks = {100, 200, 0xFFFFFFF0u, 5, 5, 0xFFFFFFFFu, 1};
    size_t next = 0;
    TickCounter counter([&] { return ticks[next++]; });
    const uint64_t wrap = uint64_t(1) << 32;
    const std::vector<uint64_t> expected = {100, 200, 0xFFFFFFF0u, wrap + 5, wrap + 5, wrap + 0xFFFFFFFFu, 2 * wrap + 1};
    for (const uint64_t value : expected)
        EXPECT_EQ(counter.now(), value);
}

TEST(TickCounter, SystemSourceNeverGoesBack)
{
    // With no source given, the counter reads the system tick, and 1000 reads must never decrease.
    TickCounter counter;
    uint64_t previous = counter.now();
    for (int i = 0; i < 1000; ++i) {
        const uint64_t current = counter.now();
        EXPECT_GE(current, previous);
        previous = current;
    }
}
