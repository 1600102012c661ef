// SPDX-License-Identifier: MIT
#include "worker.h"

#include <lib_qelvan/dummythread.h>
#include <lib_qelvan/exception.h>
#include <lib_qelvan/thread.h>

#include <gtest/gtest.h>

#include <future>
#include <set>
#include <stdexcept>
#include <string>

using namespace qelvan;

TEST(Thread, BodyRunsOnItsOwnRegisteredThread)
{
    // The body stores the id and Thread object it sees from inside the new thread; they are
    // compared after the thread ends.
    uint32_t seenId = 0;
    Thread *seenCurrent = nullptr;
    Worker worker([&](Worker &) {
        seenId = Thread::currentThreadId();
        seenCurrent = Thread::currentThread();
    });
    // A constructed thread reads Created until start, and start has given it a non-zero threadId
    // by the time it returns.
    EXPECT_EQ(worker.state(), Thread::Created);
    worker.start();
    EXPECT_NE(worker.threadId(), 0u);
    // requestStop(true) returns only after the body has ended, so the state is Finished and
    // isStarted is false afterwards.
    worker.requestStop(true);

    EXPECT_EQ(worker.state(), Thread::Finished);
    EXPECT_FALSE(worker.isStarted());
    EXPECT_EQ(seenId, worker.threadId());
    EXPECT_NE(seenId, Thread::currentThreadId());
    // Inside the body, currentThread is the Worker itself, so the new thread's id maps to this
    // object.
    EXPECT_EQ(seenCurrent, &worker);
}

TEST(Thread, BodyEndsOnStopRequest)
{
    std::promise<void> running;
    Worker worker([&](Worker &self) {
        // running is set before the loop, so isStarted is checked while the body is surely still
        // running.
        running.set_value();
        // The body polls stopRequested between short sleeps; requestStop sets the flag and then
        // waits for the body to return.
        while (!self.stopRequested())
            Thread::sleep(1);
    });
    worker.start();
    running.get_future().wait();
    EXPECT_TRUE(worker.isStarted());
    worker.requestStop(true);
    EXPECT_EQ(worker.state(), Thread::Finished);
}

struct Throwing {
    const char *label;
    std::function<void()> raise;
};

std::ostream &operator<<(std::ostream &out, const Throwing &t)
{
    return out << t.label;
}

class ThreadBodyThrows : public ::testing::TestWithParam<Throwing>
{
};

// Whatever the body throws, from the library's stop exception to a plain int, the thread still
// reaches Finished.
TEST_P(ThreadBodyThrows, ThreadStillFinishes)
{
    Worker worker([&](Worker &) { GetParam().raise(); });
    worker.start();
    worker.requestStop(true);
    EXPECT_EQ(worker.state(), Thread::Finished);
}

// Each case's label becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Exceptions, ThreadBodyThrows,
                         ::testing::Values(Throwing{"ThreadStop", [] { throw ThreadStopException(); }},
                                           Throwing{"Library", [] { QELVAN_RAISE(FileCantReadException); }},
                                           Throwing{"Standard", [] { throw std::runtime_error("x"); }},
                                           Throwing{"Other", [] { throw 7; }}),
                         [](const ::testing::TestParamInfo<Throwing> &info) { return std::string(info.param.label); });

TEST(Thread, AutoDeleteObjectDeletesItself)
{
    std::promise<void> deleted;
    // With autoDelete true, the thread deletes its own Worker after the body; onDestroyed runs in
    // ~Worker and sets the promise, and the test keeps no other pointer to the worker.
    auto *worker = new Worker([](Worker &) {}, true, [&] { deleted.set_value(); });
    worker->start();
    // The test ends only after the destructor has run; if the worker were never deleted, this wait
    // would block.
    deleted.get_future().wait();
}

TEST(Thread, PriorityClamped)
{
    Worker worker([](Worker &) {});
    // Priorities outside -2..2 are clamped to the nearest end, so 5 is stored as 2 and -7 as -2;
    // values inside the range are kept.
    const std::pair<int, int> cases[] = {{5, 2}, {-7, -2}, {1, 1}, {0, 0}, {-2, -2}};
    for (const auto &[given, stored] : cases) {
        worker.setPriority(given);
        EXPECT_EQ(worker.priority(), stored) << given;
    }
}

