// SPDX-License-Identifier: MIT
#include "lib_qelvan/tlsmanagerimpl.h"

#include "lib_qelvan/dummythread.h"

#include <algorithm>

namespace qelvan {

namespace {

// Deletes the DummyThread made for a thread the library did not start when that thread
// ends, so that a later thread given the same identifier does not inherit it.
class DummyRelease final
{
public:
    ~DummyRelease()
    {
        if (!dummy)
            return;
        {
            std::lock_guard<std::recursive_mutex> guard(TLSManager::registryLock());
            TLSManager::instance()->remove(dummy);
        }
        delete dummy;
    }

    DummyThread *dummy = nullptr;
};

thread_local DummyRelease dummyRelease;

} // namespace

TLSManagerImpl::~TLSManagerImpl() = default;

void TLSManagerImpl::add(Thread *thread)
{
    std::lock_guard<std::recursive_mutex> guard(registryLock());
    if (!thread) {
        if (dummyRelease.dummy)
            return;
        auto *dummy = new DummyThread;
        dummy->adoptCurrent();
        dummyRelease.dummy = dummy;
        thread = dummy;
    }
    // A stale entry under the same identifier belongs to a thread that has ended.
    const uint32_t id = thread->threadId();
    for (Entry &entry : registered) {
        if (entry.threadId == id) {
            entry.thread = thread;
            return;
        }
    }
    registered.push_back(Entry{thread, id});
}

void TLSManagerImpl::remove(Thread *thread)
{
    std::lock_guard<std::recursive_mutex> guard(registryLock());
    registered.erase(std::remove_if(registered.begin(), registered.end(),
                                    [thread](const Entry &entry) { return entry.thread == thread; }),
                     registered.end());
}

TLSManager::Entry *TLSManagerImpl::find(uint32_t threadId)
{
    std::lock_guard<std::recursive_mutex> guard(registryLock());
    for (Entry &entry : registered) {
        if (entry.threadId == threadId)
            return &entry;
    }
    return nullptr;
}

std::vector<TLSManager::Entry> TLSManagerImpl::entries() const
{
    std::lock_guard<std::recursive_mutex> guard(registryLock());
    return registered;
}

} // namespace qelvan
