// SPDX-License-Identifier: MIT
#include "lib_qelvan/event.h"

#include <chrono>

namespace qelvan {

// Implements Event as a mutex-guarded flag plus a condition variable. set raises the flag and
// wakes one waiter (auto-reset) or all of them (manual-reset). wait sleeps until the flag is up,
// and an auto-reset wait lowers it again under the same lock.
Event::Event(bool manualReset, bool initiallySet) : manualReset(manualReset), signalled(initiallySet)
{
}

void Event::set()
{
    {
        std::lock_guard<std::mutex> guard(mutex);
        signalled = true;
    }
    if (manualReset)
        condition.notify_all();
    else
        condition.notify_one();
}

void Event::reset()
{
    std::lock_guard<std::mutex> guard(mutex);
    signalled = false;
}

bool Event::wait(int64_t timeoutMs)
{
    std::unique_lock<std::mutex> guard(mutex);
    const auto isSet = [this] { return signalled; };
    if (timeoutMs < 0)
        condition.wait(guard, isSet);
    else if (!condition.wait_for(guard, std::chrono::milliseconds(timeoutMs), isSet))
        return false;
    if (!manualReset)
        signalled = false;
    return true;
}

} // namespace qelvan
