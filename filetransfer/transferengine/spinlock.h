// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>

// The engines' lock: a counter starting at 1. Taking it decrements; a negative result
// is undone and the thread yields before it tries again. Not recursive.
class SpinLock final
{
public:
    SpinLock() = default;
    SpinLock(const SpinLock &) = delete;
    SpinLock &operator=(const SpinLock &) = delete;

    void lock();
    void unlock();

private:
    std::atomic<int> counter{1};
};
