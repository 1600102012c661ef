// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

// Until every user includes what it needs directly.
#include "lib_qelvan/monitor.h"
#include "lib_qelvan/tickcounter.h"
#include "lib_qelvan/tlsmanager.h"

namespace qelvan {

class Event;

// Base of the library's own threads. Subclasses give the body (run) and say whether the
// object deletes itself when the body ends (autoDelete). Bodies check stopRequested().
// Destroying an object whose body still runs is not supported: request a stop and wait.
class Thread
{
public:
    enum State : uint32_t { Created = 0, Prepared = 1, Running = 2, Interrupted = 3, Finished = 4, Waiting = 5 };
    enum WaitResult : int { WaitTimeout = 0, WaitInterrupted = 1, WaitNotified = 2, WaitNotOwner = 3 };

    Thread();
    virtual ~Thread();
    Thread(const Thread &) = delete;
    Thread &operator=(const Thread &) = delete;

    virtual void run() = 0;
    virtual bool autoDelete() = 0;

    // Creates the three events; ThreadCreateException on failure.
    void prepare();
    // prepare(), then starts the body on a new thread; ThreadCreateException on failure.
    // On return the thread is registered and threadId() is known.
    void start();
    // Asks the body to stop; with wait, blocks until a started thread has ended.
    void requestStop(bool wait);
    bool stopRequested() const { return stopRequestedFlag.load(std::memory_order_acquire); }
    // Unless finished: marks an interrupt as pending and wakes an interruptible wait.
    void interrupt();
    // Clamped to -2..2; applied when started.
    void setPriority(int p);
    int priority() const { return priorityValue.load(); }
    // Bytes of stack for the next start(); 0 for the system default.
    void setStackSize(uint32_t bytes) { stackSize = bytes; }
    // Binds this object to the calling thread, which the library did not start.
    void adoptCurrent();

    State state() const { return static_cast<State>(stateValue.load()); }
    // Running, interrupted or waiting.
    bool isStarted() const;
    uint32_t threadId() const { return threadIdValue.load(); }

    // Waits of the calling thread, which must be this object's own. Negative timeout: no
    // limit. Interruptible: WaitTimeout, WaitInterrupted or WaitNotified; plain: WaitTimeout
    // or WaitNotified.
    int waitInterruptible(int64_t timeoutMs);
    int waitPlain(int64_t timeoutMs);

    // Whether an interrupt was pending for the calling thread; resets it.
    static bool checkInterrupted();
    // The object registered for the calling thread; a DummyThread is made when none is.
    static Thread *currentThread();
    static void sleep(uint32_t ms);
    // The system's identifier of the calling thread.
    static uint32_t currentThreadId();

    // Test seam: makes the n-th event creation (1, 2 or 3) of the next prepare() fail.
    static void failEventCreationForTesting(int which);

private:
    friend class Monitor;

    void body();
    Event &eventFor(bool interruptible) const;
    // Called with the lock held and the state already set to waiting; releases the lock
    // while blocked and holds it again on return.
    int waitLocked(std::unique_lock<std::recursive_mutex> &held, bool interruptible, int64_t timeoutMs);

    // Platform layer.
    bool createNative();
    void joinNative();
    void applyPriority();

    std::unique_ptr<Event> interruptEvent;
    std::unique_ptr<Event> notifyEvent;
    std::unique_ptr<Event> readyEvent;
    mutable std::recursive_mutex lock;
    uint64_t handle = 0;  // the system's thread handle, valid while joinable
    bool joinable = false; // guarded by joinLock
    std::mutex joinLock;
    std::atomic<uint32_t> threadIdValue{0};
    std::atomic<bool> stopRequestedFlag{false};
    std::atomic<uint32_t> stateValue{Created};
    std::atomic<int> priorityValue{0};
    uint32_t stackSize = 0;
    bool adopted = false;
    bool inMonitorWait = false; // guarded by lock
};

} // namespace qelvan

#include "lib_qelvan/dummythread.h"
