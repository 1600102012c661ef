// SPDX-License-Identifier: MIT
#include "lib_qelvan/monitor.h"

#include "lib_qelvan/event.h"
#include "lib_qelvan/thread.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace qelvan {

struct Monitor::Private {
    explicit Private(bool interruptible) : interruptible(interruptible) {}

    std::recursive_mutex section;
    // Read without the section to refuse a non-owner; written only while holding it.
    std::atomic<Thread *> owner{nullptr};
    int recursion = 0;
    const bool interruptible;
    std::deque<Thread *> waiting;
};

Monitor::Monitor(bool interruptible) : d(std::make_unique<Private>(interruptible))
{
}

Monitor::~Monitor() = default;

void Monitor::lock()
{
    Thread *self = Thread::currentThread();
    d->section.lock();
    d->owner.store(self);
    ++d->recursion;
}

void Monitor::unlock()
{
    if (d->owner.load() != Thread::currentThread())
        return;
    if (--d->recursion == 0)
        d->owner.store(nullptr);
    d->section.unlock();
}

int Monitor::wait(int64_t timeoutMs)
{
    Thread *self = Thread::currentThread();
    if (d->owner.load() != self)
        return Thread::WaitNotOwner;

    std::unique_lock<std::recursive_mutex> held(self->lock);
    if (d->interruptible && self->stateValue.load() == Thread::Interrupted) {
        self->interruptEvent->reset();
        self->stateValue.store(Thread::Running);
        return Thread::WaitInterrupted;
    }
    d->waiting.push_back(self);
    // Marked as waiting before the monitor is let go, so that a notify arriving in
    // between finds the thread ready to be woken instead of passing it over.
    if (d->interruptible || self->stateValue.load() != Thread::Interrupted)
        self->stateValue.store(Thread::Waiting);
    self->inMonitorWait = true;
    const int levels = d->recursion;
    d->recursion = 0;
    d->owner.store(nullptr);
    for (int i = 0; i < levels; ++i)
        d->section.unlock();

    const int result = self->waitLocked(held, d->interruptible, timeoutMs);
    self->inMonitorWait = false;
    held.unlock();

    for (int i = 0; i < levels; ++i)
        d->section.lock();
    d->owner.store(self);
    d->recursion = levels;
    for (auto it = d->waiting.begin(); it != d->waiting.end(); ++it) {
        if (*it == self) {
            d->waiting.erase(it);
            break;
        }
    }
    return result;
}

void Monitor::notify()
{
    if (d->owner.load() != Thread::currentThread())
        return;
    while (!d->waiting.empty()) {
        Thread *first = d->waiting.front();
        d->waiting.pop_front();
        std::lock_guard<std::recursive_mutex> guard(first->lock);
        // A waiter whose wait has already ended (timed out, or interrupted) is passed
        // over, so the notice is neither lost nor left behind for a later wait.
        if (!first->inMonitorWait)
            continue;
        if (!d->interruptible) {
            first->notifyEvent->set();
            return;
        }
        if (first->stateValue.load() == Thread::Waiting) {
            first->interruptEvent->set();
            return;
        }
    }
}

} // namespace qelvan
