// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace qelvan {

class Event;

// Base of the library's own threads. Subclasses give the body (run) and say whether the
// object deletes itself when the body ends (autoDelete). Bodies check stopRequested().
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
    void start();
    // Asks the body to stop; with wait, blocks until a started thread has ended.
    void requestStop(bool wait);
    bool stopRequested() const { return stopRequestedFlag.load(std::memory_order_acquire); }
    // Unless finished: marks an interrupt as pending and wakes an interruptible wait.
    void interrupt();
    // Clamped to -2..2; applied when started.
    void setPriority(int p);
    int priority() const { return priorityValue; }
    void setStackSize(uint32_t bytes) { stackSize = bytes; }
    // Binds this object to the calling thread, which the library did not start.
    void adoptCurrent();

    State state() const;
    bool isStarted() const;
    uint32_t threadId() const { return threadIdValue; }

    // Interruptible wait of the calling thread (which must be this object's thread).
    int waitInterruptible(int64_t timeoutMs);
    // Plain wait on the notify event.
    int waitPlain(int64_t timeoutMs);

    // Whether an interrupt was pending for the calling thread; resets it.
    static bool checkInterrupted();
    // The object registered for the calling thread; a DummyThread is made when none is.
    static Thread *currentThread();
    static void sleep(uint32_t ms);

    // Test seam: makes the n-th event creation (1, 2 or 3) of the next prepare() fail.
    static void failEventCreationForTesting(int which);

private:
    friend class Monitor;
    void body();
    Event *eventFor(bool interruptible) const;

    std::unique_ptr<Event> interruptEvent;
    std::unique_ptr<Event> notifyEvent;
    std::unique_ptr<Event> readyEvent;
    mutable std::recursive_mutex lock;
    std::thread handle;
    uint32_t threadIdValue = 0;
    std::atomic<bool> stopRequestedFlag{false};
    std::atomic<uint32_t> stateValue{Created};
    int priorityValue = 0;
    uint32_t stackSize = 0;
    bool adopted = false;
};

// Placeholder for a thread the library did not start (the UI thread, Qt threads).
class DummyThread final : public Thread
{
public:
    void run() override {}
    bool autoDelete() override { return true; }
};

// Registry mapping system thread identifiers to thread objects.
class TLSManager
{
public:
    struct Entry {
        Thread *thread = nullptr;
        uint32_t threadId = 0;
    };

    virtual ~TLSManager() = default;
    // Registers the thread; with none, first makes a DummyThread for the calling thread.
    virtual void add(Thread *thread) = 0;
    virtual void remove(Thread *thread) = 0;
    virtual Entry *find(uint32_t threadId) = 0;

    // The process-wide registry, made on first use.
    static TLSManager *instance();
    // Installs another process's registry (the host's); entries of the previous one move
    // over and the previous one is deleted when it was ours. The installed one is not owned.
    static void install(TLSManager *registry);
    // The process-wide lock guarding the registry, made on first use.
    static std::recursive_mutex &registryLock();
};

// Recursive lock with wait and notify built on the threads' own events.
class Monitor final
{
public:
    explicit Monitor(bool interruptible = false);
    ~Monitor();
    Monitor(const Monitor &) = delete;
    Monitor &operator=(const Monitor &) = delete;

    void lock();
    void unlock();
    // WaitTimeout, WaitInterrupted, WaitNotified, or WaitNotOwner when the caller does not own it.
    int wait(int64_t timeoutMs);
    // Wakes the first waiting thread; only the owner may notify.
    void notify();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// 64-bit millisecond counter built from a wrapping 32-bit tick and a wrap count.
class TickCounter final
{
public:
    using TickSource = uint32_t (*)();

    // The source defaults to CLOCK_MONOTONIC in milliseconds, low 32 bits.
    explicit TickCounter(TickSource source = nullptr);
    uint64_t now();
    static uint32_t systemTick();

private:
    TickSource source;
    uint32_t lastTick = 0;
    uint32_t wraps = 0;
    std::mutex lock;
};

} // namespace qelvan
