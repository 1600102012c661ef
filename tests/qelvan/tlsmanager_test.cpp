// SPDX-License-Identifier: MIT
#include "worker.h"

#include <lib_qelvan/dummythread.h>
#include <lib_qelvan/thread.h>
#include <lib_qelvan/tlsmanager.h>
#include <lib_qelvan/tlsmanagerimpl.h>

#include <gtest/gtest.h>

#include <future>
#include <thread>

using namespace qelvan;

namespace {

Thread *registered(uint32_t threadId)
{
    // The registry is read under its recursive lock; find returns null for an id with no entry.
    std::lock_guard<std::recursive_mutex> guard(TLSManager::registryLock());
    TLSManager::Entry *entry = TLSManager::instance()->find(threadId);
    return entry ? entry->thread : nullptr;
}

} // namespace

TEST(TLSManager, OneRegistryPerProcess)
{
    TLSManager *registry = TLSManager::instance();
    TLSManager *seenElsewhere = nullptr;
    // instance returns the same pointer on another thread, so the registry is shared by the
    // process and not kept per thread.
    std::thread other([&] { seenElsewhere = TLSManager::instance(); });
    other.join();
    EXPECT_EQ(registry, seenElsewhere);
    EXPECT_EQ(TLSManager::instance(), registry);
}

TEST(TLSManager, StartedThreadRegisteredUntilItEnds)
{
    std::promise<void> release;
    std::shared_future<void> go = release.get_future().share();
    // The body waits on go, so the worker is still running while its entry is checked.
    Worker worker([go](Worker &) { go.wait(); });
    worker.start();
    const uint32_t id = worker.threadId();
    EXPECT_EQ(registered(id), &worker);
    release.set_value();
    worker.requestStop(true);
    // After requestStop(true) the entry for its id is gone.
    EXPECT_EQ(registered(id), nullptr);
}

TEST(TLSManager, AddNoneRegistersADummyForTheCaller)
{
    bool isDummy = false;
    bool sameAsCurrent = false;
    uint32_t id = 0;
    std::thread foreign([&] {
        id = Thread::currentThreadId();
        // add(nullptr) registers a DummyThread under the calling thread's id, and currentThread
        // then returns that same object.
        TLSManager::instance()->add(nullptr);
        Thread *thread = registered(id);
        isDummy = dynamic_cast<DummyThread *>(thread) != nullptr && thread->threadId() == id;
        sameAsCurrent = Thread::currentThread() == thread;
    });
    foreign.join();
    EXPECT_TRUE(isDummy);
    EXPECT_TRUE(sameAsCurrent);
    // The dummy's entry is removed when its foreign thread ends.
    EXPECT_EQ(registered(id), nullptr); // released with its thread
}

TEST(TLSManager, InstallHandsEntriesOver)
{
    // It is static so that it outlives every thread registered into it, including threads that end
    // after this test.
    static TLSManagerImpl hostRegistry; // outlives every thread of the test
    Thread *mine = Thread::currentThread();
    std::promise<void> release;
    std::shared_future<void> go = release.get_future().share();
    Worker worker([go](Worker &) { go.wait(); });
    worker.start();

    // install makes hostRegistry the instance and carries existing entries over: the test thread
    // and the running worker are both found there, and currentThread is unchanged.
    TLSManager::install(&hostRegistry);
    EXPECT_EQ(TLSManager::instance(), &hostRegistry);
    EXPECT_EQ(registered(Thread::currentThreadId()), mine);
    EXPECT_EQ(registered(worker.threadId()), &worker);
    EXPECT_EQ(Thread::currentThread(), mine);

    release.set_value();
    worker.requestStop(true);
    // A thread that ends after the install removes its entry from the new registry.
    EXPECT_EQ(hostRegistry.find(worker.threadId()), nullptr);
}