TEST(Thread, EventCreationFailureRaises)
{
    std::set<uint32_t> lines;
    for (int which = 1; which <= 3; ++which) {
        Worker worker([](Worker &) {});
        // failEventCreationForTesting(which) makes the which-th of three event creations fail
        // during the next start, which then throws ThreadCreateException.
        Thread::failEventCreationForTesting(which);
        try {
            worker.start();
            ADD_FAILURE() << "event " << which << " did not fail";
        } catch (const ThreadCreateException &e) {
            EXPECT_STREQ(e.name, "ThreadCreateException");
            // e.line is the raise site; three distinct lines show that each event fails at a site
            // of its own.
            lines.insert(e.line);
        }
        // A failed start leaves the thread Created, so it can be started again.
        EXPECT_EQ(worker.state(), Thread::Created);
        worker.start(); // the failure was for one attempt only
        worker.requestStop(true);
        EXPECT_EQ(worker.state(), Thread::Finished);
    }
    EXPECT_EQ(lines.size(), 3u); // each event has its own raise site
}

TEST(Thread, InterruptWakesAnInterruptibleWait)
{
    int result = -1;
    Worker worker([&](Worker &self) { result = self.waitInterruptible(-1); });
    worker.start();
    worker.awaitWaiting();
    // The worker is already Waiting, so the interrupt ends the wait rather than being left
    // pending.
    worker.interrupt();
    worker.requestStop(true);
    EXPECT_EQ(result, Thread::WaitInterrupted);
}

TEST(Thread, PendingInterruptIsTakenOnce)
{
    std::promise<void> interrupted;
    // go holds the body back until the main thread has interrupted it, so the interrupt is pending
    // before any wait starts.
    std::shared_future<void> go = interrupted.get_future().share();
    int first = -1;
    int second = -1;
    bool checked = true;
    Worker worker([&](Worker &self) {
        go.wait();
        // The pending interrupt ends the first wait at once and is consumed by it, so the
        // zero-timeout second wait times out.
        first = self.waitInterruptible(-1);
        second = self.waitInterruptible(0);
        self.interrupt();
        // checkInterrupted reports the flag and clears it: true the first time after
        // self.interrupt, false the next time.
        checked = Thread::checkInterrupted() && !Thread::checkInterrupted();
    });
    worker.start();
    worker.interrupt();
    // Interrupting a thread that is not yet waiting sets its state to Interrupted.
    EXPECT_EQ(worker.state(), Thread::Interrupted);
    interrupted.set_value();
    worker.requestStop(true);
    EXPECT_EQ(first, Thread::WaitInterrupted);
    EXPECT_EQ(second, Thread::WaitTimeout);
    EXPECT_TRUE(checked);
}

TEST(Thread, InterruptAfterTheEndChangesNothing)
{
    Worker worker([](Worker &) {});
    worker.start();
    worker.requestStop(true);
    // Once the thread is Finished, interrupt leaves its state alone.
    worker.interrupt();
    EXPECT_EQ(worker.state(), Thread::Finished);
}

TEST(Thread, PlainWaitTimesOut)
{
    // The test thread has a Thread object too, and with nothing to wake it, waitPlain(0) times
    // out.
    EXPECT_EQ(Thread::currentThread()->waitPlain(0), Thread::WaitTimeout);
}

TEST(Thread, ForeignThreadGetsOneDummyThread)
{
    Thread *const mine = Thread::currentThread();
    Thread *first = nullptr;
    Thread *second = nullptr;
    uint32_t id = 0;
    // A std::thread not started by the library gets a Thread the first time it asks, and the same
    // one every later time, with its own id.
    std::thread foreign([&] {
        first = Thread::currentThread();
        second = Thread::currentThread();
        id = Thread::currentThreadId();
    });
    foreign.join();
    EXPECT_NE(first, nullptr);
    EXPECT_NE(first, mine);
    EXPECT_EQ(first, second);
    EXPECT_NE(id, Thread::currentThreadId());
    EXPECT_EQ(Thread::currentThread(), mine);
    // The gtest main thread, also not started by the library, is represented by a DummyThread.
    EXPECT_NE(dynamic_cast<DummyThread *>(mine), nullptr);
}
