// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>

namespace qelvan {

// Recursive lock with wait and notify, built on the waiting threads' own events. Waiters
// are woken first come, first served.
class Monitor final
{
public:
    explicit Monitor(bool interruptible = false);
    ~Monitor();
    Monitor(const Monitor &) = delete;
    Monitor &operator=(const Monitor &) = delete;

    void lock();
    void unlock();
    // Thread::WaitTimeout, WaitInterrupted, WaitNotified, or WaitNotOwner at once when
    // the caller does not own the monitor. Negative timeout: no limit.
    int wait(int64_t timeoutMs);
    // Wakes the first waiting thread; only the owner may notify.
    void notify();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace qelvan
