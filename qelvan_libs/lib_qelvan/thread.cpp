// SPDX-License-Identifier: MIT
#include "lib_qelvan/thread.h"

#include "lib_qelvan/dummythread.h"
#include "lib_qelvan/event.h"
#include "lib_qelvan/exception.h"
#include "lib_qelvan/tlsmanager.h"

#include <new>

namespace qelvan {

namespace {

// Which event creation the next prepare() fails: 0 none, 1 interrupt, 2 notify, 3 ready; prepare()
// consumes it with exchange, so it fires once.
std::atomic<int> failingEvent{0};

std::unique_ptr<Event> createEvent(bool manualReset, bool initiallySet, bool fail)
{
    if (fail)
        return nullptr;
    // The nothrow form yields null when allocation fails, and prepare() turns null into
    // ThreadCreateException.
    return std::unique_ptr<Event>(new (std::nothrow) Event(manualReset, initiallySet));
}

} // namespace

Thread::Thread() = default;

Thread::~Thread()
{
    {
        std::lock_guard<std::recursive_mutex> registryGuard(TLSManager::registryLock());
        TLSManager *registry = TLSManager::instance();
        const uint32_t id = threadIdValue.load();
        // An id of 0 means the body never registered; the entry must still point at this object
        // before it is removed.
        TLSManager::Entry *entry = id ? registry->find(id) : nullptr;
        if (entry && entry->thread == this)
            registry->remove(this);
    }
    // Joins after unregistering; does nothing when the thread never started or was already joined
    // or detached.
    joinNative();
}

void Thread::failEventCreationForTesting(int which)
{
    failingEvent.store(which);
}

void Thread::prepare()
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (stateValue.load() != Created)
        return;
    const int failing = failingEvent.exchange(0);
    interruptEvent = createEvent(false, false, failing == 1);
    if (!interruptEvent)
        QELVAN_RAISE(ThreadCreateException);
    notifyEvent = createEvent(false, false, failing == 2);
    if (!notifyEvent) {
        // Events already made are released on each failure and the state stays Created, so a later
        // prepare() starts again from nothing.
        interruptEvent.reset();
        QELVAN_RAISE(ThreadCreateException);
    }
    // The ready event is manual-reset and initially set; start() resets it before creating the
    // thread and then waits for the body to set it.
    readyEvent = createEvent(true, true, failing == 3);
    if (!readyEvent) {
        interruptEvent.reset();
        notifyEvent.reset();
        QELVAN_RAISE(ThreadCreateException);
    }
    stateValue.store(Prepared);
}

void Thread::start()
{
    prepare();
    std::lock_guard<std::recursive_mutex> guard(lock);
    // Only a Prepared object starts, so calling start() on a running or finished object does
    // nothing.
    if (stateValue.load() != Prepared)
        return;
    // A stop requested before start() is discarded here.
    stopRequestedFlag.store(false);
    stateValue.store(Running);
    // The body sets readyEvent once it is registered. It cannot end (and delete itself)
    // before this lock is released, so waiting here is safe.
    readyEvent->reset();
    if (!createNative()) {
        // Back to Prepared with the ready event set again, as after prepare(), so start() can be
        // tried once more.
        stateValue.store(Prepared);
        readyEvent->set();
        QELVAN_RAISE(ThreadCreateException);
    }
    // Returns only after the body has stored its thread id and registered itself, which is why
    // threadId() is known when start() returns.
    readyEvent->wait(-1);
}

void Thread::body()
{
    {
        std::lock_guard<std::recursive_mutex> registryGuard(TLSManager::registryLock());
        // The id is stored under the registry lock before the lookup, so currentThread() on this
        // thread finds this object from here on.
        threadIdValue.store(currentThreadId());
        TLSManager *registry = TLSManager::instance();
        TLSManager::Entry *entry = registry->find(threadIdValue.load());
        // An entry under this id for another object belongs to a thread that has ended; add()
        // replaces it.
        if (!entry || entry->thread != this)
            registry->add(this);
    }
    applyPriority();
    readyEvent->set();

    // Every exception from run() is swallowed, so none leaves the thread's entry function and the
    // Finished bookkeeping below always runs.
    try {
        run();
    } catch (const ThreadStopException &) {
    } catch (const Exception &) {
    } catch (...) {
    }

    {
        // Finished is stored under the object's lock, the same lock interrupt() checks it under,
        // and the registry entry is removed in the same step.
        std::lock_guard<std::recursive_mutex> guard(lock);
        stateValue.store(Finished);
        std::lock_guard<std::recursive_mutex> registryGuard(TLSManager::registryLock());
        TLSManager::instance()->remove(this);
    }
    // After delete nothing touches the object; its destructor calls joinNative on this same
    // thread, which detaches rather than joins.
    if (autoDelete())
        delete this;
}

