// SPDX-License-Identifier: MIT
#include "spinlock.h"

#include <thread>

void SpinLock::lock()
{
    // fetch_sub returns the old value: an old 0 (held) gives -1, so the decrement is undone before
    // yielding.
    while (counter.fetch_sub(1, std::memory_order_acquire) - 1 < 0) {
        counter.fetch_add(1, std::memory_order_relaxed);
        std::this_thread::yield();
    }
}

void SpinLock::unlock()
{
    counter.fetch_add(1, std::memory_order_release);
}
