// SPDX-License-Identifier: MIT
#include "worker.h"

#include <lib_qelvan/monitor.h>
#include <lib_qelvan/thread.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

using namespace qelvan;

namespace {

// A worker that locks the monitor, waits once and records the result.
std::unique_ptr<Worker> waiter(Monitor &monitor, int &result)
{
    auto worker = std::make_unique<Worker>([&monitor, &result](Worker &) {
        monitor.lock();
        result = monitor.wait(-1);
        monitor.unlock();
    });
    worker->start();
    worker->awaitWaiting();
    return worker;
}

void notifyOnce(Monitor &monitor)
{
    monitor.lock();
    monitor.notify();
    monitor.unlock();
}

// What a waiter's wait returns when the monitor is notified while it waits.
int resultOfNotifiedWaiter(Monitor &monitor)
{
    int result = -1;
    auto worker = waiter(monitor, result);
    notifyOnce(monitor);
    worker->requestStop(true);
    return result;
}

} // namespace

TEST(Monitor, WaitByANonOwnerIsRefused)
{
    Monitor monitor;
    // The calling thread holds no lock, so even a zero-timeout wait is refused at once with
    // WaitNotOwner.
    EXPECT_EQ(monitor.wait(0), Thread::WaitNotOwner);

    monitor.lock();
    int result = -1;
    // The main thread holds the lock here, yet another thread's wait is still refused, so
    // ownership is per thread and not just whether the monitor is locked.
    Worker other([&](Worker &) { result = monitor.wait(-1); });
    other.start();
    other.requestStop(true);
    EXPECT_EQ(result, Thread::WaitNotOwner);
    monitor.unlock();
}

TEST(Monitor, NotifyWakesAWaiter)
{
    Monitor monitor;
    EXPECT_EQ(resultOfNotifiedWaiter(monitor), Thread::WaitNotified);
}

TEST(Monitor, WaitersWokenInArrivalOrder)
{
    Monitor monitor;
    std::mutex orderLock;
    std::condition_variable orderChanged;
    std::vector<int> order;
    // Each worker records its id only after it has retaken and released the monitor, under
    // orderLock, so the main loop can see every wake separately.
    auto make = [&](int id) {
        auto worker = std::make_unique<Worker>([&, id](Worker &) {
            monitor.lock();
            monitor.wait(-1);
            monitor.unlock();
            std::lock_guard<std::mutex> guard(orderLock);
            order.push_back(id);
            orderChanged.notify_all();
        });
        worker->start();
        worker->awaitWaiting();
        return worker;
    };
    // Each worker is Waiting before the next one is made, so the waiters arrive in the order 1, 2,
    // 3.
    auto first = make(1);
    auto second = make(2);
    auto third = make(3);
    // One notify per round, and the next notify is sent only once exactly woken ids are recorded,
    // so each notify wakes one waiter and the recorded order is the wake order.
    for (size_t woken = 1; woken <= 3; ++woken) {
        notifyOnce(monitor);
        std::unique_lock<std::mutex> guard(orderLock);
        orderChanged.wait(guard, [&] { return order.size() == woken; });
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Monitor, WaitTimesOutWithoutNotify)
{
    Monitor monitor;
    monitor.lock();
    // With the lock held and no notifier, wait(1) must end with WaitTimeout; the test does not
    // depend on the timeout's unit.
    EXPECT_EQ(monitor.wait(1), Thread::WaitTimeout);
    monitor.unlock();
}

TEST(Monitor, InterruptEndsAnInterruptibleWait)
{
    // Monitor(true) makes the wait interruptible, so interrupting the waiting worker ends its wait
    // with WaitInterrupted.
    Monitor monitor(true);
    int result = -1;
    auto worker = waiter(monitor, result);
    worker->interrupt();
    worker->requestStop(true);
    EXPECT_EQ(result, Thread::WaitInterrupted);
}

TEST(Monitor, NotifyWakesAnInterruptibleWait)
{
    Monitor monitor(true);
    // An interruptible monitor still wakes on notify and reports WaitNotified, not
    // WaitInterrupted.
    EXPECT_EQ(resultOfNotifiedWaiter(monitor), Thread::WaitNotified);
}

TEST(Monitor, WaitReleasesAndRetakesEveryLevel)
{
    Monitor monitor;
    int result = -1;
    bool heldAfterWake = false;
    Worker worker([&](Worker &) {
        monitor.lock();
        // The lock is taken twice; the main thread's lock below can only succeed if the wait
        // releases both levels.
        monitor.lock();
        result = monitor.wait(-1);
        monitor.unlock();
        // A non-owner's wait(0) returns WaitNotOwner, so any other result proves one level is
        // still held after a single unlock.
        heldAfterWake = monitor.wait(0) != Thread::WaitNotOwner; // one level still held
        monitor.unlock();
    });
    worker.start();
    worker.awaitWaiting();
    monitor.lock(); // possible only because the wait let go of both levels
    monitor.notify();
    monitor.unlock();
    worker.requestStop(true);
    EXPECT_EQ(result, Thread::WaitNotified);
    EXPECT_TRUE(heldAfterWake);
    // A successful lock here shows that the worker released both levels before it ended.
    monitor.lock(); // and the worker let go of both afterwards
    monitor.unlock();
}