void Thread::requestStop(bool wait)
{
    stopRequestedFlag.store(true, std::memory_order_release);
    // No join when the caller does not wait, for an adopted thread with no native handle, or when
    // a thread stops itself, which would wait forever.
    if (!wait || adopted || threadIdValue.load() == currentThreadId())
        return;
    joinNative();
}

bool Thread::isStarted() const
{
    const uint32_t current = stateValue.load();
    return current == Running || current == Interrupted || current == Waiting;
}

void Thread::interrupt()
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    const uint32_t current = stateValue.load();
    // A finished object, or one never prepared, ignores the interrupt.
    if (current == Finished || !interruptEvent)
        return;
    stateValue.store(Interrupted);
    // The state records the interrupt for waitPlain and checkInterrupted, and setting the event
    // wakes a waitInterruptible in progress.
    interruptEvent->set();
}

void Thread::setPriority(int p)
{
    // Clamped, so 7 becomes 2 and -9 becomes -2; the value is stored even before start, and
    // applyPriority reads it once the body runs.
    priorityValue.store(p < -2 ? -2 : (p > 2 ? 2 : p));
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (isStarted() && threadIdValue.load() != 0)
        applyPriority();
}

void Thread::adoptCurrent()
{
    prepare();
    std::lock_guard<std::recursive_mutex> guard(lock);
    // adopted marks that there is no native thread to join, so requestStop never waits on this
    // object.
    adopted = true;
    threadIdValue.store(currentThreadId());
    stateValue.store(Running);
}

Event &Thread::eventFor(bool interruptible) const
{
    // Dereferences without a check; both callers return early when the event is missing.
    return interruptible ? *interruptEvent : *notifyEvent;
}

int Thread::waitLocked(std::unique_lock<std::recursive_mutex> &held, bool interruptible, int64_t timeoutMs)
{
    Event &event = eventFor(interruptible);
    // The lock is released while blocked so that interrupt() and notifiers can take it to wake
    // this thread.
    held.unlock();
    bool signalled = event.wait(timeoutMs);
    held.lock();
    // A wake that arrived between the timeout and retaking the lock still counts.
    if (!signalled)
        signalled = event.wait(0);
    const bool interrupted = stateValue.load() == Interrupted;
    // An interruptible wait always returns to Running and reports an interrupt before a notify; a
    // plain wait leaves Interrupted in place so the interrupt stays pending.
    if (interruptible) {
        stateValue.store(Running);
        if (interrupted)
            return WaitInterrupted;
    } else if (!interrupted) {
        stateValue.store(Running);
    }
    return signalled ? WaitNotified : WaitTimeout;
}

int Thread::waitInterruptible(int64_t timeoutMs)
{
    std::unique_lock<std::recursive_mutex> held(lock);
    if (!interruptEvent)
        return WaitTimeout;
    if (stateValue.load() == Interrupted) {
        // A pending interrupt is consumed without blocking; resetting clears the event set by
        // interrupt(), so the next wait really waits.
        interruptEvent->reset();
        stateValue.store(Running);
        return WaitInterrupted;
    }
    stateValue.store(Waiting);
    return waitLocked(held, true, timeoutMs);
}

int Thread::waitPlain(int64_t timeoutMs)
{
    std::unique_lock<std::recursive_mutex> held(lock);
    if (!notifyEvent)
        return WaitTimeout;
    // A pending interrupt is not overwritten by Waiting, so waiting plainly does not lose it.
    if (stateValue.load() != Interrupted)
        stateValue.store(Waiting);
    return waitLocked(held, false, timeoutMs);
}

bool Thread::checkInterrupted()
{
    Thread *self = currentThread();
    std::lock_guard<std::recursive_mutex> guard(self->lock);
    const bool pending = self->stateValue.load() == Interrupted;
    if (self->interruptEvent)
        self->interruptEvent->reset();
    // The state is reset whatever it was, so after one interrupt two calls return true, then
    // false.
    self->stateValue.store(Running);
    return pending;
}

Thread *Thread::currentThread()
{
    std::lock_guard<std::recursive_mutex> registryGuard(TLSManager::registryLock());
    TLSManager *registry = TLSManager::instance();
    if (TLSManager::Entry *entry = registry->find(currentThreadId()))
        return entry->thread;
    // With no entry, add(nullptr) makes a DummyThread adopted by the calling thread; the second
    // lookup returns it.
    registry->add(nullptr);
    TLSManager::Entry *entry = registry->find(currentThreadId());
    return entry ? entry->thread : nullptr;
}

} // namespace qelvan
