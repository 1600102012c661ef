// SPDX-License-Identifier: MIT
#pragma once

#include <lib_qelvan/thread.h>

#include <functional>
#include <thread>
#include <utility>

// A library thread running a given body; it stops and waits for the body when destroyed
// (unless it deletes itself).
class Worker final : public qelvan::Thread
{
public:
    explicit Worker(std::function<void(Worker &)> body, bool deleteItself = false,
                    std::function<void()> onDestroyed = nullptr)
        : body(std::move(body)), deleteItself(deleteItself), onDestroyed(std::move(onDestroyed))
    {
    }
    ~Worker() override
    {
        requestStop(true);
        if (onDestroyed)
            onDestroyed();
    }

    void run() override { body(*this); }
    bool autoDelete() override { return deleteItself; }

    // Spins until the thread blocks in a wait; there is no event to wait on for that.
    void awaitWaiting() const
    {
        while (state() != Waiting)
            std::this_thread::yield();
    }

private:
    std::function<void(Worker &)> body;
    const bool deleteItself;
    std::function<void()> onDestroyed;
};
