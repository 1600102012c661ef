// SPDX-License-Identifier: MIT
#include "transferengine/spinlock.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

// Two threads each add to one plain counter under the lock; a lost update or a data
// race (under ThreadSanitizer) shows a lock that does not exclude.
TEST(SpinLock, ExcludesConcurrentHolders)
{
    SpinLock lock;
    long counter = 0;
    constexpr int Rounds = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < Rounds; ++i) {
                std::lock_guard<SpinLock> guard(lock);
                ++counter;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(counter, 2 * Rounds);
}
