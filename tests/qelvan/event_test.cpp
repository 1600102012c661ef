// SPDX-License-Identifier: MIT
#include <lib_qelvan/event.h>

#include <gtest/gtest.h>

#include <thread>

using namespace qelvan;

TEST(Event, AutoResetLetsOneWaiterThrough)
{
    // With the second argument true the event starts set, so the first zero-timeout wait succeeds
    // and, being auto-reset, clears it again for the next wait.
    Event event(false, true);
    EXPECT_TRUE(event.wait(0));
    EXPECT_FALSE(event.wait(0));
    event.set();
    event.set(); // sets do not count up
    EXPECT_TRUE(event.wait(0));
    EXPECT_FALSE(event.wait(0));
}

TEST(Event, ManualResetStaysSetUntilReset)
{
    Event event(true, false);
    EXPECT_FALSE(event.wait(0));
    event.set();
    EXPECT_TRUE(event.wait(0));
    EXPECT_TRUE(event.wait(0));
    event.reset();
    EXPECT_FALSE(event.wait(0));
}

TEST(Event, SetWakesAWaiterOnAnotherThread)
{
    Event event(false, false);
    // done is manual-reset so its set is still seen even if it happens before the main thread
    // reaches done.wait.
    Event done(true, false);
    bool woken = false;
    std::thread waiter([&] {
        woken = event.wait(-1);
        done.set();
    });
    event.set();
    EXPECT_TRUE(done.wait(-1));
    waiter.join();
    EXPECT_TRUE(woken);
}
