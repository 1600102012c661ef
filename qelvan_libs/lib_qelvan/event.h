// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace qelvan {

// A signalled/non-signalled flag threads can wait on. An auto-reset event lets one
// waiter through per set(); a manual-reset one stays set until reset().
class Event final
{
public:
    Event(bool manualReset, bool initiallySet);
    Event(const Event &) = delete;
    Event &operator=(const Event &) = delete;

    void set();
    void reset();
    // True when the event was set within the timeout (negative: no limit). An auto-reset
    // event is consumed by the waiter it lets through.
    bool wait(int64_t timeoutMs);

private:
    std::mutex mutex;
    std::condition_variable condition;
    const bool manualReset;
    bool signalled;
};

} // namespace qelvan
